/*
 * Pins down when tweens move, which callbacks they fire and how handles, ids and targets control
 * them. A case builds tweens over local floats, runs whole frames with Step and compares the
 * floats, the journal and the counts from Tweens. Because a frame is 0.125 s, expected values are
 * plain fractions: a tween from 0 to 10 over 1 s adds 1.25 a frame. Calls such as Kill or Complete
 * act at once, so their results are checked without another frame.
 */
#include <gtest/gtest.h>

#include <limits>

#include "Core/GameObject.h"
#include "Core/Transform.h"
#include "Tween/Shortcuts.h"
#include "TweenFixture.h"

using namespace Platform::Tween;
using Engine::Application;
using Engine::GameObject;
using Engine::Object;
using Engine::Time;
using Strings = std::vector<std::string>;

namespace {
// Both suites use the same fixture unchanged; separate names let a run filter timing from control.
class TweenTiming : public TweenTest::Fixture {};
class TweenControl : public TweenTest::Fixture {};
}  // namespace

TEST_F(TweenTiming, StepsBeforeUpdateAndWritesOnItsFirstStep) {
    float value = 0.0f;
    FloatTo(value, 8.0f, 1.0f);
    EXPECT_EQ(value, 0.0f);
    std::vector<float> seen;
    GameObject::Create("driver")->AddComponent<TweenTest::Driver>()->action = [&] { seen.push_back(value); };
    Step(3);
    // 8 over 8 frames is 1 a frame. Update already sees 1 in the first frame, so tweens step
    // before behaviours do; the other order would give 0, 1, 2.
    EXPECT_EQ(seen, (std::vector<float>{1, 2, 3}));
}

TEST_F(TweenTiming, TweenMadeDuringAStepStartsInTheNextStep) {
    float first = 0.0f, second = 0.0f;
    Tween made;
    // This tween lasts a single frame, so its completion creates the second one in the middle of a
    // step.
    FloatTo(first, 1.0f, 0.125f).OnComplete([&] { made = FloatTo(second, 8.0f, 1.0f); });
    Step();
    EXPECT_EQ(first, 1.0f);
    EXPECT_TRUE(made.IsPlaying());
    // The new tween is playing but has not used any of the step that created it.
    EXPECT_EQ(made.Elapsed(), 0.0f);
    EXPECT_EQ(second, 0.0f);
    Step();
    EXPECT_EQ(second, 1.0f);
}

TEST_F(TweenTiming, DelayCarriesItsRemainderIntoTheFirstStep) {
    float value = 0.0f;
    // Two frames make 0.25 s, short of the delay. The third reaches 0.375 s, and the 0.075 s
    // beyond the delay counts as tween time: 8 * 0.075 = 0.6.
    Tween t = FloatTo(value, 8.0f, 1.0f).SetDelay(0.3f).OnStart(Note("Start"));
    Step(2);
    EXPECT_EQ(value, 0.0f);
    EXPECT_TRUE(journal.empty());
    Step();
    EXPECT_EQ(journal, (Strings{"3:Start"}));
    EXPECT_NEAR(value, 0.6f, 1e-5f);
    EXPECT_NEAR(t.Elapsed(), 0.075f, 1e-6f);
}

TEST_F(TweenTiming, LoopTypesShapeEveryPass) {
    struct Case {
        const char* name;
        int loops;
        LoopType type;
        std::vector<float> values;  // after frames 1..10; a pass is 4 frames
        bool aliveAfter;
    } cases[] = {
        {"restart", 2, LoopType::Restart, {2.5f, 5, 7.5f, 10, 2.5f, 5, 7.5f, 10, 10, 10}, false},
        {"yoyo", 2, LoopType::Yoyo, {2.5f, 5, 7.5f, 10, 7.5f, 5, 2.5f, 0, 0, 0}, false},
        {"incremental", 2, LoopType::Incremental, {2.5f, 5, 7.5f, 10, 12.5f, 15, 17.5f, 20, 20, 20}, false},
        {"endless", -1, LoopType::Restart, {2.5f, 5, 7.5f, 10, 2.5f, 5, 7.5f, 10, 2.5f, 5}, true},
        {"endless yoyo", -1, LoopType::Yoyo, {2.5f, 5, 7.5f, 10, 7.5f, 5, 2.5f, 0, 2.5f, 5}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        float value = 0.0f;
        int steps = 0;
        // Yoyo runs its second pass back from 10 to 0, while Incremental starts it where the first
        // ended and goes on to 20. Finite tweens are over after frame 8, so frames 9 and 10 repeat
        // the last value.
        Tween t = FloatTo(value, 10.0f, 0.5f).SetLoops(c.loops, c.type).OnStepComplete([&] { ++steps; });
        std::vector<float> values;
        for (int i = 0; i < 10; ++i) {
            Step();
            values.push_back(value);
        }
        ExpectValues(values, c.values);
        EXPECT_EQ(t.IsActive(), c.aliveAfter);
        // Ten frames hold two full passes; the endless tweens are then only halfway through their
        // third.
        EXPECT_EQ(steps, 2);
        // An endless tween would go on writing to `value`, which ends with this round. On a
        // finished tween the call does nothing.
        t.Kill();
    }
}

TEST_F(TweenTiming, RelativeAndFromPickTheirEnds) {
    struct Case {
        const char* name;
        std::function<void(Tween&)> apply;
        // With a value of 5 and an argument of 10, the tweens run 5 to 10, 5 to 15, 10 to 5 and 15
        // to 5. The From forms swap the ends and write their start at once, before any frame.
        float atCreation, half, end;
    } cases[] = {
        {"to", [](Tween&) {}, 5, 7.5f, 10},
        {"relative", [](Tween& t) { t.SetRelative(); }, 5, 10, 15},
        {"from", [](Tween& t) { t.From(); }, 10, 7.5f, 5},
        {"from relative", [](Tween& t) { t.From(true); }, 15, 10, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        float value = 5.0f;
        Tween t = FloatTo(value, 10.0f, 1.0f);
        c.apply(t);
        EXPECT_EQ(value, c.atCreation);
        Step(4);
        EXPECT_EQ(value, c.half);
        Step(4);
        EXPECT_EQ(value, c.end);
    }
}

TEST_F(TweenTiming, TimeScalesAndRealTime) {
    struct Case {
        const char* name;
        // A Normal tween advances by 0.125 times all three scales a frame, a Realtime one by 0.125
        // times its own scale only. For "own scale on real time" that is 0.0625 s, hence 16
        // frames.
        float tweensScale, engineScale, ownScale;
        UpdateType update;
        int frames;  // until a 1 s tween completes; -1: not within 40
    } cases[] = {
        {"plain", 1, 1, 1, UpdateType::Normal, 8},
        {"fast-forward", 2, 1, 1, UpdateType::Normal, 4},
        {"engine slow", 1, 0.5f, 1, UpdateType::Normal, 16},
        {"both", 2, 0.5f, 1, UpdateType::Normal, 8},
        {"engine paused", 1, 0, 1, UpdateType::Normal, -1},
        {"real time ignores fast-forward", 4, 1, 1, UpdateType::Realtime, 8},
        {"real time ignores engine pause", 1, 0, 1, UpdateType::Realtime, 8},
        {"own scale", 1, 1, 2, UpdateType::Normal, 4},
        {"own scale on real time", 3, 0, 0.5f, UpdateType::Realtime, 16},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Tweens::SetTimeScale(c.tweensScale);
        Time::SetTimeScale(c.engineScale);
        float value = 0.0f;
        Tween t = FloatTo(value, 1.0f, 1.0f).SetUpdate(c.update).SetTimeScale(c.ownScale);
        int frames = -1;
        for (int i = 1; i <= 40 && frames < 0; ++i) {
            Step();
            // The tween is killed on completion by default, so the first frame with a dead handle
            // is the one that completed it.
            if (!t.IsActive()) frames = i;
        }
        EXPECT_EQ(frames, c.frames);
        // The tween under a paused engine never completes and must not outlive `value`.
        t.Kill();
    }
}

TEST_F(TweenTiming, DelayedCallIsScaledUnlessAskedForRealTime) {
    Tweens::SetTimeScale(4.0f);
    Tweens::DelayedCall(1.0f, Note("scaled"));
    Tweens::DelayedCall(1.0f, Note("real"), true);
    // Even a call without delay waits for the next step instead of running here.
    Tweens::DelayedCall(0.0f, Note("now"));
    Step(8);
    // At scale 4 a frame counts 0.5 s, so one second takes 2 frames; the real-time call still
    // needs 8.
    EXPECT_EQ(journal, (Strings{"1:now", "2:scaled", "8:real"}));
}

TEST_F(TweenTiming, CallbacksRunInTheirOrder) {
    float value = 0.0f;
    Tween t = FloatTo(value, 1.0f, 0.25f).SetLoops(2);
    Journal(t);
    Step(5);
    // A pass is 2 frames. Start comes once and not per pass, Update precedes StepComplete, and the
    // last frame adds Complete and then Kill. The fifth frame adds nothing.
    EXPECT_EQ(journal, (Strings{"1:Start", "1:Update", "2:Update", "2:StepComplete", "3:Update", "4:Update",
                                "4:StepComplete", "4:Complete", "4:Kill"}));
}

TEST_F(TweenControl, KillCompleteAndPauseOnOneTween) {
    struct Case {
        const char* name;
        bool endless;
        // Kill(true) and Complete() jump to the end with the full run of callbacks, and
        // Complete(false) jumps with Kill alone. An endless tween has no end to jump to: Complete
        // leaves it as it is, and Kill(true) just kills it.
        std::function<void(Tween&)> action;
        float value;
        Strings after;
        bool active;
    } cases[] = {
        {"kill", false, [](Tween& t) { t.Kill(); }, 2.5f, {"Kill"}, false},
        {"kill completing",
         false,
         [](Tween& t) { t.Kill(true); },
         10,
         {"Update", "StepComplete", "Complete", "Kill"},
         false},
        {"complete",
         false,
         [](Tween& t) { t.Complete(); },
         10,
         {"Update", "StepComplete", "Complete", "Kill"},
         false},
        {"complete quietly", false, [](Tween& t) { t.Complete(false); }, 10, {"Kill"}, false},
        {"complete kept",
         false,
         [](Tween& t) { t.SetAutoKill(false).Complete(); },
         10,
         {"Update", "StepComplete", "Complete"},
         true},
        {"pause", false, [](Tween& t) { t.Pause(); }, 2.5f, {}, true},
        {"complete endless", true, [](Tween& t) { t.Complete(); }, 2.5f, {}, true},
        {"kill endless completing", true, [](Tween& t) { t.Kill(true); }, 2.5f, {"Kill"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        float value = 0.0f;
        Tween t = FloatTo(value, 10.0f, 1.0f).SetLoops(c.endless ? -1 : 1);
        Step(2);
        journal.clear();
        // The callbacks are attached after two frames, so the journal holds only what the action
        // causes. A second Start would show up, as no row expects one.
        t.OnStart(Note("Start"))
            .OnUpdate([this] { journal.push_back("Update"); })
            .OnStepComplete([this] { journal.push_back("StepComplete"); })
            .OnComplete([this] { journal.push_back("Complete"); })
            .OnKill([this] { journal.push_back("Kill"); });
        c.action(t);
        EXPECT_EQ(value, c.value);
        EXPECT_EQ(journal, c.after);
        EXPECT_EQ(t.IsActive(), c.active);
        // Comparing with a std::string compares the text; two char pointers would compare
        // addresses.
        if (c.name == std::string("pause")) {
            EXPECT_FALSE(t.IsPlaying());
            Step(3);
            EXPECT_EQ(value, 2.5f);
            t.Play();
            Step();
            // The three paused frames are not caught up on: 2.5 plus one frame of 1.25.
            EXPECT_EQ(value, 3.75f);
        }
        // The kept, paused and endless rows leave a live tween bound to this round's `value`. The
        // Kill lines it writes are cleared before the next round's action.
        Tweens::KillAll();
    }
}

TEST_F(TweenControl, CompleteAllLeavesEndlessLoopsRunning) {
    float finite = 0.0f, paused = 0.0f, delayed = 0.0f, endless = 0.0f, blink = 0.0f;
    FloatTo(finite, 1.0f, 1.0f).OnComplete(Note("finite"));
    FloatTo(paused, 1.0f, 1.0f).Pause();
    // The delay is far longer than the two frames run below, so this tween has not started when
    // CompleteAll reaches it.
    FloatTo(delayed, 1.0f, 1.0f).SetDelay(5.0f).OnStart(Note("delayed start"));
    Tweens::DelayedCall(3.0f, Note("call"));
    Tween loop = FloatTo(endless, 1.0f, 1.0f).SetLoops(-1);
    Sequence s = Tweens::NewSequence();
    s.Append(FloatTo(blink, 1.0f, 0.5f)).AppendInterval(0.5f).SetLoops(-1);
    Step(2);
    journal.clear();
    // The four are the finite, paused and delayed tweens and the delayed call.
    EXPECT_EQ(Tweens::CompleteAll(), 4);
    // Completing a tween that still waits runs its OnStart too. The stamps say frame 2 because no
    // frame passes during the call.
    EXPECT_EQ(journal, (Strings{"2:finite", "2:delayed start", "2:call"}));
    EXPECT_EQ(finite, 1.0f);
    EXPECT_EQ(paused, 1.0f);
    EXPECT_EQ(delayed, 1.0f);
    // The loop and the sequence remain. The tween inside the sequence is not counted on its own.
    EXPECT_EQ(Tweens::TotalActiveTweens(), 2);
    EXPECT_TRUE(loop.IsPlaying());
    EXPECT_EQ(endless, 0.25f);
    Step();
    EXPECT_EQ(endless, 0.375f);
    EXPECT_TRUE(s.IsPlaying());
}

// A completion that starts the next tween (a glow that turns once a push has grown) does not see
// that tween completed by the same call, finite or endless.
TEST_F(TweenControl, TweensStartedByACompletionSurviveTheSameCompleteAll) {
    float grow = 0.0f, next = 0.0f, spin = 0.0f;
    Tween finite, endless;
    FloatTo(grow, 1.0f, 1.0f).OnComplete([&] {
        finite = FloatTo(next, 1.0f, 1.0f).OnComplete(Note("next complete"));
        endless = FloatTo(spin, 1.0f, 2.0f).SetLoops(-1);
    });
    Step(2);
    // Only `grow` counts, although its callback adds two tweens while CompleteAll is at work.
    EXPECT_EQ(Tweens::CompleteAll(), 1);
    EXPECT_EQ(grow, 1.0f);
    EXPECT_TRUE(finite.IsPlaying());
    EXPECT_TRUE(endless.IsPlaying());
    EXPECT_TRUE(journal.empty());
    // Four frames bring the finite tween to 0.5, so it is still there for the second call.
    Step(4);
    EXPECT_GT(spin, 0.0f);
    EXPECT_EQ(Tweens::CompleteAll(), 1) << "the next call completes the finite one";
    EXPECT_EQ(next, 1.0f);
    EXPECT_TRUE(endless.IsPlaying());
}

TEST_F(TweenControl, KillAllSkipsCompletionUnlessAsked) {
    for (bool complete : {false, true}) {
        SCOPED_TRACE(complete ? "completing" : "plain");
        journal.clear();
        float a = 0.0f, b = 0.0f;
        FloatTo(a, 1.0f, 1.0f).OnComplete(Note("a complete")).OnKill(Note("a kill"));
        FloatTo(b, 1.0f, 1.0f).SetLoops(-1).OnComplete(Note("b complete")).OnKill(Note("b kill"));
        Step();
        EXPECT_EQ(Tweens::KillAll(complete), 2);
        // The frame count runs on through both rounds, so the stamp has to be computed.
        std::string f = std::to_string(Time::FrameCount()) + ":";
        // The endless tween gets its kill callback but no completion, even when completion is
        // asked for.
        Strings expected = complete ? Strings{f + "a complete", f + "a kill", f + "b kill"}
                                    : Strings{f + "a kill", f + "b kill"};
        EXPECT_EQ(journal, expected);
        EXPECT_EQ(a, complete ? 1.0f : 0.125f);
        EXPECT_EQ(Tweens::TotalActiveTweens(), 0);
    }
}

TEST_F(TweenControl, ByIdAndByTarget) {
    auto* go = GameObject::Create("go");
    auto* other = GameObject::Create("other");
    float v[5] = {};
    FloatTo(v[0], 1, 1).SetId(7);
    FloatTo(v[1], 1, 1).SetId("panel");
    // One tween targets the Transform and the next the GameObject itself, to tell the two kinds of
    // lookup apart.
    FloatTo(v[2], 1, 1).SetTarget(go->GetTransform());
    FloatTo(v[3], 1, 1).SetTarget(go);
    FloatTo(v[4], 1, 1).SetTarget(other->GetTransform());
    EXPECT_TRUE(Tweens::IsTweening(7));
    EXPECT_FALSE(Tweens::IsTweening(8));
    EXPECT_EQ(Tweens::Pause("panel"), 1);
    // With true as second argument only playing tweens count, so the paused one is found just
    // without it.
    EXPECT_FALSE(Tweens::IsTweening("panel", true));
    EXPECT_TRUE(Tweens::IsTweening("panel"));
    EXPECT_EQ(Tweens::Pause(go), 2) << "a GameObject covers its components";
    // The counts cover tweens whose state changes, not every match.
    EXPECT_EQ(Tweens::Pause(go->GetTransform()), 0) << "already paused";
    EXPECT_EQ(Tweens::TotalPlayingTweens(), 2);
    // A component matches only itself, so the tween that targets `go` stays paused.
    EXPECT_EQ(Tweens::Play(go->GetTransform()), 1);
    EXPECT_EQ(Tweens::Complete(7), 1);
    EXPECT_EQ(v[0], 1.0f);
    EXPECT_EQ(Tweens::Kill(go), 2);
    EXPECT_EQ(Tweens::Kill(TweenId()), 0) << "an unset id matches nothing";
    // The paused "panel" tween and the one on `other` are left.
    EXPECT_EQ(Tweens::TotalActiveTweens(), 2);
    EXPECT_TRUE(Tweens::IsTweening(other));
}

TEST_F(TweenControl, DestroyedTargetKillsItsTweensWithoutCallbacks) {
    auto* go = GameObject::Create("go");
    auto* kept = GameObject::Create("kept");
    // No SetTarget here: the shortcut itself ties the tween to the Transform it moves.
    Tween move =
        LocalMoveX(go->GetTransform(), 10.0f, 1.0f).OnKill(Note("kill")).OnComplete(Note("complete"));
    Tween keep = LocalMoveX(kept->GetTransform(), 10.0f, 1.0f);
    float value = 0.0f;
    Tween linked = FloatTo(value, 1.0f, 1.0f).SetTarget(go).OnKill(Note("linked kill"));
    Step(2);
    Object::Destroy(go);
    Step();  // the object goes at the end of this frame
    // Tweens step before the object goes, so frame 3 still moves them and `value` reaches 0.375.
    // Frame 4 finds the target gone and drops them without another write.
    EXPECT_TRUE(move.IsActive());
    Step();
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(linked.IsActive());
    EXPECT_TRUE(keep.IsActive());
    EXPECT_EQ(value, 0.375f);
    Step(10);
    EXPECT_TRUE(journal.empty());
}

TEST_F(TweenControl, StaleHandlesDoNothing) {
    float a = 0.0f, b = 0.0f;
    Tween old = FloatTo(a, 1.0f, 0.125f);
    Step();
    EXPECT_FALSE(old.IsActive());
    Tween fresh = FloatTo(b, 1.0f, 1.0f);
    // The index alone cannot tell the two handles apart, yet the calls through `old` below must
    // not touch the tween that now holds its slot.
    EXPECT_EQ(fresh.Index(), old.Index()) << "the slot is reused";
    old.Kill();
    old.Complete();
    old.Pause();
    // Setters on a dead handle can still be chained and change nothing.
    old.SetLoops(3).SetDelay(2).OnComplete(Note("never"));
    EXPECT_TRUE(fresh.IsPlaying());
    Step();
    EXPECT_EQ(b, 0.125f);
    // A handle that was never given a tween behaves like a dead one.
    Tween none;
    none.Kill(true);
    EXPECT_FALSE(none.IsActive());
    EXPECT_EQ(none.Duration(), 0.0f);
}

TEST_F(TweenControl, CallbacksMayKillAndCompleteWhileStepping) {
    float a = 0.0f, b = 0.0f, c = 0.0f;
    // Declared before the tween is made because the callback refers to it. The first update comes
    // in a later Step, when it is assigned.
    Tween self;
    self = FloatTo(a, 1.0f, 1.0f).OnUpdate([&] {
        if (a >= 0.25f) self.Kill();
    });
    self.OnComplete(Note("a complete"));
    Tween other = FloatTo(b, 1.0f, 1.0f).OnComplete(Note("b complete"));
    FloatTo(c, 1.0f, 0.25f).OnComplete([&] { other.Complete(); });
    // On frame 2 `a` reaches 0.25 and its tween kills itself, and `c` completes and takes `other`
    // to its end. The third frame must not step either of them again.
    Step(3);
    EXPECT_FALSE(self.IsActive());
    EXPECT_EQ(a, 0.25f);
    EXPECT_EQ(b, 1.0f);
    EXPECT_EQ(journal, (Strings{"2:b complete"}));
    // KillAll here removes the very tween whose start is running.
    FloatTo(a, 2.0f, 1.0f).OnStart([] { Tweens::KillAll(); }).OnKill(Note("killed in start"));
    Step();
    EXPECT_EQ(journal.back(), "4:killed in start");
    EXPECT_EQ(Tweens::TotalActiveTweens(), 0);
}

TEST_F(TweenControl, RestartGoesBackToTheCapturedStart) {
    float value = 2.0f;
    // Without auto-kill the tween outlives Complete and can be restarted. The delay takes 2 of the
    // 6 frames, and the other 4 add 1 each: 2 + 4 = 6.
    Tween t = FloatTo(value, 10.0f, 1.0f).SetAutoKill(false).SetDelay(0.25f);
    Step(6);
    EXPECT_EQ(value, 6.0f);
    // Passing false skips the delay, so the very next frame moves the value.
    t.Restart(false);
    EXPECT_EQ(value, 2.0f);
    Step();
    EXPECT_EQ(value, 3.0f);
    t.Complete();
    EXPECT_TRUE(t.IsComplete());
    t.Restart();
    Step(2);
    EXPECT_EQ(value, 2.0f) << "waits its delay again";
    Step();
    EXPECT_EQ(value, 3.0f);
}

TEST_F(TweenControl, ApplicationTeardownDropsTweensAndTheNextOnesStillRun) {
    float a = 0.0f, b = 0.0f;
    Tween t = FloatTo(a, 1.0f, 1.0f).OnKill(Note("kill"));
    Step();
    Application::Shutdown();
    // Set again so that the next Step is 0.125 s whatever Shutdown left behind.
    Application::SetFixedFrameStep(0.125);
    EXPECT_FALSE(t.IsActive());
    EXPECT_TRUE(journal.empty());
    // Nothing sets the tweens up again by hand; making one after a shutdown is enough.
    FloatTo(b, 1.0f, 1.0f);
    Step();
    EXPECT_EQ(b, 0.125f);
    EXPECT_EQ(Tweens::TotalActiveTweens(), 1);
}
