#pragma once
// The slot machine's generic state machine: holds the current state and performs transitions.
// While paused every requested transition is dropped (one game-log line each), not queued.
#include <string>
#include <string_view>

#include "foundation/util/GameLog.h"
#include "slot/core/State.h"

template <class T>
class StateMachine {
public:
    static constexpr std::string_view kLogTag = "StateMachine";
    static constexpr std::string_view kPausedChange = "paused, dropped the change from";
    static constexpr std::string_view kPausedTo = "to";
    static constexpr std::string_view kNone = "none";
    static constexpr std::string_view kSeparator = " ";

    StateMachine() = default;
    StateMachine(const StateMachine&) = delete;
    StateMachine& operator=(const StateMachine&) = delete;

    // Enters the first state (with no previous state); no exit call, running or not.
    void Initialize(State<T>* startingState) {
        currentState_ = startingState;
        if (startingState) startingState->EnterFrom(nullptr);
    }

    // Exits the current state and enters newState, which becomes current before its EnterFrom
    // runs, so EnterFrom may itself change the state again.
    void ChangeState(State<T>* newState) {
        if (!isRunning) {
            GameLog::Log(kLogTag, std::string(kPausedChange) + std::string(kSeparator) + NameOf(currentState_) +
                                      std::string(kSeparator) + std::string(kPausedTo) + std::string(kSeparator) +
                                      NameOf(newState));
            return;
        }
        State<T>* oldState = currentState_;
        if (oldState) oldState->ExitTo(newState);
        currentState_ = newState;
        if (newState) newState->EnterFrom(oldState);
    }

    void Pause() { isRunning = false; }
    void Resume() { isRunning = true; }
    bool IsRunning() const { return isRunning; }

    // The active state; none before Initialize.
    State<T>* CurrentState() const { return currentState_; }

private:
    static std::string NameOf(const State<T>* state) { return state ? state->ToString() : std::string(kNone); }

    State<T>* currentState_ = nullptr;
    bool isRunning = true;
};
