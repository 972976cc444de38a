/*
 * Tests a hub that calls registered callbacks on every step and runs routines. Adding and removing
 * only queue a command; the next step applies the queue in order and then makes the calls, so a
 * test registers, steps once and compares the labels that were noted. Routines differ: they run at
 * once up to their first suspension and then go on frame by frame. Callbacks and routines write
 * into one list of the fixture, which has to be emptied between checks.
 */
#include "app/MainThreadDelegator.h"

#include <gtest/gtest.h>

#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/Routine.h"
#include "HeadlessApp.h"
#include "Time/Time.h"

using Zelvin::Game::MainThreadDelegator;
using Strings = std::vector<std::string>;

namespace {

class Hub : public TestSupport::HeadlessApp {
protected:
    void SetUp() override {
        HeadlessApp::SetUp();
        hub = MainThreadDelegator::Instance();
        Step();  // the hub starts
    }
    // A callback that notes `label` each time it runs.
    auto Note(std::string label) {
        // The callback keeps its own copy of the label but writes through this, so it must not run
        // after the fixture is gone.
        return [this, label = std::move(label)] { calls.push_back(label); };
    }
    Strings StepAndTake() {
        Step();
        return std::exchange(calls, {});
    }

    MainThreadDelegator* hub = nullptr;
    Strings calls;
};

}  // namespace

TEST_F(Hub, AddUpdateEventReturnsAGuidThatIsRegisteredOnlyFromTheNextStep) {
    // The pattern asks for lowercase hex with the marks of a random GUID: a 4 opening the third
    // group, and 8, 9, a or b opening the fourth.
    std::string id = hub->AddUpdateEvent(Note("a"));
    EXPECT_TRUE(std::regex_match(
        id, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")))
        << id;
    // The command is still queued, so the id is known to the caller but not yet to the hub. The
    // step below both applies it and makes the first call.
    EXPECT_FALSE(hub->ContainsIdentifier(id));
    EXPECT_TRUE(hub->UpdateEventIdentifiers().empty());
    EXPECT_EQ(StepAndTake(), (Strings{"a"}));
    EXPECT_TRUE(hub->ContainsIdentifier(id));
    EXPECT_EQ(hub->UpdateEventIdentifiers(), (Strings{id}));
    EXPECT_NE(hub->AddUpdateEvent(Note("b")), id);
}

TEST_F(Hub, QueuedCommandsApplyInTheOrderAskedAtTheStartOfTheNextStep) {
    enum class Op { Add, Remove };
    struct Command {
        Op op;
        std::string id;
        std::string label;
    };
    struct Case {
        const char* name;
        std::vector<Command> before;  // applied and stepped first
        std::vector<Command> commands;
        Strings expectedCalls;
        Strings expectedIds;
    };
    const Case cases[] = {
        {"two adds under one id combine, first first",
         {},
         {{Op::Add, "x", "first"}, {Op::Add, "x", "second"}},
         {"first", "second"},
         {"x"}},
        {"add under a registered id keeps the old callback first",
         {{Op::Add, "x", "old"}},
         {{Op::Add, "x", "new"}},
         {"old", "new"},
         {"x"}},
        {"one remove drops combined callbacks",
         {{Op::Add, "x", "a"}, {Op::Add, "x", "b"}},
         {{Op::Remove, "x", ""}},
         {},
         {}},
        {"add then remove in one frame leaves nothing",
         {},
         {{Op::Add, "x", "a"}, {Op::Remove, "x", ""}},
         {},
         {}},
        {"remove then add leaves only the new callback",
         {{Op::Add, "x", "old"}},
         {{Op::Remove, "x", ""}, {Op::Add, "x", "new"}},
         {"new"},
         {"x"}},
        {"removing an absent id changes nothing",
         {{Op::Add, "x", "a"}},
         {{Op::Remove, "y", ""}},
         {"a"},
         {"x"}},
        {"registration order is call order",
         {},
         {{Op::Add, "p", "p"}, {Op::Add, "q", "q"}, {Op::Add, "r", "r"}},
         {"p", "q", "r"},
         {"p", "q", "r"}},
        {"nothing queued, nothing registered", {}, {}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one hub, so ids left by the case before are removed first. The removals
        // are only queued, so the list does not change under the loop, and they apply ahead of
        // this case's own commands.
        for (const auto& id : hub->UpdateEventIdentifiers())
            hub->RemoveUpdateEvent(id);
        auto apply = [&](const std::vector<Command>& commands) {
            for (const auto& command : commands) {
                if (command.op == Op::Add) {
                    hub->AddUpdateEvent(command.id, Note(command.label));
                } else {
                    hub->RemoveUpdateEvent(command.id);
                }
            }
        };
        apply(c.before);
        // Applies the preparation and throws its calls away, so that the expected calls cover only
        // the step after the commands.
        StepAndTake();
        apply(c.commands);
        EXPECT_EQ(StepAndTake(), c.expectedCalls);
        EXPECT_EQ(hub->UpdateEventIdentifiers(), c.expectedIds);
    }
}

TEST_F(Hub, ChangesMadeByCallbacksTakeEffectFromTheNextStep) {
    // Declared first and captured by reference, because the id exists only once AddUpdateEvent has
    // returned; the callback reads it later, during the step.
    std::string self;
    self = hub->AddUpdateEvent([&] {
        calls.push_back("self");
        hub->RemoveUpdateEvent(self);
        hub->AddUpdateEvent("late", Note("late"));
        // Shows that a callback which removed itself still runs to its end.
        calls.push_back("self finished");
    });
    hub->AddUpdateEvent("other", Note("other"));
    EXPECT_EQ(StepAndTake(), (Strings{"self", "self finished", "other"}));
    // Now both queued changes have applied: "self" is gone, and "late" comes after "other" because
    // it was registered later.
    EXPECT_EQ(StepAndTake(), (Strings{"other", "late"}));
    EXPECT_FALSE(hub->ContainsIdentifier(self));
}

TEST_F(Hub, AThrowingCallbackIsReportedAndTheOthersStillRun) {
    hub->AddUpdateEvent("before", Note("before"));
    hub->AddUpdateEvent("bad", [&] {
        calls.push_back("bad");
        throw std::runtime_error("page callback failed");
    });
    // Shares the id of the throwing callback, to show that a throw does not cut off the callbacks
    // combined with it.
    hub->AddUpdateEvent("bad", Note("combined after bad"));
    hub->AddUpdateEvent("after", Note("after"));
    const Strings each = {"before", "bad", "combined after bad", "after"};
    EXPECT_EQ(StepAndTake(), each);
    EXPECT_TRUE(log.Contains("page callback failed"));
    EXPECT_EQ(StepAndTake(), each);
    // One report per step: a callback that throws stays registered and throws again on the second
    // step.
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 2);
}

namespace {

// Notes one entry at the start and one after each of n frames. The list is reached through a
// pointer and has to outlive the routine.
Engine::Routine Ticks(Strings* out, int n) {
    out->push_back("begin@" + std::to_string(Engine::Time::FrameCount()));
    for (int i = 0; i < n; ++i) {
        co_await Engine::NextFrame{};
        out->push_back("tick@" + std::to_string(Engine::Time::FrameCount()));
    }
}

}  // namespace

TEST_F(Hub, StartRoutineRunsToTheFirstSuspensionThenOncePerFrameEvenWhileTheHubIsInactive) {
    auto frame = std::to_string(Engine::Time::FrameCount());
    auto handle = hub->StartRoutine(Ticks(&calls, 2));
    EXPECT_EQ(calls, (Strings{"begin@" + frame}));
    EXPECT_TRUE(hub->IsRoutineRunning(handle));
    hub->GetGameObject()->SetActive(false);
    Step(2);
    // The start entry plus two ticks, although the hub's object was inactive for both frames.
    EXPECT_EQ(calls.size(), 3u);
    EXPECT_FALSE(hub->IsRoutineRunning(handle));

    calls.clear();
    handle = hub->StartRoutine(Ticks(&calls, 5));
    hub->StopRoutine(handle);
    Step(2);
    // Only the start entry, written inside StartRoutine; the five ticks were stopped before the
    // first one.
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(Hub, DelayMethodRunsAtOnceForNoWaitAndAfterScaledTimeOtherwise) {
    struct Case {
        float waitTime;
        float timeScale;
        int framesBefore;  // frames that pass without the action
    };
    // At scale 1 a wait of 0.5 s takes 30 frames of 1/60 s, so 29 pass without the action and it
    // runs in the next. At scale 0.5 each frame counts half, which gives 59 and then the 60th.
    const Case cases[] = {{0.0f, 1.0f, 0}, {-1.0f, 1.0f, 0}, {0.5f, 1.0f, 29}, {0.5f, 0.5f, 59}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.waitTime << " s at scale " << c.timeScale);
        Engine::Time::SetTimeScale(c.timeScale);
        Step();  // the frame's delta follows the scale
        bool done = false;
        (void)hub->StartRoutine(MainThreadDelegator::DelayMethod([&] { done = true; }, c.waitTime));
        // With a zero or negative wait the action has already run inside StartRoutine, so no step
        // is taken.
        if (c.framesBefore == 0) {
            EXPECT_TRUE(done);
            continue;
        }
        Step(c.framesBefore);
        EXPECT_FALSE(done);
        Step();
        EXPECT_TRUE(done);
    }
    // The scale is engine-wide and the last case left it at 0.5; this fixture has no tear-down of
    // its own that would put it back.
    Engine::Time::SetTimeScale(1.0f);
}
