/*
 * Checks two timer services by stepping frames: AC, whose timers can be paused together and
 * controlled one by one, and TimerManager, which runs apart from AC's pause. Delays are checked as
 * frame counts, and 0.5 seconds takes 30 frames, so a frame is a sixtieth of a second. The last
 * tests cover the end-of-frame callback and the single TimerManager object that lives on across
 * scene loads.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Behaviour.h"
#include "Core/GameObject.h"
#include "Core/Scene.h"
#include "HeadlessApp.h"
#include "RootCount.h"
#include "Time/Time.h"
#include "app/AC.h"
#include "app/TimerManager.h"

using Strings = std::vector<std::string>;

namespace {

class Timers : public TestSupport::HeadlessApp {
protected:
    void SetUp() override {
        HeadlessApp::SetUp();
        ac = AC::Instance();
        // Spends one frame before the test starts counting, so AC is already in place by then.
        Step();
    }
    void TearDown() override {
        TimerManager::Reset();
        HeadlessApp::TearDown();
    }
    // Gives the number of the frame in which the flag turned true, counting from 1, or -1 if it
    // stayed false up to the limit. The flag is a reference because a timer callback changes it
    // during Step.
    static int FramesUntil(const bool& fired, int limit) {
        for (int frames = 1; frames <= limit; ++frames) {
            Step();
            if (fired) return frames;
        }
        return -1;
    }

    AC* ac = nullptr;
};

}  // namespace

TEST_F(Timers, ACSetTimeoutWithoutDelayRunsNowAndKeepsNothing) {
    struct Case {
        float delayTime;
        bool controllerGiven;
    };
    // A negative delay fires within the call too; it must not stay in the list afterwards.
    const Case cases[] = {{0.0f, false}, {-1.0f, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.delayTime);
        int fired = 0;
        auto ctrl = ac->SetTimeout([&] { ++fired; }, c.delayTime);
        EXPECT_EQ(fired, 1);
        // Zero gives back an empty controller and -1 a filled one, although both have fired by
        // now.
        EXPECT_EQ(static_cast<bool>(ctrl), c.controllerGiven);
        EXPECT_EQ(ac->TimerCount(), 0u);
        // More frames must not fire the callback a second time.
        Step(3);
        EXPECT_EQ(fired, 1);
    }
}

TEST_F(Timers, ACSetTimeoutFiresAfterHalfASecondAndLeavesTheList) {
    bool fired = false;
    auto ctrl = ac->SetTimeout([&] { fired = true; }, 0.5f);
    EXPECT_TRUE(ctrl.IsWaiting());
    EXPECT_EQ(ac->TimerCount(), 1u);
    EXPECT_EQ(FramesUntil(fired, 60), 30);
    EXPECT_EQ(ac->TimerCount(), 0u);
}

TEST_F(Timers, ACSetPauseHoldsEveryTimerAndResumingKeepsTheirCountedTime) {
    bool first = false, second = false;
    (void)ac->SetTimeout([&] { first = true; }, 0.5f);
    (void)ac->SetTimeout([&] { second = true; }, 1.0f);
    Step(20);
    ac->SetPause(true);
    bool whilePaused = false;
    // The pause applies to the timers present at the call; one made afterwards runs although the
    // others are held.
    auto made = ac->SetTimeout([&] { whilePaused = true; }, 0.1f);  // starts unpaused
    EXPECT_FALSE(made.IsPause());
    RunFor(3.0);
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
    EXPECT_TRUE(whilePaused);
    ac->SetPause(false);
    EXPECT_EQ(FramesUntil(first, 60), 10);  // 20 frames were counted before the pause
    EXPECT_FALSE(second);
    // second needs 60 frames in all: 20 before the pause and 10 since leave 30, or 0.5 seconds,
    // which 0.6 covers.
    RunFor(0.6);
    EXPECT_TRUE(second);
    EXPECT_EQ(ac->TimerCount(), 0u);
}

TEST_F(Timers, ATimerStoppedThroughItsControllerLeavesTheList) {
    bool fired = false;
    auto ctrl = ac->SetTimeout([&] { fired = true; }, 0.5f);
    ctrl.Stop();
    auto other = ac->SetTimeout([] {}, 0.5f);
    // The stopped timer is already out of the count; the one counted is other.
    EXPECT_EQ(ac->TimerCount(), 1u);
    // Resuming must not bring the stopped timer back to life.
    ac->SetPause(true);
    ac->SetPause(false);
    RunFor(1.0);
    EXPECT_FALSE(fired);
    EXPECT_EQ(ac->TimerCount(), 0u);
}

TEST_F(Timers, TimerManagerIgnoresTheFacadePause) {
    bool fired = false;
    ac->SetPause(true);
    (void)TimerManager::SetTimeout([&] { fired = true; }, 0.2f);
    // 0.2 seconds is 12 frames, counted although AC is paused.
    EXPECT_EQ(FramesUntil(fired, 30), 12);
    ac->SetPause(false);
}

TEST_F(Timers, TimerManagerTimeoutForms) {
    int immediate = 0;
    (void)TimerManager::SetTimeout([&] { ++immediate; }, 0.0f);
    (void)TimerManager::SetTimeout([&] { ++immediate; }, -2.0f);
    EXPECT_EQ(immediate, 2);

    bool cleared = false;
    auto handle = TimerManager::SetTimeout([&] { cleared = true; }, 0.1f);
    TimerManager::ClearTimeout(handle);
    // An empty handle is accepted and does nothing.
    TimerManager::ClearTimeout({});
    bool paused = false;
    // Pauses the manager itself, so a timer made during the pause is held too, unlike one made
    // under AC::SetPause.
    TimerManager::GetTimer()->SetIsPause(true);
    (void)TimerManager::SetTimeout([&] { paused = true; }, 0.1f);
    RunFor(1.0);
    EXPECT_FALSE(cleared);
    EXPECT_FALSE(paused);
    TimerManager::GetTimer()->SetIsPause(false);
    RunFor(0.2);
    EXPECT_TRUE(paused);
}

namespace {

struct FrameProbe : Engine::Behaviour {
    // Must be set before the first Update, which writes through it. The end-of-frame callback
    // copies this pointer and so does not need the probe.
    Strings* trace = nullptr;
    bool asked = false;
    void Update() override {
        trace->push_back("Update@" + std::to_string(Engine::Time::FrameCount()));
        // Asks only once; a request in each frame would add an end line to the second frame as
        // well.
        if (asked) return;
        asked = true;
        (void)TimerManager::WaitFrame(
            [t = trace] { t->push_back("end of frame@" + std::to_string(Engine::Time::FrameCount())); });
    }
    void LateUpdate() override {
        trace->push_back("LateUpdate@" + std::to_string(Engine::Time::FrameCount()));
    }
};

}  // namespace

TEST_F(Timers, WaitFrameRunsOnceAtTheEndOfTheSameFrame) {
    Strings trace;
    auto* probe = Engine::GameObject::Create("probe")->AddComponent<FrameProbe>();
    probe->trace = &trace;
    Step(2);
    // Turns 1 or 2 into the number of the first or second stepped frame. If FrameCount() is 12
    // after Step(2), f(1) is "11" and f(2) is "12".
    auto f = [](int n) {
        return std::to_string(Engine::Time::FrameCount() - 2 + static_cast<std::uint64_t>(n));
    };
    EXPECT_EQ(trace, (Strings{"Update@" + f(1), "LateUpdate@" + f(1), "end of frame@" + f(1),
                              "Update@" + f(2), "LateUpdate@" + f(2)}));
}

TEST_F(Timers, TimerManagerMakesOneObjectThatSurvivesSceneLoads) {
    // No object exists until GetTimer is first called.
    EXPECT_EQ(AppTest::CountRootsNamed("TimerManager"), 0);
    TimerManager* timer = TimerManager::GetTimer();
    EXPECT_EQ(TimerManager::GetTimer(), timer);
    (void)TimerManager::SetTimeout([] {}, 1.0f);
    EXPECT_EQ(AppTest::CountRootsNamed("TimerManager"), 1);

    Engine::SceneManager::RegisterScene("next", [](Engine::Scene&) {});
    Engine::SceneManager::LoadScene("next");
    Step(2);
    EXPECT_EQ(TimerManager::GetTimer(), timer);
    EXPECT_EQ(AppTest::CountRootsNamed("TimerManager"), 1);
}
