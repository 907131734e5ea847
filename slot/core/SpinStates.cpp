#include "slot/core/SpinStates.h"

#include <algorithm>

#include "engine/Log.h"
#include "foundation/GameLog.h"
#include "foundation/GameScheduler.h"
#include "foundation/LevelConfig.h"
#include "foundation/PlayerData.h"
#include "slot/core/AutoSpinButtonBehavior.h"
#include "slot/core/SlotController.h"
#include "slot/core/SlotControls.h"
#include "slot/core/SpinButtonBehavior.h"
#include "slot/core/WinController.h"
#include "slot/presentation/GuiController.h"

SlotState::SlotState(SlotController* slot, StateMachine<SlotController>* machine, std::string_view name)
    : State(slot, machine), controls(slot->controls.Get()), name_(name) {}

void SlotState::Subscribe() {
    subscriptions_.clear();
    if (!controls) return;
    if (SpinButtonBehavior* button = controls->SpinButton()) {
        subscriptions_.push_back(button->LongPressClickEvent.SubscribeScoped([this] { LongPressSpin_Click(); }));
        subscriptions_.push_back(button->ClickEvent.SubscribeScoped([this] { Spin_Click(); }));
        subscriptions_.push_back(button->PointerDownEvent.SubscribeScoped([this] { Spin_PointerDown(); }));
        subscriptions_.push_back(button->LongPointerDownEvent.SubscribeScoped([this] { Spin_LongPointerDown(); }));
    }
    if (AutoSpinButtonBehavior* autoButton = controls->AutoSpinButton())
        subscriptions_.push_back(autoButton->ClickEvent.SubscribeScoped([this] { AutoSpin_Click(); }));
}

void SlotState::ShowSpinTextByFreeSpins() {
    if (controls->FreeSpins() >= 1)
        controls->SetSpinText(std::to_string(controls->FreeSpins()));
    else
        controls->SetSpinText(kSpinLabel);
}

std::vector<std::unique_ptr<State<SlotController>>> SpinStates::Create(SlotController* slot,
                                                                       StateMachine<SlotController>* machine) {
    std::vector<std::unique_ptr<State<SlotController>>> states;
    auto add = [&](auto state) {
        State<SlotController>* raw = state.get();
        states.push_back(std::move(state));
        return raw;
    };
    slot->iddleState = add(std::make_unique<IddleState>(slot, machine));
    slot->winState = add(std::make_unique<WinState>(slot, machine));
    slot->freeInputWinState = add(std::make_unique<FreeInputWinState>(slot, machine));
    slot->looseState = add(std::make_unique<LooseState>(slot, machine));
    slot->miniGameState = add(std::make_unique<MiniGameState>(slot, machine));
    slot->spinState = add(std::make_unique<SpinState>(slot, machine));
    slot->preSpinState = add(std::make_unique<PreSpinState>(slot, machine));
    return states;
}

// ---- Idle

void IddleState::EnterFrom(State*) {
    if (!controls) return;  // a machine without controls stays where it is
    Subscribe();
    controls->SetControlActivity(true, true);
    controls->SetSpinText(kSpinLabel);
}

void IddleState::Spin_Click() {
    if (!controls) return;  // a machine without controls stays where it is
    engine::Log::Info(ToString() + " " + std::string(kClickLog));
    ChangeState(stateObject->preSpinState);
}

void IddleState::LongPressSpin_Click() {
    if (!controls) return;  // a machine without controls stays where it is
    if (controls->holdToAutoSpin) controls->SetAutoSpinsMode();
    ChangeState(stateObject->preSpinState);
}

void IddleState::AutoSpin_Click() {
    if (!controls) return;  // a machine without controls stays where it is
    engine::Log::Info(ToString() + " " + std::string(kAutoClickLog));
    controls->SetAutoSpinsMode();
    ChangeState(stateObject->preSpinState);
}

// ---- Pre-spin

void PreSpinState::EnterFrom(State*) {
    if (!controls) return;  // a machine without controls stays where it is
    Subscribe();
    controls->SetControlActivity(false, false);
    if (WinController* win = stateObject->winController.Get()) {
        win->HideAllLines();
        win->ResetWin();
    }
    stateObject->SetIsFreeSpin(false);
    controls->EndJackPotsWinShow();
    if (!controls->AnyLineSelected()) {
        if (GuiController* gui = GuiController::Instance()) gui->ShowMessage({}, kSelectLinesMessage, 1.5f, {});
        ChangeState(stateObject->iddleState);
    } else if (LevelConfig::ACC() || PlayerData::I().MyDice() > 0) {
        ChangeState(stateObject->spinState);
    } else {
        // The rewarded refill video comes with the shell's reward-video helper.
        GameLog::LogWarning(kNoTokensLog);
        ChangeState(stateObject->iddleState);
    }
}

void PreSpinState::OnRefillVideoResult(bool watched) {
    if (!controls) return;  // a machine without controls stays where it is
    if (!watched) return;
    PlayerData& player = PlayerData::I();
    player.SetMyDice(std::min(player.MyDice() + kRefillTokens, kRefillTokens));
    if (controls->Auto()) {
        engine::Ref<SlotController> slot(stateObject);
        GameScheduler::Schedule(kRetryDelay, [slot] {
            // Only an idle machine retries; a round already running is never doubled.
            if (slot && slot->stateMachine()->CurrentState() == slot->iddleState)
                slot->stateMachine()->ChangeState(slot->preSpinState);
        });
    }
}

// ---- Spin and its sub-states

SpinState::SpinState(SlotController* s, StateMachine<SlotController>* m)
    : State(s, m), normalSpinState(s, m), freeSpinState(s, m), autoSpinState(s, m), manualStopSpinState(s, m) {}

void SpinState::EnterFrom(State* oldState) {
    SlotControls* controls = stateObject->controls.Get();
    if (!controls) return;
    if (controls->HasFreeSpin())
        subState = &freeSpinState;
    else if (controls->Auto())
        subState = &autoSpinState;
    else if (controls->UseManualStop())
        subState = &manualStopSpinState;
    else
        subState = &normalSpinState;
    subState->EnterFrom(oldState);
}

void SpinState::ExitTo(State* newState) {
    if (subState) subState->ExitTo(newState);
    subState = nullptr;
}

NormalSpinState::NormalSpinState(SlotController* s, StateMachine<SlotController>* m)
    : SlotState(s, m, "NormalSpinState") {
    endWinCalc_ = s->EndWinCalcEvent.SubscribeScoped(
        [this](bool win) { ChangeState(win ? stateObject->winState : stateObject->looseState); });
}

void NormalSpinState::EnterFrom(State*) {
    if (!controls) return;  // a machine without controls stays where it is
    Subscribe();
    controls->SetSpinText(kSpinLabel);
    controls->SetControlActivity(false, false);
    controls->UseDice();
    stateObject->RunSlot();
}

void AutoSpinState::EnterFrom(State*) {
    if (!controls) return;  // a machine without controls stays where it is
    Subscribe();
    controls->SetSpinText(kSpinLabel);
    controls->SetControlActivity(false, true);
    controls->UseDice();
    stateObject->RunSlot();
}

void AutoSpinState::Spin_Click() { controls->ResetAutoSpinsMode(); }

void FreeSpinState::EnterFrom(State*) {
    if (!controls) return;  // a machine without controls stays where it is
    Subscribe();
    controls->SetControlActivity(false, controls->Auto());
    stateObject->SetIsFreeSpin(true);
    controls->UseFreeSpin();
    stateObject->RunSlot();
    controls->SetSpinText(std::to_string(controls->FreeSpins()));
}

void FreeSpinState::Spin_Click() {
    if (!controls) return;  // a machine without controls stays where it is
    controls->ResetAutoSpinsMode();
    controls->SetControlActivity(false, false);
}

void ManualStopSpinState::EnterFrom(State*) {
    if (!controls) return;  // a machine without controls stays where it is
    Subscribe();
    controls->SetSpinText(kManualStopLabel);
    controls->SetControlActivity(false, true);
    controls->UseDice();
    stateObject->RunSlotEndLess();
}

void ManualStopSpinState::Spin_Click() {
    if (!controls) return;  // a machine without controls stays where it is
    stateObject->StopEndless();
    controls->SetControlActivity(false, false);
    controls->SetSpinText(kSpinLabel);
}

// ---- Win, loss and free-input win

void WinState::EnterFrom(State*) {
    if (!controls) return;  // a machine without controls stays where it is
    Subscribe();
    ShowSpinTextByFreeSpins();
    controls->SetControlActivity(false, controls->Auto(), false);
    engine::Ref<SlotController> slot(stateObject);
    stateObject->WinShow([slot] {
        if (!slot) return;
        slot->stateMachine()->ChangeState(slot->freeInputWinState);
        slot->SwitchSymbOrder();
    });
}

void WinState::Spin_Click() {
    if (!controls) return;  // a machine without controls stays where it is
    if (!controls->Auto()) return;
    controls->ResetAutoSpinsMode();
    controls->SetControlActivity(false, controls->Auto(), false);
}

void AfterSpinState::OnShowComplete(bool autoContinue) {
    // A show that outlived its state (the machine moved on) must not pull the machine back.
    if (autoContinue && stateMachine->CurrentState() == this) ChangeState(stateObject->preSpinState);
}

void AfterSpinState::Spin_Click() {
    if (!controls) return;  // a machine without controls stays where it is
    if (!controls->Auto()) {
        ChangeState(stateObject->preSpinState);
        return;
    }
    controls->ResetAutoSpinsMode();
    RefreshControls();
}

void AfterSpinState::LongPressSpin_Click() {
    if (!controls) return;  // a machine without controls stays where it is
    if (controls->Auto()) {
        controls->ResetAutoSpinsMode();
        RefreshControls();
    } else if (controls->holdToAutoSpin) {
        controls->SetAutoSpinsMode();
        ChangeState(stateObject->preSpinState);
    }
}

void AfterSpinState::AutoSpin_Click() {
    if (!controls) return;  // a machine without controls stays where it is
    if (controls->Auto()) {
        controls->ResetAutoSpinsMode();
        RefreshControls();
    } else {
        controls->SetAutoSpinsMode();
        ChangeState(stateObject->preSpinState);
    }
}

void FreeInputWinState::EnterFrom(State*) {
    if (!controls) return;  // a machine without controls stays where it is
    Subscribe();
    ShowSpinTextByFreeSpins();
    if (controls->FreeSpins() > 0)
        if (SpinButtonBehavior* button = SpinButtonBehavior::Instance())
            button->ShowSpinBtn(SpinButtonBehavior::kFreeLook);
    RefreshControls();
    stateObject->FreeInputWinShow([this](bool autoContinue) { OnShowComplete(autoContinue); });
}

void FreeInputWinState::RefreshControls() {
    if (!controls) return;  // a machine without controls stays where it is
    const bool freeLeft = controls->FreeSpins() > 0;
    if (freeLeft && controls->autoPlayFreeSpins)
        controls->SetControlActivity(false, false);
    else if (freeLeft || controls->Auto())
        controls->SetControlActivity(false, true);
    else
        controls->SetControlActivity(true, true);
}

void LooseState::EnterFrom(State*) {
    if (!controls) return;  // a machine without controls stays where it is
    Subscribe();
    ShowSpinTextByFreeSpins();
    RefreshControls();
    stateObject->LooseShow([this](bool autoContinue) { OnShowComplete(autoContinue); });
}

void LooseState::RefreshControls() {
    if (!controls) return;  // a machine without controls stays where it is
    const bool freeLeft = controls->FreeSpins() > 0;
    if (freeLeft && controls->autoPlayFreeSpins)
        controls->SetControlActivity(false, false);
    else if (freeLeft)
        controls->SetControlActivity(false, true);
    else if (controls->Auto())
        controls->SetControlActivity(false, true, true);
    else
        controls->SetControlActivity(true, true);
}
