/*
 * Runs the spin round as states over the slot controller. Idle or an after-spin state leads to
 * pre-spin, which clears the last win and checks lines and dice, and then to spin, which hands
 * over to one of four sub-states. The calculated result leads to the win show and the free-input
 * win, or to the loss; when those end they can go back to pre-spin, which keeps auto play running.
 * States that take clicks subscribe on entry and let go on exit. SpinStates::Create must fill the
 * controller's state pointers before the first change.
 */
#include "slot/core/SpinStates.h"

#include <algorithm>

#include "engine/Log.h"
#include "foundation/data/LevelConfig.h"
#include "foundation/data/PlayerData.h"
#include "foundation/locale/LocaleManager.h"
#include "foundation/time/GameScheduler.h"
#include "foundation/util/GameLog.h"
#include "slot/core/AutoSpinButtonBehavior.h"
#include "slot/core/MachineServices.h"
#include "slot/core/SlotController.h"
#include "slot/core/SlotControls.h"
#include "slot/core/WinController.h"
#include "slot/presentation/popups/GuiController.h"

namespace {
constexpr std::string_view kSeparator = " ";

// Without a GUI the text goes to the log as a warning, so callers need not check for one.
void ShowMessage(std::string_view text, float showTime) {
    if (GuiController* gui = GuiController::Instance())
        gui->ShowMessage({}, text, showTime, {});
    else
        GameLog::LogWarning(PreSpinState::kNoGui, text);
}
}  // namespace

SlotState::SlotState(SlotController* slot, StateMachine<SlotController>* machine, std::string_view name)
    : State(slot, machine), controls(slot->controls), name_(name) {}

// Null means there is nothing to control: callers give up their step, and the warning tells which
// state was affected.
SlotControls* SlotState::Controls() const {
    SlotControls* ctrl = controls.Get();
    if (!ctrl) GameLog::LogWarning(kNoControls, ToString());
    return ctrl;
}

void SlotState::Subscribe() {
    // Dropping the old subscriptions first keeps a repeated entry from handling each click twice.
    subscriptions_.clear();
    SlotControls* ctrl = controls.Get();
    if (!ctrl) return;
    if (SpinButtonBehavior* button = ctrl->SpinButton()) {
        // The callbacks capture this; the subscriptions are stored in the state itself, so they
        // end with it.
        subscriptions_.push_back(button->LongPressClickEvent.SubscribeScoped([this] { LongPressSpin_Click(); }));
        subscriptions_.push_back(button->ClickEvent.SubscribeScoped([this] { Spin_Click(); }));
        subscriptions_.push_back(button->PointerDownEvent.SubscribeScoped([this] { Spin_PointerDown(); }));
        subscriptions_.push_back(button->LongPointerDownEvent.SubscribeScoped([this] { Spin_LongPointerDown(); }));
    }
    if (AutoSpinButtonBehavior* autoButton = ctrl->AutoSpinButton())
        subscriptions_.push_back(autoButton->ClickEvent.SubscribeScoped([this] { AutoSpin_Click(); }));
}

void SlotState::ExitTo(State* newState) {
    DebugLog(kExitLog, newState);
    Unsubscribe();
}

void SlotState::ShowSpinTextByFreeSpins(SlotControls& ctrl) {
    // With 3 free spins left the button reads 3; with none it reads the plain spin label.
    if (ctrl.FreeSpins() >= 1)
        ctrl.SetSpinText(std::to_string(ctrl.FreeSpins()));
    else
        ctrl.SetSpinText(kSpinLabel);
}

void SlotState::DebugLog(std::string_view what, const State* other) const {
    if (!debug) return;
    // other may be null, for example when there was no earlier state, and is then written as
    // kNoState.
    engine::Log::Info(ToString() + std::string(kSeparator) + std::string(what) + std::string(kSeparator) +
                      (other ? other->ToString() : std::string(kNoState)));
}

std::vector<std::unique_ptr<State<SlotController>>> SpinStates::Create(SlotController* slot,
                                                                       StateMachine<SlotController>* machine) {
    std::vector<std::unique_ptr<State<SlotController>>> states;
    auto add = [&](auto state) {
        // The raw pointer is taken before the move empties the unique_ptr. It stays valid when the
        // vector grows, because the owners move and the states do not.
        State<SlotController>* raw = state.get();
        states.push_back(std::move(state));
        return raw;
    };
    // The controller receives plain pointers; the returned vector owns the states and must live as
    // long as they are used.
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

void IddleState::EnterFrom(State* oldState) {
    DebugLog(kEnterLog, oldState);
    SlotControls* ctrl = Controls();
    if (!ctrl) return;
    Subscribe();
    ctrl->SetControlActivity(true, true);
    ctrl->SetSpinText(kSpinLabel);
}

void IddleState::Spin_Click() {
    if (!Controls()) return;
    engine::Log::Info(ToString() + std::string(kSeparator) + std::string(kClickLog));
    ChangeState(stateObject->preSpinState);
}

void IddleState::LongPressSpin_Click() {
    SlotControls* ctrl = Controls();
    if (!ctrl) return;
    // The mode has to be set before the change, since SpinState picks its sub-state by it. Without
    // holdToAutoSpin a long press starts an ordinary round, as a click does.
    if (ctrl->holdToAutoSpin) ctrl->SetAutoSpinsMode();
    ChangeState(stateObject->preSpinState);
}

void IddleState::AutoSpin_Click() {
    SlotControls* ctrl = Controls();
    if (!ctrl) return;
    engine::Log::Info(ToString() + std::string(kSeparator) + std::string(kAutoClickLog));
    ctrl->SetAutoSpinsMode();
    ChangeState(stateObject->preSpinState);
}

// ---- Pre-spin

void PreSpinState::EnterFrom(State* oldState) {
    DebugLog(kEnterLog, oldState);
    SlotControls* ctrl = Controls();
    if (!ctrl) return;
    Subscribe();
    ctrl->SetControlActivity(false, false);
    // The last round's effects and win are cleared here and not at the end of that round. A
    // missing win controller is logged but does not stop the spin.
    if (WinController* win = stateObject->winController.Get()) {
        win->SetWinEffects(false, false);
        win->CancelWinShow();
        win->ResetWin();
    } else {
        GameLog::LogWarning(kNoWinController);
    }
    // Reset for each round; FreeSpinState sets it again if the spin turns out to be a free one.
    stateObject->SetIsFreeSpin(false);
    ctrl->EndJackPotsWinShow();
    // Lines are checked before dice, so a player without a selected line gets the message and no
    // video request.
    if (!ctrl->AnyLineSelected()) {
        ShowMessage(kSelectLinesMessage, kMessageTime);
        ChangeState(stateObject->iddleState);
    } else if (LevelConfig::ACC() || PlayerData::I().MyDice() > 0) {
        // Reached with at least one die, or without dice while LevelConfig::ACC() holds.
        ChangeState(stateObject->spinState);
    } else {
        // The machine goes to idle whatever the request brings; RetrySpin later expects to find it
        // there.
        RequestRefillVideo();
        ChangeState(stateObject->iddleState);
    }
}

void PreSpinState::RequestRefillVideo() {
    // The result may come after the machine is gone: it is reached through a handle.
    RefillAdvertService* advert = RefillAdvertService::Current();
    if (!advert) {
        GameLog::LogWarning(kNoRefillAdvert, kRefillPlacement);
        return;
    }
    engine::Ref<SlotController> slot(stateObject);
    advert->ShowVideo(kRefillPlacement).Then([slot](bool watched) {
        if (!slot) return;
        // The state is looked up through the slot again, so no pointer to it has to be kept across
        // the wait.
        if (auto* preSpin = dynamic_cast<PreSpinState*>(slot->preSpinState)) preSpin->OnRefillVideoResult(watched);
    });
}

void PreSpinState::OnRefillVideoResult(bool watched) {
    if (!watched) return;
    PlayerData& player = PlayerData::I();
    // The sum is capped, so this fills the dice up to kRefillTokens and does not add to what is
    // left: were the constant 5, a player with 0 and one with 2 would both end at 5.
    player.SetMyDice(std::min(player.MyDice() + kRefillTokens, kRefillTokens));
    ShowMessage(LocaleManager::t(kRefillMessageKey, std::to_string(kRefillTokens), kRefillMark, kRefillMark),
                kMessageTime);
    const SlotControls* ctrl = controls.Get();
    // The round restarts by itself in auto mode only; otherwise the player has the dice and
    // presses the button again.
    if (!ctrl || !ctrl->Auto()) return;
    engine::Ref<SlotController> slot(stateObject);
    GameScheduler::Schedule(kRetryDelay, [slot] {
        if (!slot) return;
        if (auto* preSpin = dynamic_cast<PreSpinState*>(slot->preSpinState)) preSpin->RetrySpin();
    });
}

void PreSpinState::RetrySpin() {
    const State* current = stateMachine->CurrentState();
    // The player may have started a round during the delay. The retry is then dropped, as changing
    // to pre-spin would cut into the running spin.
    if (current != stateObject->iddleState) {
        GameLog::Log(kRetrySkipped, current ? current->ToString() : std::string(kNoState));
        return;
    }
    GameLog::Log(kRetryLog);
    ChangeState(stateObject->preSpinState);
}

// ---- Spin and its sub-states

SpinState::SpinState(SlotController* s, StateMachine<SlotController>* m)
    : State(s, m), normalSpinState(s, m), freeSpinState(s, m), autoSpinState(s, m), manualStopSpinState(s, m) {}

void SpinState::EnterFrom(State* oldState) {
    const SlotControls* ctrl = stateObject->controls.Get();
    if (!ctrl) {
        GameLog::LogWarning(SlotState::kNoControls, kName);
        return;
    }
    // The order sets the priority: with 2 free spins left and auto mode on, the free sub-state
    // runs, and manual stop applies when neither of the two does.
    if (ctrl->HasFreeSpin())
        subState = &freeSpinState;
    else if (ctrl->Auto())
        subState = &autoSpinState;
    else if (ctrl->UseManualStop())
        subState = &manualStopSpinState;
    else
        subState = &normalSpinState;
    // For the machine the current state is still SpinState, so the sub-state is entered and left
    // by hand; otherwise it would not subscribe to the buttons or let go of them.
    subState->EnterFrom(oldState);
}

void SpinState::ExitTo(State* newState) {
    // subState is null when entry stopped for lack of controls. Clearing it afterwards keeps a
    // finished sub-state from being left a second time.
    if (subState) subState->ExitTo(newState);
    subState = nullptr;
}

NormalSpinState::NormalSpinState(SlotController* s, StateMachine<SlotController>* m) : SlotState(s, m, kName) {
    // Subscribed once at construction and not on each entry. The handler does not ask which
    // sub-state is running, so it moves the machine on for a result from the other kinds of spin
    // too.
    endWinCalc_ = s->EndWinCalcEvent.SubscribeScoped([this](bool win) { OnEndWinCalc(win); });
}

void NormalSpinState::OnEndWinCalc(bool win) { ChangeState(win ? stateObject->winState : stateObject->looseState); }

void NormalSpinState::EnterFrom(State* oldState) {
    DebugLog(kEnterLog, oldState);
    SlotControls* ctrl = Controls();
    if (!ctrl) return;
    Subscribe();
    ctrl->SetSpinText(kSpinLabel);
    ctrl->SetControlActivity(false, false);
    ctrl->UseDice();
    // The reels start last, so that subscriptions, label, controls and the die are settled before
    // a result can arrive.
    stateObject->RunSlot();
}

void AutoSpinState::EnterFrom(State* oldState) {
    DebugLog(kEnterLog, oldState);
    SlotControls* ctrl = Controls();
    if (!ctrl) return;
    Subscribe();
    ctrl->SetSpinText(kSpinLabel);
    // The second flag is true here, unlike in a normal spin, because this state answers a spin
    // click by ending auto mode.
    ctrl->SetControlActivity(false, true);
    ctrl->UseDice();
    stateObject->RunSlot();
}

void AutoSpinState::Spin_Click() {
    // The running spin is left alone and still brings its result; the click affects what follows
    // it.
    if (SlotControls* ctrl = Controls()) ctrl->ResetAutoSpinsMode();
}

void FreeSpinState::EnterFrom(State* oldState) {
    DebugLog(kEnterLog, oldState);
    SlotControls* ctrl = Controls();
    if (!ctrl) return;
    Subscribe();
    ctrl->SetControlActivity(false, ctrl->Auto());
    // Pre-spin has just cleared this flag, and it must be set again before RunSlot so that the
    // round counts as free.
    stateObject->SetIsFreeSpin(true);
    // A free spin is used up in place of a die, so UseDice is not called here.
    ctrl->UseFreeSpin();
    stateObject->RunSlot();
    // Read after UseFreeSpin, so the label shows what is left once this spin is taken.
    ctrl->SetSpinText(std::to_string(ctrl->FreeSpins()));
}

void FreeSpinState::Spin_Click() {
    SlotControls* ctrl = Controls();
    if (!ctrl) return;
    ctrl->ResetAutoSpinsMode();
    ctrl->SetControlActivity(false, false);
}

void ManualStopSpinState::EnterFrom(State* oldState) {
    DebugLog(kEnterLog, oldState);
    SlotControls* ctrl = Controls();
    if (!ctrl) return;
    Subscribe();
    ctrl->SetSpinText(kManualStopLabel);
    ctrl->SetControlActivity(false, true);
    ctrl->UseDice();
    // This start belongs with StopEndless in Spin_Click, which is why the label asks for a manual
    // stop and the second flag is true.
    stateObject->RunSlotEndLess();
}

void ManualStopSpinState::Spin_Click() {
    SlotControls* ctrl = Controls();
    if (!ctrl) return;
    stateObject->StopEndless();
    ctrl->SetControlActivity(false, false);
    ctrl->SetSpinText(kSpinLabel);
}

// ---- Win, loss and free-input win

void WinState::EnterFrom(State* oldState) {
    DebugLog(kEnterLog, oldState);
    SlotControls* ctrl = Controls();
    if (!ctrl) return;
    Subscribe();
    ShowSpinTextByFreeSpins(*ctrl);
    ctrl->SetControlActivity(false, ctrl->Auto(), false);
    // The show is a routine of the controller, which owns this state: it cannot outlive it.
    stateObject->WinShow([this] { WinShowComplete(); });
}

void WinState::WinShowComplete() {
    // A win passes through the free-input state even when no free spins were won; that state
    // decides whether auto play goes on.
    ChangeState(stateObject->freeInputWinState);
    stateObject->SwitchSymbOrder();
}

void WinState::Spin_Click() {
    SlotControls* ctrl = Controls();
    // Outside auto mode a click during the win show does nothing. In auto mode it ends the mode
    // while the show runs on.
    if (!ctrl || !ctrl->Auto()) return;
    ctrl->ResetAutoSpinsMode();
    // Auto() is asked again after the reset, so the flag follows the new mode.
    ctrl->SetControlActivity(false, ctrl->Auto(), false);
}

// autoContinue comes from the controller's show; when it is false the machine stays in this state
// until a click.
void AfterSpinState::OnShowComplete(bool autoContinue) {
    // A show that outlived its state (the machine moved on) must not pull the machine back.
    if (autoContinue && stateMachine->CurrentState() == this) ChangeState(stateObject->preSpinState);
}

void AfterSpinState::Spin_Click() {
    SlotControls* ctrl = Controls();
    if (!ctrl) return;
    // In auto mode the first click ends the mode and the next one starts a round; otherwise the
    // first click starts it.
    if (!ctrl->Auto()) {
        ChangeState(stateObject->preSpinState);
        return;
    }
    ctrl->ResetAutoSpinsMode();
    RefreshControls();
}

void AfterSpinState::LongPressSpin_Click() {
    SlotControls* ctrl = Controls();
    if (!ctrl) return;
    // A running auto mode is ended first. With auto off, the press starts auto play if
    // holdToAutoSpin is set and is ignored if not, whereas in idle it would start a single round.
    if (ctrl->Auto()) {
        ctrl->ResetAutoSpinsMode();
        RefreshControls();
    } else if (ctrl->holdToAutoSpin) {
        ctrl->SetAutoSpinsMode();
        ChangeState(stateObject->preSpinState);
    }
}

void AfterSpinState::AutoSpin_Click() {
    SlotControls* ctrl = Controls();
    if (!ctrl) return;
    // Works as a toggle: switching auto on starts a round at once, switching it off stays in this
    // state. The controls depend on Auto(), so they are refreshed after the reset.
    if (ctrl->Auto()) {
        ctrl->ResetAutoSpinsMode();
        RefreshControls();
    } else {
        ctrl->SetAutoSpinsMode();
        ChangeState(stateObject->preSpinState);
    }
}

void FreeInputWinState::EnterFrom(State* oldState) {
    DebugLog(kEnterLog, oldState);
    SlotControls* ctrl = Controls();
    if (!ctrl) return;
    Subscribe();
    ShowSpinTextByFreeSpins(*ctrl);
    if (ctrl->FreeSpins() > 0) {
        if (SpinButtonBehavior* button = SpinButtonBehavior::Instance())
            button->ShowSpinBtn(SpinButtonBehavior::kFreeLook);
        else
            GameLog::LogWarning(kNoSpinButton, ToString());
    }
    RefreshControls();
    // Started last: if the show completes at once and moves on to pre-spin, this state's control
    // settings must not follow and overwrite those of the next state.
    stateObject->FreeInputWinShow([this](bool autoContinue) { FreeInputWinShowComplete(autoContinue); });
}

void FreeInputWinState::RefreshControls() {
    SlotControls* ctrl = Controls();
    if (!ctrl) return;
    // Free spins are looked at before auto mode: with 2 left and autoPlayFreeSpins set, both flags
    // are false even in auto mode. With no free spins and auto off, both are true and the player
    // can act freely.
    const bool freeLeft = ctrl->FreeSpins() > 0;
    if (freeLeft && ctrl->autoPlayFreeSpins)
        ctrl->SetControlActivity(false, false);
    else if (freeLeft || ctrl->Auto())
        ctrl->SetControlActivity(false, true);
    else
        ctrl->SetControlActivity(true, true);
}

void LooseState::EnterFrom(State* oldState) {
    DebugLog(kEnterLog, oldState);
    SlotControls* ctrl = Controls();
    if (!ctrl) return;
    Subscribe();
    ShowSpinTextByFreeSpins(*ctrl);
    RefreshControls();
    // Last for the same reason as in the free-input win: completion may already change the state.
    stateObject->LooseShow([this](bool autoContinue) { LooseShowComplete(autoContinue); });
}

void LooseState::RefreshControls() {
    SlotControls* ctrl = Controls();
    if (!ctrl) return;
    // With 1 free spin left and autoPlayFreeSpins off the call is (false, true); with none left
    // and auto on it is (false, true, true), so the two cases need separate branches here.
    const bool freeLeft = ctrl->FreeSpins() > 0;
    if (freeLeft && ctrl->autoPlayFreeSpins)
        ctrl->SetControlActivity(false, false);
    else if (freeLeft)
        ctrl->SetControlActivity(false, true);
    else if (ctrl->Auto())
        ctrl->SetControlActivity(false, true, true);
    else
        ctrl->SetControlActivity(true, true);
}
