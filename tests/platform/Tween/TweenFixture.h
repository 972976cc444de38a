/*
 * Gives tween cases a headless engine with a fixed frame step, a maker of linear float tweens and
 * a journal for callbacks to write in. Tween state is cleared on both sides of a case, so none
 * carries over. Driver runs code inside a behaviour's Update, which shows what game code sees in
 * that frame.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include "Core/Application.h"
#include "Core/Behaviour.h"
#include "HeadlessApp.h"
#include "Time/Time.h"
#include "Tween/Tweens.h"

namespace TweenTest {

// Frames of 1/8 s keep tween times exact: a tween of 1 s takes 8 frames.
class Fixture : public TestSupport::HeadlessApp {
protected:
    void SetUp() override {
        HeadlessApp::SetUp();
        Platform::Tween::Tweens::Reset();
        Engine::Application::SetFixedFrameStep(0.125);
    }
    void TearDown() override {
        // The case's locals are gone by now, while setters of live tweens still refer to them.
        Platform::Tween::Tweens::Reset();
        HeadlessApp::TearDown();
    }

    // A linear tween of `value` towards `end`.
    static Platform::Tween::Tween FloatTo(float& value, float end, float duration) {
        return Platform::Tween::Tweens::To<float>([&value] { return value; },
                                                  [&value](float v) { value = v; }, end, duration)
            .SetEase(Platform::Tween::Ease::Linear);
    }

    // Appends "<frame>:<what>" to the journal.
    std::function<void()> Note(std::string what) {
        // The frame number is read when the callback runs, not when it is made.
        return [this, what] { journal.push_back(std::to_string(Engine::Time::FrameCount()) + ":" + what); };
    }
    void Journal(Platform::Tween::Tween& tween, const std::string& prefix = "") {
        tween.OnStart(Note(prefix + "Start"))
            .OnUpdate(Note(prefix + "Update"))
            .OnStepComplete(Note(prefix + "StepComplete"))
            .OnComplete(Note(prefix + "Complete"))
            .OnKill(Note(prefix + "Kill"));
    }

    static void ExpectValues(const std::vector<float>& actual, const std::vector<float>& expected) {
        // A size mismatch returns here, before the loop can read past the shorter list.
        ASSERT_EQ(actual.size(), expected.size());
        for (std::size_t i = 0; i < actual.size(); ++i)
            EXPECT_NEAR(actual[i], expected[i], 1e-4f) << "at " << i;
    }

    std::vector<std::string> journal;
};

// Runs `action` in its Update.
class Driver : public Engine::Behaviour {
public:
    std::function<void()> action;

protected:
    void Update() override {
        if (action) action();
    }
};

}  // namespace TweenTest
