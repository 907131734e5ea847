#pragma once
// The states of the machine's round flow: idle, pre-spin, the composite spin state with its free,
// auto, manual-stop and normal sub-states, the win, loss and free-input win states, and the unused
// mini-game state. Each state attaches its button handlers while it is current.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Event.h"
#include "slot/core/StateMachine.h"

class SlotController;
class SlotControls;

// Base of the states with the five button handlers.
class SlotState : public State<SlotController> {
public:
    static constexpr std::string_view kSpinLabel = "SPIN";
    static constexpr std::string_view kManualStopLabel = "STOP";

    SlotState(SlotController* slot, StateMachine<SlotController>* machine, std::string_view name);

    virtual void Spin_Click() {}
    virtual void LongPressSpin_Click() {}
    virtual void Spin_PointerDown() {}
    virtual void Spin_LongPointerDown() {}
    virtual void AutoSpin_Click() {}

    std::string ToString() const override { return name_; }

    SlotControls* controls;

protected:
    void Subscribe();
    void Unsubscribe() { subscriptions_.clear(); }
    void ChangeState(State<SlotController>* state) { stateMachine->ChangeState(state); }
    // The free spins left as the spin text, else the plain spin label.
    void ShowSpinTextByFreeSpins();

private:
    std::string name_;
    std::vector<engine::EventSubscription> subscriptions_;
};

namespace SpinStates {
// Creates the seven states in the controller's order and sets the controller's state pointers.
std::vector<std::unique_ptr<State<SlotController>>> Create(SlotController* slot, StateMachine<SlotController>* machine);
}  // namespace SpinStates

class IddleState : public SlotState {
public:
    static constexpr std::string_view kClickLog = "spin click";
    static constexpr std::string_view kAutoClickLog = "auto-spin click";
    IddleState(SlotController* s, StateMachine<SlotController>* m) : SlotState(s, m, "IddleState") {}
    void EnterFrom(State* oldState) override;
    void ExitTo(State*) override { Unsubscribe(); }
    void Spin_Click() override;
    void LongPressSpin_Click() override;
    void AutoSpin_Click() override;
};

class PreSpinState : public SlotState {
public:
    static constexpr std::string_view kSelectLinesMessage = "Select the lines to play";
    static constexpr std::string_view kNoTokensLog = "PreSpinState: no spin token and no rewarded video; back to idle";
    static constexpr int kRefillTokens = 10;
    static constexpr float kRetryDelay = 1.7f;
    PreSpinState(SlotController* s, StateMachine<SlotController>* m) : SlotState(s, m, "PreSpinState") {}
    void EnterFrom(State* oldState) override;
    void ExitTo(State*) override { Unsubscribe(); }
    // Result of the refill video: ten tokens at most, and an automatic retry in auto mode.
    void OnRefillVideoResult(bool watched);
};

class NormalSpinState : public SlotState {
public:
    NormalSpinState(SlotController* s, StateMachine<SlotController>* m);
    void EnterFrom(State* oldState) override;
    void ExitTo(State*) override { Unsubscribe(); }

private:
    engine::EventSubscription endWinCalc_;
};

class AutoSpinState : public SlotState {
public:
    AutoSpinState(SlotController* s, StateMachine<SlotController>* m) : SlotState(s, m, "AutoSpinState") {}
    void EnterFrom(State* oldState) override;
    void ExitTo(State*) override { Unsubscribe(); }
    void Spin_Click() override;
    void LongPressSpin_Click() override { Spin_Click(); }
    void AutoSpin_Click() override { Spin_Click(); }
};

class FreeSpinState : public SlotState {
public:
    FreeSpinState(SlotController* s, StateMachine<SlotController>* m) : SlotState(s, m, "FreeSpinState") {}
    void EnterFrom(State* oldState) override;
    void ExitTo(State*) override { Unsubscribe(); }
    void Spin_Click() override;
    void LongPressSpin_Click() override { Spin_Click(); }
    void AutoSpin_Click() override { Spin_Click(); }
};

class ManualStopSpinState : public SlotState {
public:
    ManualStopSpinState(SlotController* s, StateMachine<SlotController>* m) : SlotState(s, m, "ManualStopSpinState") {}
    void EnterFrom(State* oldState) override;
    void ExitTo(State*) override { Unsubscribe(); }
    void Spin_Click() override;
    void LongPressSpin_Click() override { Spin_Click(); }
};

class SpinState : public State<SlotController> {
public:
    static constexpr std::string_view kName = "SpinState";
    SpinState(SlotController* s, StateMachine<SlotController>* m);
    void EnterFrom(State* oldState) override;
    void ExitTo(State* newState) override;
    std::string ToString() const override { return subState ? subState->ToString() : std::string(kName); }

    NormalSpinState normalSpinState;
    FreeSpinState freeSpinState;
    AutoSpinState autoSpinState;
    ManualStopSpinState manualStopSpinState;
};

class MiniGameState : public State<SlotController> {
public:
    using State::State;
};

class WinState : public SlotState {
public:
    WinState(SlotController* s, StateMachine<SlotController>* m) : SlotState(s, m, "WinState") {}
    void EnterFrom(State* oldState) override;
    void ExitTo(State*) override { Unsubscribe(); }
    void Spin_Click() override;
    void LongPressSpin_Click() override { Spin_Click(); }
    void AutoSpin_Click() override { Spin_Click(); }
};

// Shared click rules of the loss and free-input win states.
class AfterSpinState : public SlotState {
public:
    using SlotState::SlotState;
    void ExitTo(State*) override { Unsubscribe(); }
    void Spin_Click() override;
    void LongPressSpin_Click() override;
    void AutoSpin_Click() override;
    virtual void RefreshControls() = 0;

protected:
    void OnShowComplete(bool autoContinue);
};

class FreeInputWinState : public AfterSpinState {
public:
    FreeInputWinState(SlotController* s, StateMachine<SlotController>* m) : AfterSpinState(s, m, "FreeInputWinState") {}
    void EnterFrom(State* oldState) override;
    void RefreshControls() override;
};

class LooseState : public AfterSpinState {
public:
    LooseState(SlotController* s, StateMachine<SlotController>* m) : AfterSpinState(s, m, "LooseState") {}
    void EnterFrom(State* oldState) override;
    void RefreshControls() override;
};
