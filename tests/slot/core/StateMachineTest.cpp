/*
 * Checks the order in which a state machine leaves and enters states, and that a paused machine
 * ignores changes. Each test state writes its entries and exits to a journal in the shared owner,
 * so a whole sequence can be compared as one list of strings.
 */
#include "slot/core/StateMachine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "slot/core/State.h"

namespace {

struct Owner {
    std::vector<std::string> journal;
};

class JournalState : public State<Owner> {
public:
    JournalState(Owner* owner, StateMachine<Owner>* machine, std::string name)
        : State(owner, machine), name_(std::move(name)) {}
    void EnterFrom(State* oldState) override {
        // The old state is null when Initialize enters the first state.
        stateObject->journal.push_back(name_ + " enter from " + (oldState ? oldState->ToString() : "none"));
        // Must stay last: the nested change runs this state's exit and the next state's entry
        // before it returns, so anything written after it would land out of order.
        if (passOnTo) stateMachine->ChangeState(passOnTo);
    }
    void ExitTo(State* newState) override {
        stateObject->journal.push_back(name_ + " exit to " + newState->ToString());
    }
    std::string ToString() const override { return name_; }
    State* passOnTo = nullptr;

private:
    std::string name_;
};

class StateMachineTest : public ::testing::Test {
protected:
    // The owner and machine come before the states that point to them, so they are built first and
    // destroyed last.
    Owner owner;
    StateMachine<Owner> machine;
    JournalState idle{&owner, &machine, "idle"};
    JournalState preSpin{&owner, &machine, "preSpin"};
    JournalState spin{&owner, &machine, "spin"};
};

TEST_F(StateMachineTest, EntryAndExitOrder) {
    machine.Initialize(&idle);
    EXPECT_EQ(machine.CurrentState(), &idle);
    machine.ChangeState(&spin);
    machine.ChangeState(&spin);  // to itself: exit, then enter from itself
    EXPECT_EQ(owner.journal,
              (std::vector<std::string>{"idle enter from none", "idle exit to spin", "spin enter from idle",
                                        "spin exit to spin", "spin enter from spin"}));
}

TEST_F(StateMachineTest, AStateMayChangeOnAsItsLastStep) {
    machine.Initialize(&idle);
    preSpin.passOnTo = &spin;
    machine.ChangeState(&preSpin);
    // Holds only if the outer ChangeState does not set the current state after EnterFrom returns;
    // otherwise preSpin would overwrite spin.
    EXPECT_EQ(machine.CurrentState(), &spin);
    EXPECT_EQ(owner.journal,
              (std::vector<std::string>{"idle enter from none", "idle exit to preSpin", "preSpin enter from idle",
                                        "preSpin exit to spin", "spin enter from preSpin"}));
}

TEST_F(StateMachineTest, PausedChangesAreDroppedWithOneLogLineEach) {
    machine.Initialize(&idle);
    // Drops the entry written by Initialize, so an empty journal proves that the paused change
    // called neither ExitTo nor EnterFrom.
    owner.journal.clear();
    engine::LogCapture log;
    machine.Pause();
    machine.ChangeState(&spin);
    EXPECT_EQ(machine.CurrentState(), &idle);
    EXPECT_TRUE(owner.journal.empty());
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_NE(log.Entries()[0].message.find("idle"), std::string::npos);
    EXPECT_NE(log.Entries()[0].message.find("spin"), std::string::npos);
    machine.Resume();
    EXPECT_EQ(machine.CurrentState(), &idle);  // the dropped change is not replayed
    machine.ChangeState(&spin);
    EXPECT_EQ(machine.CurrentState(), &spin);
}

}  // namespace
