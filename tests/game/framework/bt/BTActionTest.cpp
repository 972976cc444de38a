/*
 * Ticks behaviour tree actions by hand and checks what each Update answers, which hooks ran in
 * which order, and what state is left. ScriptLeaf is the probe: it answers its ticks from a list
 * and writes its hooks into a journal that all leaves of one tree share. The tables give the
 * answers of the leaves and the expected result of each tick, first for a single leaf, then for
 * sequences and parallels built from leaves. The last tests cover restarting a nested tree, access
 * to children and contexts by type, and the counter behind the hash codes.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "framework/bt/BTAction.h"
#include "framework/bt/BTActionLeaf.h"
#include "framework/bt/BTActionParallel.h"
#include "framework/bt/BTActionSequence.h"
#include "framework/bt/BTRunningStatus.h"

using Strings = std::vector<std::string>;
constexpr std::int32_t READY = BTRunningStatus::READY;
constexpr std::int32_t EXECUTING = BTRunningStatus::EXECUTING;
// The journal holds statuses as numbers, so the expected "exit 2" entries hold only while FINISHED
// is 2.
constexpr std::int32_t FINISHED = BTRunningStatus::FINISHED;

namespace {

// A leaf that notes its hooks and answers `answers` from OnExecute, one per tick (the last repeats).
class ScriptLeaf : public BTActionLeaf {
public:
    // A context type of its own, so that reading it back by type can be told apart from asking for
    // another action's context.
    struct Context : BTActionLeafContext {
        std::string row;
    };
    // The journal is not owned and must outlive the leaf; the tests declare it before the leaf or
    // tree that writes to it.
    ScriptLeaf(std::string name, Strings* journal, std::vector<std::int32_t> answers, bool evaluates = true)
        : BTActionLeaf(std::make_shared<Context>()),
          _name(std::move(name)),
          _journal(journal),
          _answers(std::move(answers)),
          _evaluates(evaluates) {}

    // Fixed for the life of the leaf. With false a parent or the leaf's own Update must not reach
    // the hooks.
    bool Evaluate() override { return _evaluates; }
    void OnEnter() override { Note("enter"); }
    std::int32_t OnExecute() override {
        Note("execute");
        // The index stops at the last answer: {EXECUTING, FINISHED} is read at 0, 1, 1 and so on.
        // The list needs at least one answer, because size() - 1 wraps on an empty one. The count
        // is not put back when the leaf starts again, so a restarted leaf goes on from where it
        // was in the list.
        std::size_t i = std::min(_ticks++, _answers.size() - 1);
        return _answers[i];
    }
    // Notes the status that the hook is given, which need not be the one OnExecute answered: a
    // leaf that answers -1 is noted as "exit 2".
    void OnExit(std::int32_t runningStatus) override { Note("exit " + std::to_string(runningStatus)); }

private:
    void Note(const std::string& what) { _journal->push_back(_name + " " + what); }
    std::string _name;
    Strings* _journal;
    std::vector<std::int32_t> _answers;
    bool _evaluates;
    std::size_t _ticks = 0;
};

std::unique_ptr<ScriptLeaf> Leaf(std::string name, Strings* journal, std::vector<std::int32_t> answers,
                                 bool evaluates = true) {
    return std::make_unique<ScriptLeaf>(std::move(name), journal, std::move(answers), evaluates);
}

}  // namespace

TEST(BTRunningStatus, ClassifiesStatuses) {
    struct Case {
        std::int32_t s;
        bool ok, error, finished, executing;
    };
    // Finished means FINISHED or a negative value, and executing is the opposite in each row. So
    // READY and the unknown 3 count as executing, while -1 is finished without being OK.
    const Case cases[] = {{READY, false, false, false, true},
                          {EXECUTING, false, false, false, true},
                          {FINISHED, true, false, true, false},
                          {-1, false, true, true, false},
                          {3, false, false, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.s);
        EXPECT_EQ(BTRunningStatus::IsOK(c.s), c.ok);
        EXPECT_EQ(BTRunningStatus::IsError(c.s), c.error);
        EXPECT_EQ(BTRunningStatus::IsFinished(c.s), c.finished);
        EXPECT_EQ(BTRunningStatus::IsExecuting(c.s), c.executing);
    }
}

TEST(BTActionLeaf, OneTickRunsTheHooksTheAnswerAllows) {
    struct Case {
        const char* name;
        bool evaluates;
        std::vector<std::int32_t> answers;
        std::vector<std::int32_t> ticks;  // what each Update answers
        Strings journal;
    };
    // An error does not travel upwards: the leaf answers -1, but Update gives FINISHED and the
    // exit hook gets 2. A tick after the end answers FINISHED again and runs no hook. The unknown
    // value 5 is stored as the status: the second tick answers 5 although the journal shows a
    // single execute, and the leaf neither runs on nor exits.
    const Case cases[] = {
        {"evaluates false: finished, no hooks", false, {FINISHED}, {FINISHED, FINISHED}, {}},
        {"finishes at once: enter, execute, exit in one tick",
         true,
         {FINISHED},
         {FINISHED, FINISHED},
         {"a enter", "a execute", "a exit 2"}},
        {"an error ends it like finished",
         true,
         {-1},
         {FINISHED, FINISHED},
         {"a enter", "a execute", "a exit 2"}},
        {"runs until it answers finished",
         true,
         {EXECUTING, EXECUTING, FINISHED},
         {EXECUTING, EXECUTING, FINISHED, FINISHED},
         {"a enter", "a execute", "a execute", "a execute", "a exit 2"}},
        {"an unknown running value is kept and then answered as is",
         true,
         {5},
         {5, 5},
         {"a enter", "a execute"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Strings journal;
        auto leaf = Leaf("a", &journal, c.answers, c.evaluates);
        std::vector<std::int32_t> got;
        // Ticks as often as the row has answers. Rows with one answer more than the leaf needs
        // show that an ended leaf stays quiet.
        for (std::size_t i = 0; i < c.ticks.size(); ++i)
            got.push_back(leaf->Update());
        EXPECT_EQ(got, c.ticks);
        EXPECT_EQ(journal, c.journal);
        EXPECT_EQ(leaf->IsFinished(), c.ticks.back() == FINISHED);
    }
}

TEST(BTActionLeaf, FinishWhileRunningExitsAtTheNextTickAndReadyStartsAgain) {
    Strings journal;
    auto leaf = Leaf("a", &journal, {EXECUTING});
    EXPECT_EQ(leaf->Update(), EXECUTING);
    // IsFinished is true at once, without a tick. The two Updates that follow both answer
    // FINISHED, yet the journal holds a single exit for them.
    leaf->Finish();
    EXPECT_TRUE(leaf->IsFinished());
    EXPECT_EQ(leaf->Update(), FINISHED);
    EXPECT_EQ(leaf->Update(), FINISHED);
    // Puts the status back to READY, so the next Update runs the enter hook once more before it
    // executes.
    leaf->Ready();
    EXPECT_EQ(leaf->status, READY);
    EXPECT_EQ(leaf->Update(), EXECUTING);
    EXPECT_EQ(journal, (Strings{"a enter", "a execute", "a exit 2", "a enter", "a execute"}));
}

TEST(BTActionSequence, RunsOneChildPerTick) {
    struct Case {
        const char* name;
        std::vector<std::vector<std::int32_t>> children;  // answers of each child
        std::vector<bool> evaluates;
        std::vector<std::int32_t> ticks;
        Strings journal;
        std::int32_t index;  // -1 after a run; a sequence that never entered keeps 0
    };
    // One Update works on one child, and the sequence answers EXECUTING until the last one has
    // ended, so three leaves that finish at once take three ticks. A skipped child still costs a
    // tick: with the middle one of three refusing, two leaves run but three Updates are needed.
    // The first child is different, since its refusal finishes the whole sequence and the second
    // child is not run even though it would start.
    const Case cases[] = {
        {"three leaves that finish at once",
         {{FINISHED}, {FINISHED}, {FINISHED}},
         {true, true, true},
         {EXECUTING, EXECUTING, FINISHED},
         {"0 enter", "0 execute", "0 exit 2", "1 enter", "1 execute", "1 exit 2", "2 enter", "2 execute",
          "2 exit 2"},
         -1},
        {"first child evaluates false: finished without running any",
         {{FINISHED}, {FINISHED}},
         {false, true},
         {FINISHED, FINISHED},
         {},
         0},
        {"no children: finished in the first tick", {}, {}, {FINISHED}, {}, 0},
        {"a running child holds the sequence",
         {{EXECUTING, FINISHED}, {FINISHED}},
         {true, true},
         {EXECUTING, EXECUTING, FINISHED},
         {"0 enter", "0 execute", "0 execute", "0 exit 2", "1 enter", "1 execute", "1 exit 2"},
         -1},
        {"a later child that evaluates false is skipped",
         {{FINISHED}, {FINISHED}, {FINISHED}},
         {true, false, true},
         {EXECUTING, EXECUTING, FINISHED},
         {"0 enter", "0 execute", "0 exit 2", "2 enter", "2 execute", "2 exit 2"},
         -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Strings journal;
        BTActionSequence sequence;
        for (std::size_t i = 0; i < c.children.size(); ++i)
            sequence.AddChild(Leaf(std::to_string(i), &journal, c.children[i], c.evaluates[i]));
        std::vector<std::int32_t> got;
        for (std::size_t i = 0; i < c.ticks.size(); ++i)
            got.push_back(sequence.Update());
        EXPECT_EQ(got, c.ticks);
        EXPECT_EQ(journal, c.journal);
        // Tells a sequence that ran to its end (-1) from one that finished without entering (0);
        // both answer FINISHED.
        EXPECT_EQ(sequence.currentSelectedIndex, c.index);
    }
}

TEST(BTActionParallel, EndsInTheTickItsSlowestStartedChildEnds) {
    struct Case {
        const char* name;
        std::vector<std::vector<std::int32_t>> children;
        std::vector<bool> evaluates;
        std::vector<std::int32_t> ticks;
        std::vector<int> executeCounts;
    };
    // The children that started are ticked in the same Update, and one that has ended is not
    // ticked again: a three-tick leaf beside an at-once leaf gives three ticks and the counts 3
    // and 1. A child that refused to start has the count 0 and does not hold the others up. An
    // error ends only its own child, so the parallel still waits for the other one and answers
    // FINISHED.
    const Case cases[] = {
        {"a three-tick leaf and an at-once leaf",
         {{EXECUTING, EXECUTING, FINISHED}, {FINISHED}},
         {true, true},
         {EXECUTING, EXECUTING, FINISHED},
         {3, 1}},
        {"a child that would not start is never ticked",
         {{EXECUTING, FINISHED}, {FINISHED}},
         {true, false},
         {EXECUTING, FINISHED},
         {2, 0}},
        {"no child may start: finished without entering", {{FINISHED}}, {false}, {FINISHED}, {0}},
        {"an erroring child counts as finished",
         {{-1}, {EXECUTING, FINISHED}},
         {true, true},
         {EXECUTING, FINISHED},
         {1, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Strings journal;
        BTActionParallel parallel;
        for (std::size_t i = 0; i < c.children.size(); ++i)
            parallel.AddChild(Leaf(std::to_string(i), &journal, c.children[i], c.evaluates[i]));
        std::vector<std::int32_t> got;
        for (std::size_t i = 0; i < c.ticks.size(); ++i)
            got.push_back(parallel.Update());
        EXPECT_EQ(got, c.ticks);
        for (std::size_t i = 0; i < c.executeCounts.size(); ++i) {
            // Only the number of executes per child is compared, which leaves the order of the
            // hooks between children open.
            auto count = std::count(journal.begin(), journal.end(), std::to_string(i) + " execute");
            EXPECT_EQ(count, c.executeCounts[i]) << "child " << i;
        }
    }
}

TEST(BTActionSequence, AScriptOfParallelRowsPlaysRowByRowAndResetsNestedChildren) {
    Strings journal;
    BTActionSequence script;
    auto row0 = std::make_unique<BTActionParallel>();
    // AddChild answers the node it was called on, so both leaves become children of row0 and not
    // of each other.
    row0->AddChild(Leaf("msg0", &journal, {EXECUTING, FINISHED}))
        .AddChild(Leaf("face0", &journal, {FINISHED}));
    auto row1 = std::make_unique<BTActionParallel>();
    row1->AddChild(Leaf("msg1", &journal, {FINISHED}));
    // Expected ticks: row0 runs in the first and ends in the second, when msg0 has given its
    // second answer; row1 takes the third and the end leaf the fourth.
    script.AddChild(std::move(row0)).AddChild(std::move(row1)).AddChild(Leaf("end", &journal, {FINISHED}));

    std::vector<std::int32_t> got;
    // The bound of 10 ends the loop with a failed comparison if the script should never finish.
    while (got.size() < 10 && !script.IsFinished())
        got.push_back(script.Update());
    EXPECT_EQ(got, (std::vector<std::int32_t>{EXECUTING, EXECUTING, EXECUTING, FINISHED}));

    script.Ready();
    EXPECT_EQ(script.status, READY);
    for (int i = 0; i < script.GetChildCount(); ++i)
        EXPECT_EQ(script.GetChild<BTAction>(i)->status, READY) << i;
    // One level further down: Ready on the script has to reach the leaves inside the parallel, or
    // a replay would find them finished.
    EXPECT_EQ(script.GetChild<BTActionParallel>(0)->GetChild<BTAction>(0)->status, READY);
}

TEST(BTTreeNode, ChildrenRespectTheCapacityAndTypedAccess) {
    Strings journal;
    BTActionLeaf leaf;
    // A leaf has no room for children: the call still answers the leaf itself, so chaining works,
    // but the child is not kept and the count stays 0.
    BTTreeNode& same = leaf.AddChild(Leaf("x", &journal, {FINISHED}));
    EXPECT_EQ(&same, &leaf);
    EXPECT_EQ(leaf.GetChildCount(), 0);

    BTActionSequence sequence;
    auto first = Leaf("a", &journal, {FINISHED});
    // Taken before the move, because first is empty afterwards. The node keeps its address when
    // its ownership passes to the sequence.
    const BTTreeNode* firstRaw = first.get();
    sequence.AddChild(std::move(first)).AddChild(std::make_unique<BTActionParallel>());
    EXPECT_EQ(sequence.GetChild<ScriptLeaf>(0), firstRaw);
    // An index outside the children, above or below, answers null, while an existing child of
    // another type throws. Callers can thus tell the two apart.
    EXPECT_EQ(sequence.GetChild<BTAction>(5), nullptr);
    EXPECT_EQ(sequence.GetChild<BTAction>(-1), nullptr);
    EXPECT_THROW((void)sequence.GetChild<BTActionSequence>(1), std::bad_cast);

    EXPECT_NE(sequence.RemoveChild(firstRaw), nullptr);
    // The node is no longer a child, so a second removal finds nothing and answers null.
    EXPECT_EQ(sequence.RemoveChild(firstRaw), nullptr);
    EXPECT_EQ(sequence.GetChildCount(), 1);
    sequence.RemoveAllChild();
    EXPECT_EQ(sequence.GetChildCount(), 0);
}

TEST(BTAction, ContextsAreReadBackByTypeAndKeysWrapToZero) {
    Strings journal;
    auto leaf = Leaf("a", &journal, {FINISHED});
    // GetContext gives access to the stored object and not to a copy: the row written here is seen
    // by the next call.
    leaf->GetContext<ScriptLeaf::Context>()->row = "row 1";
    EXPECT_EQ(leaf->GetContext<ScriptLeaf::Context>()->row, "row 1");
    EXPECT_THROW((void)leaf->GetContext<BTActionSequence::BTActionSequenceContext>(), std::bad_cast);
    // An action built without a context answers null and does not throw, unlike one whose context
    // has another type.
    EXPECT_EQ(BTActionSequence().GetContext<BTActionContext>(), nullptr);

    // The counter is shared by all actions, so its value is kept and put back at the end of the
    // test.
    std::int32_t saved = BTAction::UniqueKeyCounter();
    BTAction::SetUniqueKeyCounter(INT_MAX - 1);
    // Each new action takes the next key. From INT_MAX - 1 the first gets INT_MAX, the second 0
    // and the third 1, so the count never overflows into negative numbers.
    EXPECT_EQ(BTActionLeaf().GetHashCode(), INT_MAX);
    EXPECT_EQ(BTActionLeaf().GetHashCode(), 0);
    EXPECT_EQ(BTActionLeaf().GetHashCode(), 1);
    BTAction::SetUniqueKeyCounter(saved);
}
