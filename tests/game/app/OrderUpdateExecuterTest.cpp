/*
 * Runs the executer through whole frames and checks in which order requests start, step and end.
 * Make builds numbered requests whose callbacks write to log_ and read keep, so a test ends
 * request n by clearing keep[n]; StepAndTake then advances the app one frame and hands back what
 * was logged. The expected logs rest on one pass that steps running requests from last to first
 * and then starts waiting ones up to maxUpdate, so a request is normally first stepped in the
 * frame after its start.
 */
#include "app/OrderUpdateExecuter.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "HeadlessApp.h"
#include "app/MainThreadDelegator.h"

using Zelvin::Util::OrderUpdateExecuter;
using Zelvin::Util::OrderUpdateRequest;
using Strings = std::vector<std::string>;

namespace {

class Runner : public TestSupport::HeadlessApp {
protected:
    void SetUp() override {
        HeadlessApp::SetUp();
        runner = std::make_unique<OrderUpdateExecuter>();
    }
    // Undoes SetUp in reverse order, so the runner is destroyed while the app it registered with
    // is still up.
    void TearDown() override {
        runner.reset();
        HeadlessApp::TearDown();
    }

    // Request `n`: notes "enter n" when it starts and "step n" each step; runs while keep[n].
    OrderUpdateRequest Make(int n, std::int32_t priority = 0) {
        // Grows keep to reach index n but leaves present entries alone, so making a later request
        // does not revive one already ended. Make(3) on an empty keep gives four entries, all
        // true. n is used as an index and must not be negative.
        if (keep.size() <= static_cast<std::size_t>(n)) keep.resize(static_cast<std::size_t>(n) + 1, true);
        OrderUpdateRequest request;
        request.priority = priority;
        request.param = n;
        request.enterAction = [this](const std::any& p) { log_.push_back("enter " + Id(p)); };
        // Looks up keep when the step runs, not when the request is made, so a test can end a
        // request between two frames. The line is logged first, so the step that ends a request
        // still shows.
        request.action = [this](const std::any& p) {
            log_.push_back("step " + Id(p));
            return static_cast<bool>(keep[static_cast<std::size_t>(std::any_cast<int>(p))]);
        };
        return request;
    }
    // The param must hold exactly an int: any_cast throws std::bad_any_cast for any other type.
    static std::string Id(const std::any& p) { return std::to_string(std::any_cast<int>(p)); }
    Strings StepAndTake() {
        Step();
        // Empties log_ while returning it, so the next call reports only what came after this one.
        return std::exchange(log_, {});
    }

    std::unique_ptr<OrderUpdateExecuter> runner;
    std::vector<char> keep;
    Strings log_;
};

}  // namespace

TEST_F(Runner, StartsUpToTheLimitThenStepsLastToFirstAndRefillsAsRequestsEnd) {
    for (int i = 0; i < 7; ++i)
        runner->AddRequest(Make(i));
    // Seven requests meet a default limit of five: 0 to 4 start, 5 and 6 wait, and none is stepped
    // in the frame it starts.
    EXPECT_EQ(StepAndTake(), (Strings{"enter 0", "enter 1", "enter 2", "enter 3", "enter 4"}));
    EXPECT_EQ(StepAndTake(), (Strings{"step 4", "step 3", "step 2", "step 1", "step 0"}));
    keep[1] = keep[3] = false;
    // Starting comes after stepping, so the places that 3 and 1 free are filled within the same
    // pass.
    EXPECT_EQ(StepAndTake(),
              (Strings{"step 4", "step 3", "step 2", "step 1", "step 0", "enter 5", "enter 6"}));
    // Ending 1 and 3 keeps the order of the rest, and new ones join at the back: 0, 2, 4, 5, 6,
    // walked from the end.
    EXPECT_EQ(StepAndTake(), (Strings{"step 6", "step 5", "step 4", "step 2", "step 0"}));
    EXPECT_EQ(runner->UpdatingCount(), 5u);
    EXPECT_EQ(runner->WaitingCount(), 0u);
}

TEST_F(Runner, LimitAndStopFlagHoldBackWaitingRequests) {
    // maxUpdate 0: nothing ever starts.
    runner->maxUpdate = 0;
    for (int i = 0; i < 3; ++i)
        runner->AddRequest(Make(i));
    Step(3);
    EXPECT_EQ(runner->UpdatingCount(), 0u);
    EXPECT_TRUE(log_.empty());

    // Lowered below the number running: nothing starts until fewer than the limit run.
    runner->maxUpdate = 5;
    StepAndTake();  // 0, 1, 2 start
    runner->maxUpdate = 2;
    runner->AddRequest(Make(3));
    // Three run against a limit of two. Lowering the limit ends none of them; it only keeps 3
    // waiting.
    EXPECT_EQ(StepAndTake(), (Strings{"step 2", "step 1", "step 0"}));
    keep[0] = false;
    EXPECT_EQ(StepAndTake(), (Strings{"step 2", "step 1", "step 0"}));  // 2 run: no room
    keep[1] = false;
    // 1 ends during this pass, which leaves 2 alone under the limit, so 3 starts at once.
    EXPECT_EQ(StepAndTake(), (Strings{"step 2", "step 1", "enter 3"}));

    // Stopped: running requests are stepped to their end, waiting ones wait.
    runner->isStopUpdateRequest = true;
    runner->AddRequest(Make(4));
    keep[2] = false;
    // 2 ends and frees a place, yet 4 does not start: here the flag holds it back, not the limit.
    EXPECT_EQ(StepAndTake(), (Strings{"step 3", "step 2"}));
    EXPECT_EQ(StepAndTake(), (Strings{"step 3"}));
    runner->isStopUpdateRequest = false;
    EXPECT_EQ(StepAndTake(), (Strings{"step 3", "enter 4"}));
}

TEST_F(Runner, OnlyANonZeroPriorityReordersTheWaitingQueue) {
    struct Case {
        const char* name;
        std::vector<std::int32_t> priorities;  // added in this order as requests 0, 1, ...
        std::vector<int> expectedFirst;        // the start order, where it is fixed
    };
    // A lower value starts first, but only adding a non-zero priority sorts the queue. With 3, 1,
    // 0 the sort at 1 gives requests 1, 0, and the zero is then appended as 2. The first case
    // fixes one place only, since its two zeros tie in the sort.
    const Case cases[] = {
        {"-100 goes before waiting zeros", {0, 0, -100}, {2}},
        {"a zero waits behind a waiting 5", {5, 0}, {0, 1}},
        {"a zero goes to the end without a sort", {3, 1, 0}, {1, 0, 2}},
        {"extreme priorities sort without overflow", {INT_MAX, INT_MIN, 0, 1}, {1, 2, 3, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        runner = std::make_unique<OrderUpdateExecuter>();
        // Higher than any case needs, so all requests start in one pass and the log shows the
        // queue order.
        runner->maxUpdate = 10;
        for (std::size_t i = 0; i < c.priorities.size(); ++i)
            runner->AddRequest(Make(static_cast<int>(i), c.priorities[i]));
        Strings started = StepAndTake();
        ASSERT_EQ(started.size(), c.priorities.size());
        for (std::size_t i = 0; i < c.expectedFirst.size(); ++i)
            EXPECT_EQ(started[i], "enter " + std::to_string(c.expectedFirst[i]));
        StepAndTake();  // the replaced runner's registration goes
    }
}

TEST_F(Runner, RequestsWithoutAStepOrEndingAtOnceGoInTheStepAfterTheyStarted) {
    OrderUpdateRequest noAction = Make(0);
    noAction.action = nullptr;
    runner->AddRequest(std::move(noAction));
    runner->AddRequest(Make(1));
    keep[1] = false;
    EXPECT_EQ(StepAndTake(), (Strings{"enter 0", "enter 1"}));
    // A request without an action still takes a place until the next pass, which drops it without
    // logging a step.
    EXPECT_EQ(runner->UpdatingCount(), 2u);
    EXPECT_EQ(StepAndTake(), (Strings{"step 1"}));
    EXPECT_EQ(runner->UpdatingCount(), 0u);
}

TEST_F(Runner, AnEnterThatEndsItsRequestAtOnceDoesNotFreeItsPlaceInTheSamePass) {
    runner->maxUpdate = 1;
    OrderUpdateRequest offline = Make(0);
    offline.enterAction = [this](const std::any&) {
        log_.push_back("enter 0");
        keep[0] = false;
        runner->ExecuteUpdate();  // as an owner does when it cannot connect
    };
    runner->AddRequest(std::move(offline));
    runner->AddRequest(Make(1));
    // The nested pass steps request 0 and ends it while the outer pass is still starting requests.
    // Nothing runs then, but the outer pass has used its one place, so 1 waits for the next frame.
    EXPECT_EQ(StepAndTake(), (Strings{"enter 0", "step 0"}));
    EXPECT_EQ(runner->UpdatingCount(), 0u);
    EXPECT_EQ(StepAndTake(), (Strings{"enter 1"}));
}

TEST_F(Runner, AStartThatThrowsEndsItsRequestAndFreesItsPlace) {
    runner->maxUpdate = 2;
    for (int n = 0; n < 2; ++n) {
        OrderUpdateRequest failing = Make(n);
        failing.enterAction = [this](const std::any& p) {
            log_.push_back("enter " + Id(p));
            throw std::runtime_error("start failed");
        };
        runner->AddRequest(std::move(failing));
    }
    runner->AddRequest(Make(2));
    runner->AddRequest(Make(3));
    // Both failing starts are contained; neither is ever stepped nor keeps its place.
    EXPECT_EQ(StepAndTake(), (Strings{"enter 0", "enter 1"}));
    // Each failed start used up one of the two places for this pass, which is why 2 and 3 start a
    // frame later although nothing is running.
    EXPECT_EQ(runner->UpdatingCount(), 0u);
    EXPECT_EQ(StepAndTake(), (Strings{"enter 2", "enter 3"}));
    EXPECT_EQ(StepAndTake(), (Strings{"step 3", "step 2"}));
}

TEST_F(Runner, ClearAllDropsEverythingWithoutCallingIt) {
    for (int i = 0; i < 3; ++i)
        runner->AddRequest(Make(i));
    // Set before the first frame, so 0 and 1 run while 2 waits and ClearAll has both kinds to
    // drop.
    runner->maxUpdate = 2;
    StepAndTake();
    runner->ClearAll();
    EXPECT_EQ(runner->WaitingCount(), 0u);
    EXPECT_EQ(runner->UpdatingCount(), 0u);
    EXPECT_TRUE(StepAndTake().empty());
}

TEST_F(Runner, ARunnerDestroyedDuringTheHubPassIsNotSteppedAndLeavesTheHub) {
    auto second = std::make_unique<OrderUpdateExecuter>();
    // Copied now, because the hub is asked about this id after second is gone.
    std::string secondId = second->Identifier();
    OrderUpdateRequest killer = Make(0);
    killer.action = [&](const std::any&) {
        second.reset();
        return false;
    };
    runner->AddRequest(std::move(killer));
    // This request logs its steps, so a step on the destroyed runner would show up as "step 1".
    // The killer's own action logs nothing.
    OrderUpdateRequest victim = Make(1);
    second->AddRequest(std::move(victim));
    StepAndTake();  // both start
    auto* hub = Zelvin::Game::MainThreadDelegator::Instance();
    EXPECT_TRUE(hub->ContainsIdentifier(secondId));
    EXPECT_TRUE(StepAndTake().empty());  // the killer runs first; the victim's runner is gone
    Step();
    // Removal is checked one frame after the runner died, not within the pass that destroyed it.
    EXPECT_FALSE(hub->ContainsIdentifier(secondId));
    EXPECT_TRUE(hub->ContainsIdentifier(runner->Identifier()));
}
