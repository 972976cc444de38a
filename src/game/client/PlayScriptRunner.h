#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Math/Vector.h"
#include "client/PlayScript.h"

namespace Engine {
class InputSimulator;
}

// Plays a script in the running program, one step after another at the end of each frame: taps,
// drags and the back key go into the engine's input queue, the queue the window fills from the
// mouse and keyboard, so they reach the pages through the event system as a player's do. A step
// that cannot be done in time fails the run: the message names the script's line and what was on
// screen, a last screenshot is written, and the program is asked to quit.
class PlayScriptRunner {
public:
    struct Options {
        // Where `shot NAME` writes NAME.png and a failure its last screenshot.
        std::string screenshotDir;
        // Where `signal NAME` writes NAME and waits for NAME.done.
        std::string syncDir;
        // Quit the program once the last step is done.
        bool quitAtEnd = true;
    };
    enum class State { Running = 0, Passed = 1, Failed = 2 };

    PlayScriptRunner(PlayScript script, Options options);
    ~PlayScriptRunner();
    PlayScriptRunner(const PlayScriptRunner&) = delete;
    PlayScriptRunner& operator=(const PlayScriptRunner&) = delete;

    [[nodiscard]] State GetState() const { return _state; }
    // "walk.play:12: expect text ..." once failed.
    [[nodiscard]] const std::string& Failure() const { return _failure; }
    [[nodiscard]] int FailedLine() const { return _failedLine; }
    // The longest wall time between two ends of frames while the script ran, and its frame.
    [[nodiscard]] double HeaviestFrameSeconds() const { return _heaviest; }
    [[nodiscard]] std::uint64_t HeaviestFrame() const { return _heaviestFrame; }

    // What a player sees: the name of the page in front (its template's folder: "mypage" for
    // "page/mypage/MainContent"), and the texts drawn (a web view's too).
    [[nodiscard]] static std::string TopPageName();
    [[nodiscard]] static std::vector<std::string> VisibleTexts();

private:
    enum class Progress { Pending = 0, Done = 1, Failed = 2 };

    void Tick();
    Progress Run(const PlayStep& step);
    Progress TapLabel(const PlayStep& step);
    Progress AwaitDelivery(const PlayStep& step);
    Progress AwaitSignal(const PlayStep& step);
    Progress Fail(const PlayStep& step, const std::string& message);
    [[nodiscard]] bool OverLimit() const { return _stepFrames > _limit; }

    PlayScript _script;
    Options _options;
    std::unique_ptr<Engine::InputSimulator> _input;
    State _state = State::Running;
    std::string _failure;
    int _failedLine = 0;
    int _hook = 0;
    std::size_t _index = 0;
    int _limit = PlayScript::DEFAULT_LIMIT;
    // Per step: frames spent, whether its input is queued, the frame it is delivered by.
    int _stepFrames = 0;
    bool _queued = false;
    std::uint64_t _deliveredBy = 0;
    // A label's place must hold still a few frames before it is tapped (popups grow in).
    Engine::Vector2 _labelPoint{};
    int _labelSteady = 0;
    int _idleSteady = 0;
    double _signalSince = 0.0;
    double _lastTick = -1.0;
    double _heaviest = 0.0;
    std::uint64_t _heaviestFrame = 0;
};
