#pragma once

#include <cstdint>
#include <vector>

#include "UI/InputSimulator.h"
#include "ui/tutorial/TutorialManager.h"

namespace TestSupport {

// Plays through the running tutorial talks as a player would: a tap on the screen every few
// frames while a talk runs, until `done` holds or the frame limit is spent. Records the id of
// every talk it saw start, so tests speak of talks, not of tap counts.
class TutorialDriver {
public:
    using Manager = Components::Tutorial::TutorialManager;

    // Taps land at `tapPoint` (screen pixels from the bottom left); the default stays clear of the
    // home screen's buttons.
    explicit TutorialDriver(int gapFrames = 4, Engine::Vector2 tapPoint = {20.0f, 620.0f})
        : _gap(gapFrames), _tapPoint(tapPoint) {}

    template <class Done>
    bool TapThrough(Done&& done, int frameLimit = 3000) {
        int frames = 0;
        while (frames < frameLimit) {
            if (done()) return true;
            Note();
            Engine::InputSimulator sim;
            auto* manager = Manager::Instance();
            if (manager && manager->status == Components::Tutorial::TutorialStatus::INPROGRESS) {
                sim.Tap(_tapPoint);
                ++taps;
            }
            sim.Wait(_gap);
            sim.Run();
            frames += _gap + 2;
        }
        return done();
    }

    std::vector<std::int32_t> sequences;
    int taps = 0;

private:
    // A talk counts when it starts, or when another replaces it while it runs.
    void Note() {
        auto* manager = Manager::Instance();
        const bool running = manager && manager->status == Components::Tutorial::TutorialStatus::INPROGRESS;
        if (running && (!_inTalk || sequences.back() != manager->sequenceId))
            sequences.push_back(manager->sequenceId);
        _inTalk = running;
    }

    int _gap;
    Engine::Vector2 _tapPoint;
    bool _inTalk = false;
};

}  // namespace TestSupport
