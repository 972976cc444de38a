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

    explicit TutorialDriver(int gapFrames = 4) : _gap(gapFrames) {}

    template <class Done>
    bool TapThrough(Done&& done, int frameLimit = 3000) {
        int frames = 0;
        while (frames < frameLimit) {
            if (done()) return true;
            Note();
            Engine::InputSimulator sim;
            auto* manager = Manager::Instance();
            if (manager && manager->status == Components::Tutorial::TutorialStatus::INPROGRESS) {
                sim.Tap(TAP_POINT);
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
    static constexpr Engine::Vector2 TAP_POINT{20.0f, 620.0f};

    // A talk counts when it starts, or when another replaces it while it runs.
    void Note() {
        auto* manager = Manager::Instance();
        const bool running = manager && manager->status == Components::Tutorial::TutorialStatus::INPROGRESS;
        if (running && (!_inTalk || sequences.back() != manager->sequenceId))
            sequences.push_back(manager->sequenceId);
        _inTalk = running;
    }

    int _gap;
    bool _inTalk = false;
};

}  // namespace TestSupport
