#pragma once
// The states of the machine's round flow: idle, pre-spin, the composite spin state with its free,
// auto, manual-stop and normal sub-states, the win, loss and free-input win states, and the unused
// mini-game state. Each state attaches its button handlers while it is current.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Event.h"
#include "engine/Object.h"
#include "slot/core/SpinButtonBehavior.h"
#include "slot/core/StateMachine.h"

class SlotController;
class SlotControls;

// Base of the states with the five button handlers.
class SlotState : public State<SlotController> {
public:
    static constexpr std::string_view kSpinLabel = "SPIN";
    static constexpr std::string_view kManualStopLabel = SpinButtonBehavior::kManualStopModeText;
    static constexpr std::string_view kNoControls = "SlotState: no slot controls; input ignored in ";
    static constexpr std::string_view kNoSpinButton = "SlotState: no spin button; free look skipped in ";
    static constexpr std::string_view kEnterLog = "entered from";
    static constexpr std::string_view kExitLog = "exits to";
    static constexpr std::string_view kNoState = "none";

    SlotState(SlotController* slot, StateMachine<SlotController>* machine, std::string_view name);

    virtual void Spin_Click() {}
    virtual void LongPressSpin_Click() {}
    virtual void Spin_PointerDown() {}
    virtual void Spin_LongPointerDown() {}
    virtual void AutoSpin_Click() {}

    void ExitTo(State* newState) override;
    std::string ToString() const override { return name_; }

    // The controller's bet controls, taken at construction; the handle reads as absent once they
    // are destroyed.
    engine::Ref<SlotControls> controls;

protected:
    void Subscribe();
    void Unsubscribe() { subscriptions_.clear(); }
    void ChangeState(State<SlotController>* state) { stateMachine->ChangeState(state); }
    // The controls, or null with a warning on the game log.
    SlotControls* Controls() const;
    // The free spins left as the spin text, else the plain spin label.
    void ShowSpinTextByFreeSpins(SlotControls& ctrl);
    // With debug set: the state's name, what happens and the other state, on the engine log.
    void DebugLog(std::string_view what, const State* other) const;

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
    static constexpr std::string_view kName = "IddleState";
    static constexpr std::string_view kClickLog = "spin click";
    static constexpr std::string_view kAutoClickLog = "auto-spin click";
    IddleState(SlotController* s, StateMachine<SlotController>* m) : SlotState(s, m, kName) {}
    void EnterFrom(State* oldState) override;
    void Spin_Click() override;
    void LongPressSpin_Click() override;
    void AutoSpin_Click() override;
};

class PreSpinState : public SlotState {
public:
    static constexpr std::string_view kName = "PreSpinState";
    static constexpr std::string_view kSelectLinesMessage = "Select the lines to play";
    static constexpr std::string_view kNoGui = "PreSpinState: no GuiController; message skipped: ";
    static constexpr std::string_view kNoWinController = "PreSpinState: no WinController; nothing to clear";
    static constexpr std::string_view kNoRefillAdvert = "PreSpinState: no refill advert service; no advert for";
    static constexpr std::string_view kRefillPlacement = "refill_dice";
    static constexpr std::string_view kRefillMessageKey = "dice_refill";
    // Second and third parameter of the refill message: the mark around its count.
    static constexpr std::string_view kRefillMark = "\u2605";
    static constexpr std::string_view kRetryLog = "PreSpinState: refill retry";
    static constexpr std::string_view kRetrySkipped = "PreSpinState: refill retry skipped; the machine is busy in ";
    static constexpr int kRefillTokens = 10;
    static constexpr float kMessageTime = 1.5f;  // s
    static constexpr float kRetryDelay = 1.7f;   // s after the refill

    PreSpinState(SlotController* s, StateMachine<SlotController>* m) : SlotState(s, m, kName) {}
    void EnterFrom(State* oldState) override;
    // Result of the refill video: ten tokens at most, and an automatic retry in auto mode.
    void OnRefillVideoResult(bool watched);
    // The delayed spin after a refill in auto mode. Only an idle machine starts it: a round the
    // player started meanwhile is never doubled.
    void RetrySpin();

private:
    void RequestRefillVideo();
};

class NormalSpinState : public SlotState {
public:
    static constexpr std::string_view kName = "NormalSpinState";
    NormalSpinState(SlotController* s, StateMachine<SlotController>* m);
    void EnterFrom(State* oldState) override;
    // End of every round's evaluation, whichever spin sub-state started it.
    void OnEndWinCalc(bool win);

private:
    engine::EventSubscription endWinCalc_;
};

class AutoSpinState : public SlotState {
public:
    static constexpr std::string_view kName = "AutoSpinState";
    AutoSpinState(SlotController* s, StateMachine<SlotController>* m) : SlotState(s, m, kName) {}
    void EnterFrom(State* oldState) override;
    void Spin_Click() override;
    void LongPressSpin_Click() override { Spin_Click(); }
    void AutoSpin_Click() override { Spin_Click(); }
};

class FreeSpinState : public SlotState {
public:
    static constexpr std::string_view kName = "FreeSpinState";
    FreeSpinState(SlotController* s, StateMachine<SlotController>* m) : SlotState(s, m, kName) {}
    void EnterFrom(State* oldState) override;
    void Spin_Click() override;
    void LongPressSpin_Click() override { Spin_Click(); }
    void AutoSpin_Click() override { Spin_Click(); }
};

class ManualStopSpinState : public SlotState {
public:
    static constexpr std::string_view kName = "ManualStopSpinState";
    ManualStopSpinState(SlotController* s, StateMachine<SlotController>* m) : SlotState(s, m, kName) {}
    void EnterFrom(State* oldState) override;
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
    static constexpr std::string_view kName = "MiniGameState";
    using State::State;
    std::string ToString() const override { return std::string(kName); }
};

class WinState : public SlotState {
public:
    static constexpr std::string_view kName = "WinState";
    WinState(SlotController* s, StateMachine<SlotController>* m) : SlotState(s, m, kName) {}
    void EnterFrom(State* oldState) override;
    void WinShowComplete();
    void Spin_Click() override;
    void LongPressSpin_Click() override { Spin_Click(); }
    void AutoSpin_Click() override { Spin_Click(); }
};

// Shared click rules of the loss and free-input win states.
class AfterSpinState : public SlotState {
public:
    using SlotState::SlotState;
    void Spin_Click() override;
    void LongPressSpin_Click() override;
    void AutoSpin_Click() override;
    virtual void RefreshControls() = 0;

protected:
    // Continues with the next spin when the round says so and the machine is still here.
    void OnShowComplete(bool autoContinue);
};

class FreeInputWinState : public AfterSpinState {
public:
    static constexpr std::string_view kName = "FreeInputWinState";
    FreeInputWinState(SlotController* s, StateMachine<SlotController>* m) : AfterSpinState(s, m, kName) {}
    void EnterFrom(State* oldState) override;
    void RefreshControls() override;
    void FreeInputWinShowComplete(bool autoContinue) { OnShowComplete(autoContinue); }
};

class LooseState : public AfterSpinState {
public:
    static constexpr std::string_view kName = "LooseState";
    LooseState(SlotController* s, StateMachine<SlotController>* m) : AfterSpinState(s, m, kName) {}
    void EnterFrom(State* oldState) override;
    void RefreshControls() override;
    void LooseShowComplete(bool autoContinue) { OnShowComplete(autoContinue); }
};
