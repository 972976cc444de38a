#pragma once

#include <functional>
#include <memory>

#include "Core/Routine.h"

namespace Zelvin::Game {

// Runs one action once after `waitTime` seconds of scaled frame time that pass while it is not
// paused. The wait is a routine on the update hub, so it goes on when every handle is dropped;
// handles are cheap copies of one controller. An empty handle is "no controller".
class ActionController {
public:
    using Action = std::function<void()>;

    ActionController() = default;
    // Starts the wait now; its first pass counts the current frame's delta time, and a wait of
    // 0 or less runs `action` before the constructor returns.
    ActionController(Action action, float waitTime);

    [[nodiscard]] bool IsPause() const { return _state && _state->isPause; }
    void Pause();
    // Clears the pause only; a fired or stopped controller stays so.
    void Restart();
    // The action will not run. Harmless after it ran.
    void Stop();
    void Dispose();

    // True while the wait runs (not yet fired, not stopped).
    [[nodiscard]] bool IsWaiting() const;
    explicit operator bool() const { return static_cast<bool>(_state); }
    bool operator==(const ActionController& other) const { return _state == other._state; }

private:
    struct State {
        bool isPause = false;
        bool waiting = true;
        bool hasHandle = false;
        Engine::Coroutine handle;
    };
    static Engine::Routine Delay(std::shared_ptr<State> state, Action action, float waitTime);

    std::shared_ptr<State> _state;
};

}  // namespace Zelvin::Game
