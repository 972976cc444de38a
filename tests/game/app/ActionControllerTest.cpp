/*
 * Tests an action that runs once after a wait counted in scaled frame time, on a headless app
 * stepped frame by frame. The tests hand a controller a callback that sets a flag or raises a
 * counter, step some frames, and check when or whether it ran. The wait does not depend on the
 * controller object staying alive, so whatever a callback captures by reference has to outlive the
 * wait, or the wait has to be stopped first.
 */
#include "app/ActionController.h"

#include <gtest/gtest.h>

#include <optional>

#include "Core/Behaviour.h"
#include "Core/GameObject.h"
#include "HeadlessApp.h"
#include "Time/Time.h"

using Zelvin::Game::ActionController;

namespace {

class Delayed : public TestSupport::HeadlessApp {
protected:
    void SetUp() override {
        HeadlessApp::SetUp();
        Step();  // a frame has passed, so the delta time is one step
    }
    void TearDown() override {
        Engine::Time::SetTimeScale(1.0f);
        HeadlessApp::TearDown();
    }
    // Frames stepped until `fired` holds, or -1 within `limit`.
    static int FramesUntil(const bool& fired, int limit) {
        // The flag is looked at after each step, so the result is the number of the step that
        // fired. A flag that was already set before the call still gives 1.
        for (int frames = 1; frames <= limit; ++frames) {
            Step();
            if (fired) return frames;
        }
        return -1;
    }
};

// Makes a controller inside its Update, once.
struct Maker : Engine::Behaviour {
    float waitTime = 0.0f;
    bool* fired = nullptr;
    std::optional<ActionController> made;
    void Update() override {
        if (made) return;
        // The lambda copies the pointer instead of capturing this, because the test destroys the
        // maker while the wait is still running.
        made = ActionController([f = fired] { *f = true; }, waitTime);
    }
};

}  // namespace

TEST_F(Delayed, NoWaitRunsTheActionInsideTheConstructor) {
    for (float waitTime : {0.0f, -0.5f}) {
        SCOPED_TRACE(waitTime);
        bool fired = false;
        ActionController ctrl([&] { fired = true; }, waitTime);
        EXPECT_TRUE(fired);
        EXPECT_FALSE(ctrl.IsWaiting());
        ctrl.Stop();  // harmless on an ended wait
        ctrl.Dispose();
    }
}

TEST_F(Delayed, TheCreationFrameCountsSoAWaitOfNStepsFiresNFramesLater) {
    const float d = Engine::Time::DeltaTime();
    struct Case {
        int steps;
        bool insideUpdate;
    };
    const Case cases[] = {{1, false}, {2, false}, {4, false}, {2, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.steps << " steps, inside Update " << c.insideUpdate);
        bool fired = false;
        std::optional<ActionController> ctrl;
        if (c.insideUpdate) {
            auto* maker = Engine::GameObject::Create("maker")->AddComponent<Maker>();
            maker->waitTime = static_cast<float>(c.steps) * d;
            maker->fired = &fired;
            Step();  // Start, then Update makes it: this is the creation frame
            ASSERT_TRUE(maker->made.has_value());
            // The controller held by the maker goes with it; the count below shows that the wait
            // carries on without it.
            Engine::Object::Destroy(maker->GetGameObject());
        } else {
            ctrl = ActionController([&] { fired = true; }, static_cast<float>(c.steps) * d);
        }
        EXPECT_EQ(FramesUntil(fired, 10), c.steps);
    }
}

TEST_F(Delayed, PausedTimeDoesNotCountAndResumingKeepsTheCount) {
    bool fired = false;
    ActionController ctrl([&] { fired = true; }, 1.0f);
    RunFor(0.5);
    ctrl.Pause();
    EXPECT_TRUE(ctrl.IsPause());
    RunFor(2.0);
    EXPECT_FALSE(fired);
    ctrl.Restart();
    EXPECT_FALSE(ctrl.IsPause());
    // The count stood at 0.5 s when paused, and the 2 s of pause added nothing. This brings it to
    // 0.95 s, still short of 1 s; the next 0.1 s passes it.
    RunFor(0.45);
    EXPECT_FALSE(fired);
    RunFor(0.1);
    EXPECT_TRUE(fired);
    EXPECT_FALSE(ctrl.IsWaiting());
}

TEST_F(Delayed, StoppedNeverRunsAndRestartDoesNotRevive) {
    bool fired = false;
    ActionController ctrl([&] { fired = true; }, 0.1f);
    ctrl.Restart();  // never paused: nothing changes
    EXPECT_TRUE(ctrl.IsWaiting());
    // Two steps are about 0.03 s, so the wait of 0.1 s is still open when it is stopped.
    Step(2);
    ctrl.Stop();
    EXPECT_FALSE(ctrl.IsWaiting());
    ctrl.Restart();
    RunFor(1.0);
    EXPECT_FALSE(fired);
}

TEST_F(Delayed, KeepsWaitingWhenEveryHandleIsDroppedAndFiresOnce) {
    int fired = 0;
    {
        ActionController forgotten([&] { ++fired; }, 0.1f);
    }
    RunFor(1.0);
    EXPECT_EQ(fired, 1);
}

TEST_F(Delayed, CountsScaledFrameTime) {
    struct Case {
        float timeScale;
        int fewestFrames;  // for half a second; -1: never
        int mostFrames;    // float sums may need one frame more
    };
    // Half a second is 30 frames at scale 1, so a step is 1/60 s. At scale 0.5 each frame counts
    // half and 60 are needed; at 0 nothing is ever added.
    const Case cases[] = {{1.0f, 30, 30}, {0.5f, 60, 61}, {0.0f, -1, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.timeScale);
        Engine::Time::SetTimeScale(c.timeScale);
        Step();
        bool fired = false;
        ActionController ctrl([&] { fired = true; }, 0.5f);
        int frames = FramesUntil(fired, 120);
        EXPECT_GE(frames, c.fewestFrames);
        EXPECT_LE(frames, c.mostFrames);
        // At scale 0 the wait is still open here, and its callback refers to a flag that ends with
        // this turn of the loop.
        ctrl.Stop();
    }
}

TEST_F(Delayed, TheActionMayStopItsOwnController) {
    int fired = 0;
    // Declared before it is assigned, so that the callback can refer to the same variable that
    // later holds the running wait.
    ActionController ctrl;
    ctrl = ActionController(
        [&] {
            ++fired;
            ctrl.Stop();
        },
        0.05f);
    RunFor(0.5);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(ctrl.IsWaiting());
}
