/*
 * Runs small animator controllers through a headless application and checks states, transitions,
 * events and the properties that tracks write. A test usually builds a controller, hands it to
 * Make, which creates the root object with its Animator, then calls Step to run frames or Advance
 * to move the animator directly. Input for a given frame comes from Driver objects in Update,
 * ahead of the animator's LateUpdate, so it takes effect in that same frame. Tests with case
 * tables mostly shut the application down between cases, because expected frame numbers count from
 * 1 again. The controller must be complete enough to play before Make is called.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Animation/Animator.h"
#include "Animation/UITracks.h"
#include "Core/Application.h"
#include "Core/Behaviour.h"
#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Core/Templates.h"
#include "Core/Transform.h"
#include "HeadlessApp.h"
#include "Time/Time.h"
#include "UI/CanvasGroup.h"
#include "UI/Image.h"

using namespace Engine;
using Strings = std::vector<std::string>;
using Mode = AnimatorConditionMode;
using Type = AnimatorControllerParameterType;

namespace {

// Runs `action` in its Update, before any animator's LateUpdate of the same frame.
class Driver : public Behaviour {
public:
    std::function<void()> action;

protected:
    void Update() override {
        // Calling an empty std::function throws, and a freshly added Driver has no action until At
        // assigns one.
        if (action) action();
    }
};

// Frames of 1/8 s keep normalised times exact: a state of length 1 takes 8 frames.
class AnimatorTest : public TestSupport::HeadlessApp {
protected:
    void SetUp() override {
        HeadlessApp::SetUp();
        // 0.125 is a power of two, so sums such as 0.375 or 1.625 are exact in floating point.
        // That is what lets these tests compare times with EXPECT_EQ.
        Application::SetFixedFrameStep(0.125);
    }

    // Overwrites root, so after a second call the fixture refers to the newest object. A test that
    // keeps its own shared_ptr still shares the controller with the animator.
    Animator* Make(std::shared_ptr<AnimatorController> controller) {
        root = GameObject::Create("root");
        auto* animator = root->AddComponent<Animator>();
        animator->SetRuntimeAnimatorController(std::move(controller));
        return animator;
    }

    // Records "<frame>:<event>[<current state>]" for every event of that name.
    void Listen(Animator* animator, const std::string& name) {
        // The state name is read while the event is being dispatched, so an entry like "3:Tick[A]"
        // also proves that A was still current when Tick fired in frame 3.
        animator->AddEventHandler(name, [this, ref = ObjectRef<Animator>(animator)](const AnimationEvent& e) {
            journal.push_back(std::to_string(Time::FrameCount()) + ":" + e.functionName + "[" +
                              ref->GetCurrentAnimatorStateInfo(0).name + "]");
        });
    }

    // Runs `action` in the Update of frame `frame` (counted from 1).
    void At(std::uint64_t frame, std::function<void()> action) {
        // Each call adds its own object, and the frame comparison lets the action through in one
        // frame only. Actions that capture locals by reference need those locals alive when that
        // frame runs.
        auto* driver = GameObject::Create("driver")->AddComponent<Driver>();
        driver->action = [frame, action = std::move(action)] {
            if (Time::FrameCount() == frame) action();
        };
    }

    static std::string State(Animator* animator, int layer = 0) {
        return animator->GetCurrentAnimatorStateInfo(layer).name;
    }

    // Set by Make and not owned here. It is left dangling once a test destroys the object, until
    // the next Make.
    GameObject* root = nullptr;
    // Filled by the handlers that Listen adds. It outlives a single table case, so a test that
    // loops over cases has to clear it.
    Strings journal;
};

// A is added first, which makes it the entry state while defaultState is left alone. Tests rely on
// the order: states[0] is A and states[1] is B. There are no transitions, so a test adds the ones
// it needs.
std::shared_ptr<AnimatorController> TwoStates(bool loopA = false) {
    auto c = std::make_shared<AnimatorController>();
    auto& layer = c->AddLayer("Base Layer");
    layer.AddState("A", 1.0f, loopA);
    layer.AddState("B", 1.0f, false);
    return c;
}

}  // namespace

TEST_F(AnimatorTest, StartsAtTheEntryStateAndAdvancesInLateUpdate) {
    auto c = TwoStates();
    c->layers[0].defaultState = "B";
    auto* animator = Make(c);
    EXPECT_EQ(State(animator), "B");
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    float seenInUpdate = -1.0f;
    // Update of frame 3 comes before that frame's LateUpdate, so only two advances are visible: 2
    // x 0.125 = 0.25. After the frame the time is 0.375.
    At(3, [&] { seenInUpdate = animator->GetCurrentAnimatorStateInfo(0).normalizedTime; });
    Step(3);
    EXPECT_EQ(seenInUpdate, 0.25f);
    auto info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_EQ(info.normalizedTime, 0.375f);
    EXPECT_TRUE(info.IsName("B"));
    // A state answers to its short name or to the full "layer.state" path. A partial layer name
    // such as "Layer.B" must not match.
    EXPECT_TRUE(info.IsName("Base Layer.B"));
    EXPECT_FALSE(info.IsName("Base Layer.A"));
    EXPECT_FALSE(info.IsName("Layer.B"));
    EXPECT_FALSE(info.loop);
    EXPECT_EQ(info.length, 1.0f);
    Step(10);
    // 13 frames x 0.125 = 1.625: the normalised time of a one-shot state keeps counting past 1
    // instead of stopping at its end.
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.625f);
}

// An event fires in the first frame whose end time reaches it. Time 0.3 lies between 0.25 (frame
// 2) and 0.375 (frame 3), so frame 3 is expected. The first frame also includes its own start, so
// an event at 0 fires in frame 1. On a loop, an event at 0 comes round again when a pass ends, in
// frames 8 and 16.
TEST_F(AnimatorTest, EventsFireOnTheFrameTheirTimeIsPassed) {
    struct Case {
        bool loop;
        float time;
        std::vector<int> frames;
    } cases[] = {
        {false, 0.0f, {1}},       {false, 0.3f, {3}},        {false, 0.5f, {4}},    {false, 1.0f, {8}},
        {true, 0.0f, {1, 8, 16}}, {true, 0.5f, {4, 12, 20}}, {true, 1.0f, {8, 16}}, {true, 0.99f, {8, 16}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.loop ? "looping" : "once") << " at " << c.time);
        // The expected values are absolute frame numbers, so each case needs a new run of the
        // application, with the step set again.
        Application::Shutdown();
        Application::SetFixedFrameStep(0.125);
        auto controller = std::make_shared<AnimatorController>();
        controller->AddLayer("Base Layer").AddState("A", 1.0f, c.loop).AddEvent(c.time, "Hit");
        auto* animator = Make(controller);
        std::vector<int> frames;
        animator->AddEventHandler("Hit", [&] { frames.push_back(static_cast<int>(Time::FrameCount())); });
        Step(20);
        EXPECT_EQ(frames, c.frames);
    }
}

TEST_F(AnimatorTest, OneLongFrameFiresEveryPassOfALoopAndTheEndOfAOneShotOnce) {
    auto c = std::make_shared<AnimatorController>();
    auto& layer = c->AddLayer("Base Layer");
    layer.AddState("Loop", 1.0f, true).AddEvent(0.5f, "Mid");
    c->AddLayer("Second").AddState("Once", 1.0f, false).AddEvent(1.0f, "End");
    auto* animator = Make(c);
    int mids = 0, ends = 0;
    animator->AddEventHandler("Mid", [&] { ++mids; });
    animator->AddEventHandler("End", [&] { ++ends; });
    // One call covers 0 to 2.75 and so passes Mid at 0.5, 1.5 and 2.5. The next call ends at 5.75
    // and adds 3.5, 4.5 and 5.5. The one-shot's end at 1.0 was already passed, so End stays at
    // one.
    animator->Advance(2.75f);
    EXPECT_EQ(mids, 3);
    EXPECT_EQ(ends, 1);
    animator->Advance(3.0f);
    EXPECT_EQ(mids, 6);
    EXPECT_EQ(ends, 1);
}

TEST_F(AnimatorTest, EventsOfTheFrameFireBeforeTheStateChanges) {
    struct Case {
        const char* name;
        bool byTrigger;
        Strings expected;
    } cases[] = {
        // The trigger is set in frame 3's Update: A's event at 0.375 fires, then A hands over.
        {"trigger", true, {"1:Begin[A]", "3:Tick[A]", "4:Begin[B]"}},
        // The exit time is reached in frame 8, the frame of A's end event.
        {"exit time", false, {"1:Begin[A]", "3:Tick[A]", "8:AnimationEnd[A]", "9:Begin[B]"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Application::Shutdown();
        Application::SetFixedFrameStep(0.125);
        journal.clear();
        auto controller = std::make_shared<AnimatorController>();
        controller->AddParameter("go", Type::Trigger);
        auto& layer = controller->AddLayer("Base Layer");
        // This reference is used again after B has been added, so adding a state must leave
        // earlier ones in place.
        auto& a = layer.AddState("A", 1.0f);
        a.AddEvent(0.0f, "Begin").AddEvent(0.375f, "Tick").AddEvent(1.0f, "AnimationEnd");
        layer.AddState("B", 1.0f).AddEvent(0.0f, "Begin");
        if (c.byTrigger) {
            a.AddTransition("B").When(Mode::If, "go");
        } else {
            a.AddTransition("B").ExitTime(1.0f);
        }
        auto* animator = Make(controller);
        for (const char* name : {"Begin", "Tick", "AnimationEnd"})
            Listen(animator, name);
        // This also runs in the exit time case, where no transition reads the trigger and it
        // therefore changes nothing.
        At(3, [&] { animator->SetTrigger("go"); });
        Step(c.byTrigger ? 3 : 8);
        EXPECT_EQ(State(animator), "B");
        // The new state is entered at time 0 and not advanced in the switching frame. Its Begin
        // event at 0 fires one frame later, which is why one more Step comes before the journal is
        // compared.
        EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
        Step();
        EXPECT_EQ(journal, c.expected);
    }
}

// Each case puts one condition on a transition from A to B and runs a single frame. Greater and
// Less are strict, so a value equal to the threshold does not pass. Cases with an empty setter
// test the starting value, which is false for bools and triggers.
TEST_F(AnimatorTest, ConditionsCompareParametersByMode) {
    struct Case {
        Type type;
        Mode mode;
        float threshold;
        std::function<void(Animator*)> set;
        bool transitions;
    } cases[] = {
        {Type::Int, Mode::Greater, 2, [](Animator* a) { a->SetInteger("p", 3); }, true},
        {Type::Int, Mode::Greater, 2, [](Animator* a) { a->SetInteger("p", 2); }, false},
        {Type::Int, Mode::Less, 2, [](Animator* a) { a->SetInteger("p", 1); }, true},
        {Type::Int, Mode::Less, 2, [](Animator* a) { a->SetInteger("p", 2); }, false},
        {Type::Int, Mode::Equals, 2, [](Animator* a) { a->SetInteger("p", 2); }, true},
        {Type::Int, Mode::Equals, 2, [](Animator* a) { a->SetInteger("p", -2); }, false},
        {Type::Int, Mode::NotEqual, 2, [](Animator* a) { a->SetInteger("p", 2); }, false},
        {Type::Int, Mode::NotEqual, 2, [](Animator* a) { a->SetInteger("p", 0); }, true},
        {Type::Float, Mode::Greater, 0.5f, [](Animator* a) { a->SetFloat("p", 0.6f); }, true},
        {Type::Float, Mode::Less, 0.5f, [](Animator* a) { a->SetFloat("p", 0.6f); }, false},
        {Type::Float, Mode::Less, 0.5f, [](Animator* a) { a->SetFloat("p", 0.4f); }, true},
        {Type::Bool, Mode::If, 0, [](Animator* a) { a->SetBool("p", true); }, true},
        {Type::Bool, Mode::If, 0, [](Animator*) {}, false},
        {Type::Bool, Mode::IfNot, 0, [](Animator* a) { a->SetBool("p", true); }, false},
        {Type::Bool, Mode::IfNot, 0, [](Animator*) {}, true},
        {Type::Trigger, Mode::If, 0, [](Animator* a) { a->SetTrigger("p"); }, true},
        {Type::Trigger, Mode::If, 0, [](Animator*) {}, false},
        // A condition on a parameter of another type never holds.
        {Type::Int, Mode::If, 0, [](Animator* a) { a->SetInteger("p", 1); }, false},
    };
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << index++);
        Application::Shutdown();
        auto controller = TwoStates();
        controller->AddParameter("p", c.type);
        controller->layers[0].states[0].AddTransition("B").When(c.mode, "p", c.threshold);
        auto* animator = Make(controller);
        c.set(animator);
        Step();
        EXPECT_EQ(State(animator), c.transitions ? "B" : "A");
    }
}

TEST_F(AnimatorTest, TriggerStaysSetUntilATransitionUsesIt) {
    auto c = TwoStates();
    c->AddParameter("go", Type::Trigger);
    c->AddParameter("ready", Type::Bool);
    // Conditions on one transition must all hold. With ready still false, the trigger alone cannot
    // move A to B and must not be used up.
    c->layers[0].states[0].AddTransition("B").When(Mode::If, "go").When(Mode::If, "ready");
    auto* animator = Make(c);
    animator->SetTrigger("go");
    Step(3);
    EXPECT_EQ(State(animator), "A");
    // GetBool also reads triggers. Taking the transition clears go, while the ordinary bool ready
    // keeps its value.
    EXPECT_TRUE(animator->GetBool("go"));
    animator->SetBool("ready", true);
    Step();
    EXPECT_EQ(State(animator), "B");
    EXPECT_FALSE(animator->GetBool("go"));
    EXPECT_TRUE(animator->GetBool("ready"));

    // ready is still true here, so the reset of go is the one thing that keeps the animator in A.
    animator->Play("A", 0, 0.0f);
    animator->SetTrigger("go");
    animator->ResetTrigger("go");
    Step();
    EXPECT_EQ(State(animator), "A");
}

TEST_F(AnimatorTest, UnknownOrMistypedParametersWarnAndChangeNothing) {
    auto c = TwoStates();
    // The braces give name, type, then the float, int and bool defaults; the 4 is what GetInteger
    // must still return after the mistyped calls.
    c->AddParameter({"count", Type::Int, 0.0f, 4, false});
    auto* animator = Make(c);
    animator->SetInteger("missing", 1);
    animator->SetBool("count", true);
    animator->SetTrigger("count");
    EXPECT_EQ(animator->GetInteger("count"), 4);
    EXPECT_EQ(animator->GetInteger("missing"), 0);
    EXPECT_TRUE(log.Contains("Parameter 'missing' does not exist."));
    // One warning for each of the three rejected setter calls.
    EXPECT_EQ(log.Count(LogType::Warning), 3);
}

TEST_F(AnimatorTest, AnyStateTransitionRestartsOnlyWhenAllowedToReachItself) {
    for (bool toSelf : {true, false}) {
        SCOPED_TRACE(toSelf ? "may restart" : "no restart");
        Application::Shutdown();
        Application::SetFixedFrameStep(0.125);
        auto c = TwoStates();
        c->AddParameter("hit", Type::Trigger);
        // Without the self flag, a transition from any state is ignored while its target is
        // already playing.
        c->layers[0].AddAnyStateTransition("B").When(Mode::If, "hit").canTransitionToSelf = toSelf;
        auto* animator = Make(c);
        animator->SetTrigger("hit");
        Step();
        EXPECT_EQ(State(animator), "B");
        Step(2);
        animator->SetTrigger("hit");
        Step();
        // B is entered at 0 in frame 1 and stands at 0.25 after two more frames. The next frame
        // advances it to 0.375, and then the transition either restarts it at 0 or is not taken.
        // An untaken transition leaves the trigger set.
        EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, toSelf ? 0.0f : 0.375f);
        EXPECT_EQ(animator->GetBool("hit"), !toSelf);
    }
}

TEST_F(AnimatorTest, ExitTimeHoldsOncePerPassOnLoopsAndFromThenOnForOneShots) {
    struct Case {
        bool loop;
        float exitTime;
        std::uint64_t expectedFrame;
    } cases[] = {
        // The bool is set in frame 6 (time 0.75).
        {true, 0.5f, 12},   // waits for the next pass's 0.5 (time 1.5)
        {true, 0.75f, 6},   // passed in this very frame
        {true, 1.25f, 10},  // times above 1 hold once their pass comes
        {false, 0.5f, 6},   // already past: a one-shot state holds at once
        {false, 1.0f, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.loop ? "loop" : "once") << " exit " << c.exitTime);
        Application::Shutdown();
        Application::SetFixedFrameStep(0.125);
        auto controller = TwoStates(c.loop);
        controller->AddParameter("ready", Type::Bool);
        controller->layers[0].states[0].AddTransition("B").ExitTime(c.exitTime).When(Mode::If, "ready");
        auto* animator = Make(controller);
        At(6, [&] { animator->SetBool("ready", true); });
        std::uint64_t reached = 0;
        // The limit of 20 frames ends the search when B is not reached; reached then stays 0 and
        // the comparison fails.
        for (int i = 0; i < 20 && reached == 0; ++i) {
            Step();
            if (State(animator) == "B") reached = Time::FrameCount();
        }
        EXPECT_EQ(reached, c.expectedFrame);
    }
}

TEST_F(AnimatorTest, ExitTransitionReturnsToTheEntryState) {
    auto c = TwoStates();
    c->layers[0].states[0].AddTransition("B").ExitTime(0.5f);
    // The exit transition names no target and leads to the layer's entry state, A. B starts in
    // frame 4 and reaches 0.25 two frames later.
    c->layers[0].states[1].AddExitTransition().ExitTime(0.25f);
    auto* animator = Make(c);
    Step(4);
    EXPECT_EQ(State(animator), "B");
    Step(2);
    EXPECT_EQ(State(animator), "A");
}

TEST_F(AnimatorTest, CrossFadeBlendsTracksAndReportsBothStates) {
    auto c = TwoStates(true);
    c->AddParameter("go", Type::Trigger);
    auto& layer = c->layers[0];
    // A single key makes a constant track, so the blended x shows the weight of B directly, as a
    // percentage.
    layer.states[0].AddTrack(AnimationTrack::Position("", {{0.0f, {0, 0, 0}}}));
    layer.states[1].AddTrack(AnimationTrack::Position("", {{0.0f, {100, 0, 0}}}));
    layer.states[0].AddTransition("B").When(Mode::If, "go").Duration(0.5f);
    auto* animator = Make(c);
    animator->SetTrigger("go");
    Step();
    // The frame that starts the fade leaves A current and B as next, with B at weight 0.
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_EQ(State(animator), "A");
    EXPECT_EQ(animator->GetNextAnimatorStateInfo(0).name, "B");
    std::vector<float> xs;
    for (int i = 0; i < 5; ++i) {
        Step();
        xs.push_back(root->GetTransform()->LocalPosition().x);
    }
    // Each frame adds 0.125 / 0.5 = 0.25 of weight. The fourth step completes the fade, B becomes
    // current, and the fifth shows it alone.
    EXPECT_EQ(xs, (std::vector<float>{25, 50, 75, 100, 100}));
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_EQ(State(animator), "B");
    // B's time runs during the fade as well: five frames after it began it is at 5 x 0.125 =
    // 0.625.
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.625f);
    EXPECT_EQ(animator->GetNextAnimatorStateInfo(0).name, "");
}

TEST_F(AnimatorTest, PlaySwitchesAtOnce) {
    auto c = TwoStates();
    c->AddLayer("Upper").AddState("C", 2.0f);
    auto* animator = Make(c);
    Step(2);
    animator->Play("A");
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f) << "already playing: time kept";
    animator->Play("B");
    EXPECT_EQ(State(animator), "B");
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    // An explicit time restarts a state that is already playing, unlike the call without one
    // above.
    animator->Play("B", 0, 0.75f);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.75f);
    // Layer -1 searches the layers for the state. C is found on layer 1, and layer 0 goes on
    // playing B.
    animator->Play("C", -1, 0.5f);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(1).normalizedTime, 0.5f);
    EXPECT_EQ(State(animator), "B");
    // C exists but not on layer 0, and Nope is on no layer. Both calls warn and leave the current
    // state as it is.
    animator->Play("C", 0);
    animator->Play("Nope");
    EXPECT_EQ(log.Count(LogType::Warning), 2);
    EXPECT_EQ(State(animator), "B");
}

TEST_F(AnimatorTest, PlayFromAnEventHandlerTakesOverTheLayer) {
    auto c = TwoStates();
    c->layers[0].states[0].AddEvent(0.25f, "Jump").AddEvent(0.25f, "After");
    // The exit time matches the events' time, so this transition would be due in the same frame as
    // Jump. Play in the handler must win over it, and the second event at 0.25 must be dropped
    // too.
    c->layers[0].states[0].AddTransition("B").ExitTime(0.25f);
    c->layers[0].AddState("C", 1.0f);
    auto* animator = Make(c);
    int after = 0;
    animator->AddEventHandler("Jump", [animator] { animator->Play("C"); });
    animator->AddEventHandler("After", [&] { ++after; });
    Step(2);
    EXPECT_EQ(State(animator), "C");
    EXPECT_EQ(after, 0);
}

// Four frames give 0.5 s, which is multiplied by the animator speed, the state speed and, in
// Normal mode, the time scale. The last case gives 0.5 x 0.5 x 2 = 0.5 because UnscaledTime
// ignores the scale of 2.
TEST_F(AnimatorTest, SpeedAndUpdateModeScaleTheAdvance) {
    struct Case {
        float animatorSpeed;
        float stateSpeed;
        AnimatorUpdateMode mode;
        float timeScale;
        float expected;  // after 4 frames
    } cases[] = {
        {1, 1, AnimatorUpdateMode::Normal, 1, 0.5f},
        {2, 1, AnimatorUpdateMode::Normal, 1, 1.0f},
        {1, 0.5f, AnimatorUpdateMode::Normal, 1, 0.25f},
        {1, 1, AnimatorUpdateMode::Normal, 0.5f, 0.25f},
        {1, 1, AnimatorUpdateMode::Normal, 0, 0.0f},
        {1, 1, AnimatorUpdateMode::UnscaledTime, 0, 0.5f},
        {0.5f, 2, AnimatorUpdateMode::UnscaledTime, 2, 0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.animatorSpeed << " " << c.stateSpeed << " " << c.timeScale);
        Application::Shutdown();
        Application::SetFixedFrameStep(0.125);
        auto controller = TwoStates(true);
        controller->layers[0].states[0].speed = c.stateSpeed;
        auto* animator = Make(controller);
        animator->SetSpeed(c.animatorSpeed);
        animator->SetUpdateMode(c.mode);
        Time::SetTimeScale(c.timeScale);
        Step(4);
        EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, c.expected);
        EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).speed, c.stateSpeed);
    }
}

TEST_F(AnimatorTest, DisabledAnimatorPausesAndResumes) {
    auto* animator = Make(TwoStates(true));
    Step(2);
    animator->SetEnabled(false);
    Step(3);
    // The three disabled frames are not caught up later: after enabling, one frame moves the time
    // from 0.25 to 0.375.
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);
    animator->SetEnabled(true);
    Step();
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.375f);
}

TEST_F(AnimatorTest, ReactivatedObjectRestartsAtEntryUnlessStateIsKept) {
    for (bool keep : {false, true}) {
        SCOPED_TRACE(keep ? "kept" : "restarted");
        Application::Shutdown();
        Application::SetFixedFrameStep(0.125);
        auto c = TwoStates();
        c->AddParameter("n", Type::Int);
        auto* animator = Make(c);
        animator->keepAnimatorStateOnDisable = keep;
        animator->SetInteger("n", 5);
        animator->Play("B", 0, 0.5f);
        // No frame runs between these calls and the checks, so the restart has to happen during
        // reactivation itself. It also puts parameters back to their defaults, here n to 0.
        root->SetActive(false);
        root->SetActive(true);
        EXPECT_EQ(State(animator), keep ? "B" : "A");
        EXPECT_EQ(animator->GetInteger("n"), keep ? 5 : 0);
    }
}

TEST_F(AnimatorTest, TracksWriteChildrenByPath) {
    auto c = std::make_shared<AnimatorController>();
    float alpha = -1.0f;
    Color tint{};
    auto& s = c->AddLayer("Base Layer").AddState("Show", 1.0f);
    // Paths are relative to the animator's object: an empty path is the object itself, and a slash
    // steps down to a grandchild.
    s.AddTrack(AnimationTrack::Position("Panel", {{0.0f, {0, 0, 0}}, {1.0f, {80, -40, 0}}}));
    s.AddTrack(AnimationTrack::Scale("Panel/Icon", {{0.0f, {0, 0, 1}}, {0.5f, {2, 2, 1}}}));
    s.AddTrack(AnimationTrack::AnchoredPosition("Label", {{0.0f, Vector2{10, 0}}, {1.0f, Vector2{10, 20}}}));
    s.AddTrack(AnimationTrack::Active("Panel/Icon", {{0.0f, false}, {0.5f, true}}));
    s.AddTrack(AnimationTrack::Rotation("", {{0.0f, {0, 0, 0}}, {1.0f, {0, 0, 90}}}));
    s.AddTrack(AnimationTrack::FloatProperty(
        "", "alpha", [&](GameObject&, float v) { alpha = v; }, AnimationCurve::Linear(0, 0, 1, 1)));
    s.AddTrack(AnimationTrack::ColorProperty("Missing", "color", [&](GameObject&, Color v) { tint = v; },
                                             {{0.0f, Color::red()}}));
    // The children are created after the animator, so paths must be resolved when tracks are
    // applied and not when the controller is set.
    auto* animator = Make(c);
    auto* panel = GameObject::Create("Panel", root->GetTransform());
    auto* icon = GameObject::Create("Icon", panel->GetTransform());
    auto* canvas = GameObject::CreateUI("Canvas");
    root->GetTransform()->SetParent(canvas->GetTransform(), false);
    auto* label = GameObject::CreateUI("Label", root->GetTransform());
    (void)animator;
    Step(2);
    // Two frames reach time 0.25, so x is 80 x 0.25 = 20. The icon's scale ends at 0.5 and is
    // therefore half way, at 1.
    EXPECT_EQ(panel->GetTransform()->LocalPosition(), (Vector3{20, -10, 0}));
    EXPECT_EQ(icon->GetTransform()->LocalScale(), (Vector3{1, 1, 1}));
    // Active keys are not blended: false holds until the key at 0.5 is reached.
    EXPECT_FALSE(icon->ActiveSelf());
    EXPECT_EQ(label->GetTransform()->AsRect()->AnchoredPosition(), (Vector2{10, 5}));
    EXPECT_EQ(alpha, 0.25f);
    EXPECT_NEAR(root->GetTransform()->LocalEulerAngles().z, 22.5f, 1e-3f);
    // No child is called Missing yet, so the track is skipped and its setter has not run.
    EXPECT_EQ(tint, Color{});
    Step(2);
    EXPECT_TRUE(icon->ActiveSelf());
    EXPECT_EQ(icon->GetTransform()->LocalScale(), (Vector3{2, 2, 1}));
    Step(10);
    EXPECT_EQ(panel->GetTransform()->LocalPosition(), (Vector3{80, -40, 0}));
    EXPECT_EQ(alpha, 1.0f);
    auto* missing = GameObject::Create("Missing", root->GetTransform());
    (void)missing;
    // The one-shot state is past its end but still writes its last values each frame, which is how
    // the new child receives its colour.
    Step();
    EXPECT_EQ(tint, Color::red()) << "a child created later is found";
}

TEST_F(AnimatorTest, LaterLayersOverrideEarlierOnesOnTheSameProperty) {
    auto c = std::make_shared<AnimatorController>();
    c->AddLayer("Base").AddState("A").AddTrack(AnimationTrack::Scale("", {{0.0f, {2, 2, 2}}}));
    auto& upper = c->AddLayer("Upper").AddState("U");
    upper.AddTrack(AnimationTrack::Scale("", {{0.0f, {3, 3, 3}}}));
    c->layers[0].states[0].AddTrack(AnimationTrack::Position("", {{0.0f, {1, 1, 1}}}));
    // Layers are applied in order, so Upper's scale of 3 replaces Base's 2. The position, which
    // Upper has no track for, keeps Base's value.
    Make(c);
    Step();
    EXPECT_EQ(root->GetTransform()->LocalScale(), (Vector3{3, 3, 3}));
    EXPECT_EQ(root->GetTransform()->LocalPosition(), (Vector3{1, 1, 1}));
}

TEST_F(AnimatorTest, EndEventsAddedAtRunTimeFireAtTheEndOfEveryState) {
    auto c = TwoStates();
    c->layers[0].states[0].AddEvent(1.0f, "Authored").AddTransition("B").ExitTime(1.0f);
    c->layers[0].AddState("L", 0.5f, true);
    c->layers[0].states[1].AddTransition("L").ExitTime(1.0f);
    auto* animator = Make(c);
    animator->AddEndEventToAllStates("AnimationEnd");
    // The second call must not add a duplicate; the journal expects a single AnimationEnd at each
    // end.
    animator->AddEndEventToAllStates("AnimationEnd");
    Listen(animator, "Authored");
    Listen(animator, "AnimationEnd");
    Step(24);
    // Events at the same time fire in the order they were added, so Authored precedes
    // AnimationEnd. A ends in frame 8 and B in frame 16. L lasts 0.5 s, so it ends every four
    // frames, at 20 and 24.
    EXPECT_EQ(journal, (Strings{"8:Authored[A]", "8:AnimationEnd[A]", "16:AnimationEnd[B]",
                                "20:AnimationEnd[L]", "24:AnimationEnd[L]"}));
}

TEST_F(AnimatorTest, HandlersGoWithTheirOwnerOrToken) {
    auto c = std::make_shared<AnimatorController>();
    // Event times are normalised: 0.5 of a 0.25 s state is 0.125 s, so E fires in frames 1, 3 and
    // 5.
    c->AddLayer("Base").AddState("A", 0.25f, true).AddEvent(0.5f, "E");
    auto* animator = Make(c);
    auto* owner = GameObject::Create("owner");
    Strings calls;
    // The third argument ties the handler to an object; destroying that object silences the
    // handler without a call to RemoveEventHandler.
    animator->AddEventHandler(
        "E", [&] { calls.push_back("owned"); }, ObjectRef<Object>(owner));
    int token = animator->AddEventHandler("E", [&] { calls.push_back("plain"); });
    Step();
    EXPECT_EQ(calls, (Strings{"owned", "plain"}));
    Object::DestroyImmediate(owner);
    Step(2);
    EXPECT_EQ(calls, (Strings{"owned", "plain", "plain"}));
    animator->RemoveEventHandler(token);
    // Frame 5 fires E with no handler left, which logs the message checked below.
    Step(2);
    EXPECT_EQ(calls.size(), 3u);
    EXPECT_TRUE(log.Contains("AnimationEvent 'E' on animator root has no receiver!"));
}

TEST_F(AnimatorTest, HandlerThatDestroysTheAnimatorStopsTheDispatch) {
    auto c = std::make_shared<AnimatorController>();
    c->AddLayer("Base").AddState("A", 1.0f).AddEvent(0.0f, "Kill").AddEvent(0.0f, "Later");
    c->layers[0].states[0].AddTrack(AnimationTrack::Position("", {{0.0f, {5, 5, 5}}}));
    auto* animator = Make(c);
    int later = 0;
    // The handler destroys the animator while it is still dispatching. After this it must neither
    // call Later, which is due at the same time, nor write the position track. The second frame
    // must run without it.
    animator->AddEventHandler("Kill", [this] { Object::DestroyImmediate(root); });
    animator->AddEventHandler("Later", [&] { ++later; });
    Step(2);
    EXPECT_EQ(later, 0);
    EXPECT_EQ(GameObject::Find("root"), nullptr);
}

TEST_F(AnimatorTest, InstantiatedCopyPlaysTheSameControllerFromItsEntry) {
    auto c = TwoStates();
    auto* animator = Make(c);
    animator->SetSpeed(2.0f);
    animator->Play("B");
    auto* copy = Instantiate(root);
    auto* copied = copy->GetComponent<Animator>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->RuntimeAnimatorController(), c);
    // The copy shares the controller and takes over the speed but not the playing state. It starts
    // in A, and one frame at speed 2 gives 0.25.
    EXPECT_EQ(State(copied), "A");
    Step();
    EXPECT_EQ(copied->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);
}

TEST_F(AnimatorTest, UITracksFadeAndTintWidgets) {
    auto c = std::make_shared<AnimatorController>();
    auto& s = c->AddLayer("Base").AddState("FadeIn", 1.0f);
    s.AddTrack(UITracks::CanvasGroupAlpha("", AnimationCurve::Linear(0, 0, 1, 1)));
    s.AddTrack(UITracks::GraphicAlpha("Icon", AnimationCurve::Linear(0, 1, 1, 0)));
    s.AddTrack(UITracks::GraphicColor("Back", {{0.0f, Color::black()}, {1.0f, Color::white()}}));
    s.AddTrack(UITracks::CanvasGroupAlpha("Plain", AnimationCurve::Linear(0, 0, 1, 1)));
    Make(c);
    auto* group = root->AddComponent<CanvasGroup>();
    auto* icon = GameObject::CreateUI("Icon", root->GetTransform())->AddComponent<Image>();
    // Red is set first to show that the alpha track leaves the other channels alone: at time 0.5
    // only alpha has changed, to 0.5.
    icon->SetColor({1, 0, 0, 1});
    auto* back = GameObject::CreateUI("Back", root->GetTransform())->AddComponent<Image>();
    // This object has no CanvasGroup, so its alpha track finds nothing to write to and must not
    // disturb the other tracks.
    GameObject::CreateUI("Plain", root->GetTransform());
    Step(4);
    EXPECT_EQ(group->alpha, 0.5f);
    EXPECT_EQ(icon->GetColor(), (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(back->GetColor(), (Color{0.5f, 0.5f, 0.5f, 1}));
}

TEST_F(AnimatorTest, AHandlerThatPausesKeepsTheRestOfTheFrameFromFiringLaterEvents) {
    struct Case {
        const char* name;
        std::function<void(Animator&)> pause;
        std::function<void(Animator&)> resume;
    };
    const Case cases[] = {
        {"speed 0", [](Animator& a) { a.SetSpeed(0.0f); }, [](Animator& a) { a.SetSpeed(1.0f); }},
        {"disabled", [](Animator& a) { a.SetEnabled(false); }, [](Animator& a) { a.SetEnabled(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto controller = std::make_shared<AnimatorController>();
        controller->AddLayer("Base Layer")
            .AddState("A", 1.0f, false)
            .AddEvent(0.25f, "Stop")
            .AddEvent(0.5f, "Next");
        auto* animator = Make(controller);
        Strings fired;
        animator->AddEventHandler("Stop", [&, animator] {
            fired.push_back("Stop");
            c.pause(*animator);
        });
        animator->AddEventHandler("Next", [&] { fired.push_back("Next"); });
        // One long step passes both events: only the first may fire.
        animator->Advance(0.75f);
        EXPECT_EQ(fired, (Strings{"Stop"}));
        // The time stops at the event that paused the animator, not at the 0.75 the step would
        // have reached.
        EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f, 1e-5f);
        c.resume(*animator);
        // This moves the time to 0.375, between the events, so Stop must not repeat and Next is
        // not yet due. The following call reaches 0.5 and fires Next.
        animator->Advance(0.125f);
        EXPECT_EQ(fired, (Strings{"Stop"}));
        animator->Advance(0.125f);
        EXPECT_EQ(fired, (Strings{"Stop", "Next"}));
        // The cases share one application here, so each removes its own root before the next Make.
        Object::DestroyImmediate(root);
    }
}
