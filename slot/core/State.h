#pragma once
// Base of the states of the slot machine's round flow. A state is a plain object owned by the
// machine's owner for the owner's whole life; the hooks are empty here.
#include <string>
#include <string_view>

template <class T>
class StateMachine;

template <class T>
class State {
public:
    static constexpr std::string_view kDefaultName = "State";

    State(T* stateObject, StateMachine<T>* stateMachine) : stateObject(stateObject), stateMachine(stateMachine) {}
    virtual ~State() = default;
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    // Never called by the machine or its owner; kept for states that want them.
    virtual void HandleInput() {}
    // The state becomes current; oldState is null when the machine starts.
    virtual void EnterFrom(State* /*oldState*/) {}
    virtual void PhysicsUpdate() {}
    // Called on the current state just before newState becomes current.
    virtual void ExitTo(State* /*newState*/) {}
    // Once per frame on the current state, from the owner.
    virtual void LogicUpdate() {}

    // Display name for log lines.
    virtual std::string ToString() const { return std::string(kDefaultName); }

    T* stateObject;
    StateMachine<T>* stateMachine;
    bool debug = false;
    State* subState = nullptr;  // the active inner state of a composite state
};
