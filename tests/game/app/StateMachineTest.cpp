/*
 * Checks a machine that maps enum values to update, enter and exit actions, by logging the order
 * in which those actions run. Journal makes states that log under their own name; the tests call
 * ChangeState and Update and compare the whole log. Two tests call back into the machine from
 * inside its own actions, through a self pointer that is set after construction.
 */
#include "app/StateMachine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Zelvin::Util::StateFunction;
using Zelvin::Util::StateMachine;
using Strings = std::vector<std::string>;

namespace {

// None is what Current() gives while no state is active. Done is left out of some tables, where it
// plays the state the machine does not know.
enum class Phase { None = 0, Idle = 1, Run = 2, Done = 3 };

// The callbacks keep a pointer to this object, so it must stay in place and outlive the machine
// that holds them.
struct Journal {
    Strings lines;
    StateFunction For(const std::string& name) {
        // StateFunction takes update, enter, exit in that order, which is not the order in which
        // they run.
        return StateFunction([this, name] { lines.push_back(name + ".update"); },
                             [this, name] { lines.push_back(name + ".enter"); },
                             [this, name] { lines.push_back(name + ".exit"); });
    }
    Strings Take() { return std::exchange(lines, {}); }
};

}  // namespace

TEST(StateMachine, ChangesRunExitThenEnterAndIgnoreUnknownStates) {
    struct Case {
        const char* name;
        Phase defaultState;
        std::vector<Phase> changes;
        Strings expected;  // from construction on, one Update after each change
        Phase current;
    };
    const Case cases[] = {
        {"default entered at construction", Phase::Idle, {}, {"idle.enter", "idle.update"}, Phase::Idle},
        {"missing default: nothing current", Phase::Done, {}, {}, Phase::None},
        {"missing default, then a known state enters only",
         Phase::Done,
         {Phase::Run},
         {"run.enter", "run.update"},
         Phase::Run},
        {"change to the current state exits and enters it",
         Phase::Idle,
         {Phase::Idle},
         {"idle.enter", "idle.update", "idle.exit", "idle.enter", "idle.update"},
         Phase::Idle},
        {"unknown state is ignored",
         Phase::Idle,
         {Phase::Done},
         {"idle.enter", "idle.update", "idle.update"},
         Phase::Idle},
        {"ordinary change",
         Phase::Idle,
         {Phase::Run},
         {"idle.enter", "idle.update", "idle.exit", "run.enter", "run.update"},
         Phase::Run},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared before the machine and so destroyed after it, since the machine's actions write
        // into it.
        Journal j;
        StateMachine<Phase> machine({{Phase::Idle, j.For("idle")}, {Phase::Run, j.For("run")}},
                                    c.defaultState);
        // Updates once before any change, so each log opens with the default state's enter and
        // update, or stays empty if the default is missing.
        machine.Update();
        for (Phase p : c.changes) {
            // Changing to the current state is a full change: idle.exit and then idle.enter run
            // again. An unknown state runs neither, and the update after it still goes to the old
            // state.
            machine.ChangeState(p);
            machine.Update();
        }
        EXPECT_EQ(j.Take(), c.expected);
        EXPECT_EQ(machine.Current(), c.current);
    }
}

TEST(StateMachine, AChangeFromAnEnterActionRunsCompletelyAndWins) {
    Strings lines;
    // Still null while the constructor runs the default state's enter action, so that action must
    // not use it.
    StateMachine<Phase>* self = nullptr;
    StateMachine<Phase> machine(
        {
            {Phase::Idle,
             StateFunction(
                 {}, [&] { lines.push_back("idle.enter"); }, [&] { lines.push_back("idle.exit"); })},
            {Phase::Run, StateFunction(
                             {},
                             [&] {
                                 lines.push_back("run.enter");
                                 // The nested change finishes before this call returns, so
                                 // run.exit and done.enter are logged ahead of "run.enter end".
                                 // The outer change must not set the current state after its enter
                                 // action, or Run would replace Done.
                                 self->ChangeState(Phase::Done);
                                 lines.push_back("run.enter end");
                             },
                             [&] { lines.push_back("run.exit"); })},
            {Phase::Done,
             StateFunction([&] { lines.push_back("done.update"); }, [&] { lines.push_back("done.enter"); })},
        },
        Phase::Idle);
    self = &machine;
    machine.ChangeState(Phase::Run);
    machine.Update();
    EXPECT_EQ(lines, (Strings{"idle.enter", "idle.exit", "run.enter", "run.exit", "done.enter",
                              "run.enter end", "done.update"}));
    EXPECT_EQ(machine.Current(), Phase::Done);
}

TEST(StateMachine, AddKeepsAPresentStateAndRemoveLeavesTheCurrentOneRunning) {
    Journal j;
    StateMachine<Phase> machine({{Phase::Idle, j.For("idle")}}, Phase::Idle);
    // Idle is already in the table, so these functions are dropped; the log at the end has no
    // "replacement" line.
    machine.AddState(Phase::Idle, j.For("replacement"));
    machine.AddState(Phase::Run, j.For("run"));
    EXPECT_EQ(machine.Count(), 2);
    machine.RemoveState(Phase::Done);
    EXPECT_EQ(machine.Count(), 2);

    // Takes Idle out of the table but not out of use: the next Update and the later exit still run
    // its functions.
    machine.RemoveState(Phase::Idle);
    EXPECT_FALSE(machine.IsExistState(Phase::Idle));
    EXPECT_EQ(machine.Count(), 1);
    machine.Update();
    machine.ChangeState(Phase::Idle);  // no longer in the table
    machine.ChangeState(Phase::Run);
    EXPECT_EQ(j.Take(), (Strings{"idle.enter", "idle.update", "idle.exit", "run.enter"}));
}

TEST(StateMachine, AStateMayRemoveItselfFromItsOwnUpdate) {
    Strings lines;
    StateMachine<Phase>* self = nullptr;
    StateMachine<Phase> machine({{Phase::Idle, StateFunction([&] {
                                      // The action removes the very entry it came from and then
                                      // goes on using its captures. The machine must therefore
                                      // keep the running function alive apart from the table.
                                      self->RemoveState(Phase::Idle);
                                      self->AddState(Phase::Idle, StateFunction());
                                      lines.push_back("still running");
                                  })}},
                                Phase::Idle);
    self = &machine;
    machine.Update();
    machine.Update();
    // The second Update runs the old function again: the empty state added under the same key
    // takes no effect without a ChangeState.
    EXPECT_EQ(lines, (Strings{"still running", "still running"}));
}
