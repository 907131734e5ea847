/*
 * Holds the panel's betting and spin state and passes each change on to the texts and other
 * listeners. The setters share one pattern: limit the value, return if it is unchanged, store it,
 * then raise the event, so listeners read the new state. StartUp waits for the player, connects
 * the texts to those events and only then applies the defaults, with Refresh filling in what no
 * event announced. Button activity is switched as a group and can be saved and restored once per
 * save. OnDestroy releases the subscriptions and the global event handlers.
 */
#include "slot/core/SlotControls.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/Scene.h"
#include "engine/ui/Text.h"
#include "foundation/data/PlayerData.h"
#include "foundation/effects/AnimUtil.h"
#include "foundation/events/EventCenter.h"
#include "foundation/events/GameEvents.h"
#include "slot/core/AutoSpinButtonBehavior.h"
#include "slot/core/GameConstants.h"
#include "slot/core/HoldFeature.h"
#include "slot/core/JackPot.h"
#include "slot/core/SlotController.h"
#include "slot/core/SlotMenuController.h"
#include "slot/core/SlotPlayer.h"
#include "slot/core/SpinButtonBehavior.h"
#include "slot/presentation/input/SceneButton.h"
#include "slot/presentation/lines/LinesController.h"

ENGINE_REGISTER_COMPONENT(SlotControls)

void SlotControls::SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    // A text that is not assigned is skipped, so a panel may leave out any of its labels.
    if (text) text->SetText(value);
}

std::string SlotControls::FreeSpinsText(int freeSpins) const {
    return freeSpins < 1 ? std::string(kNoFreeSpinsText) : std::to_string(freeSpins);
}

void SlotControls::SetLineBet(int count) {
    // The limit is re-read from the bet table on each call, so a value set in the scene is
    // replaced before it is used for clamping. With a table of 10 entries, a count of 15 becomes
    // 10 and 0 becomes 1.
    maxLineBet = GameConstants::BetTableLength();
    const int v = std::clamp(count, 1, maxLineBet);
    // Pressing plus at the top or minus at the bottom ends here and raises no events.
    if (v == lineBet_) return;
    lineBet_ = v;
    // Line bets count from 1 and table levels from 0, hence v - 1. The level is stored before the
    // events so listeners see a matching pair.
    betLevel_ = GameConstants::GetBetLevel(v - 1);
    ChangeLineBetEvent.Invoke(v);
    ChangeTotalBetEvent.Invoke(TotalBet());
}

void SlotControls::MaxBet_Click() {
    if (linesController) linesController->SelectAllLines(true);
    SetLineBet(maxLineBet);
}

std::int64_t SlotControls::TotalBet() const {
    // Line bet 0 is the state before the first SetLineBet; without this check it would index the
    // table at -1.
    if (lineBet_ < 1 || lineBet_ > GameConstants::BetTableLength()) return 0;
    // The factor is widened to 64 bits before multiplying, so a large bet times the hold
    // multiplier does not overflow an int. A table entry of 50 with multiplier 2 gives 100; the
    // number of selected lines plays no part.
    return static_cast<std::int64_t>(GameConstants::kBetTable[static_cast<std::size_t>(lineBet_ - 1)]) *
           HoldMultipler();
}

// A hold feature that is absent, disabled or on an inactive object counts as multiplier 1 in
// HoldMultipler.
bool SlotControls::UseHold() const { return hold && hold->enabled() && hold->gameObject()->activeSelf(); }

int SlotControls::HoldMultipler() const { return UseHold() ? hold->GetMultiplier() : 1; }

void SlotControls::SetSelectedLinesCount(int count, bool burn) {
    const int lines = linesController ? linesController->LinesCount() : 0;
    // At least one line, at most every line: with no lines at all nothing can be selected.
    int v = count;
    if (v < 1) {
        v = 1;
    } else if (v > lines) {
        v = lines;
    }
    if (v == selectedLinesCount_) return;
    selectedLinesCount_ = v;
    // The burn flag is not stored; it only travels with this event for the listeners.
    ChangeSelectedLinesEvent.Invoke(v, burn);
    ChangeTotalBetEvent.Invoke(TotalBet());
}

std::string SlotControls::AutoSpinsKey() const {
    const engine::Scene* scene = engine::SceneManager::GetActiveScene();
    // The key contains the scene's name, so each machine scene keeps its own count. Without an
    // active scene it is the suffix alone.
    return (scene ? scene->name() : std::string()) + std::string(kAutoSpinsKeySuffix);
}

void SlotControls::SetAutoSpinsCount(int count) {
    // The inner max keeps the upper bound at 1 or more even if maxAutoSpins is set to 0 or less,
    // because std::clamp is undefined when the bounds are reversed.
    const int v = std::clamp(count, 1, std::max(1, maxAutoSpins));
    if (v == autoSpinCount_) return;
    autoSpinCount_ = v;
    if (saveData) engine::Prefs::SetInt(AutoSpinsKey(), v);
    ChangeAutoSpinsEvent.Invoke(v);
}

void SlotControls::SetAutoSpinsCounter(int count) {
    const int v = std::max(0, count);
    if (v == autoSpinsCounter_) return;
    autoSpinsCounter_ = v;
    // Sends the spins counted so far together with the chosen count, so a listener can show either
    // without asking back.
    ChangeAutoSpinsCounterEvent.Invoke(v, autoSpinCount_);
}

void SlotControls::SetAutoSpinsMode() {
    // The counter is cleared before the mode is announced, so listeners of the mode event start
    // from zero.
    SetAutoSpinsCounter(0);
    auto_ = true;
    ChangeAutoSpinModeEvent.Invoke(true);
}

void SlotControls::ResetAutoSpinsMode() {
    // The counter keeps its value here; the next SetAutoSpinsMode clears it. The button look is
    // switched before listeners hear of the change.
    auto_ = false;
    if (spinButton) spinButton->ShowSpinBtn(SpinButtonBehavior::kSpinLook);
    ChangeAutoSpinModeEvent.Invoke(false);
}

void SlotControls::SetFreeSpinsCount(int count) {
    // Negative results, as from AddFreeSpins with a negative count, stop at 0. There is no upper
    // limit.
    const int v = std::max(0, count);
    if (v == freeSpins_) return;
    freeSpins_ = v;
    ChangeFreeSpinsEvent.Invoke(v);
}

bool SlotControls::UseFreeSpin() {
    if (freeSpins_ < 1) return false;
    // Goes through the setter so that the change event fires and the displayed number follows.
    SetFreeSpinsCount(freeSpins_ - 1);
    return true;
}

bool SlotControls::ReelsSpin() const { return slot && slot->ReelsSpin(); }

bool SlotControls::UseDice() {
    PlayerData& data = PlayerData::I();
    if (data.MyDice() < 1) return false;
    data.SetMyDice(data.MyDice() - 1);
    return true;
}

void SlotControls::SetSpinText(std::string_view text) { SetText(SpinText, std::string(text)); }

void SlotControls::EndJackPotsWinShow() {
    for (const auto& jackPot : jackPots_) {
        if (jackPot) jackPot->EndWinShow();
    }
}

void SlotControls::SetDefaultData() {
    // Selected lines and free spins are left as they are; only the jackpots, the line bet and the
    // auto-spin count are reset.
    for (const auto& [name, jackPot] : jackPotsByName_) {
        if (jackPot) jackPot->ResetAmount();
    }
    SetLineBet(defLineBet);
    SetAutoSpinsCount(defAutoSpins);
}

// Writes the current values directly into the texts, needed because the setters stay silent when a
// value does not change. The bet and line texts wait for a player to exist, and the win amount is
// taken to 0.
void SlotControls::Refresh() {
    if (SlotPlayer::Instance()) {
        SetText(LineBetSumText, std::to_string(lineBet_));
        SetText(TotalBetSumText, CommonExtensions::UFmt(TotalBet()));
        SetText(LinesCountText, std::to_string(selectedLinesCount_));
    }
    SetText(AutoSpinsCountText, std::to_string(autoSpinCount_));
    SetText(FreeSpinCountText, FreeSpinsText(freeSpins_));
    if (engine::Text* win = WinAmountText.Get())
        AnimUtil::NumberAnim(win, std::int64_t{0}, std::int64_t{-1}, kWinNumberFormat);
}

void SlotControls::SetControlActivity(bool activity) {
    if (menuController) menuController->SetControlActivity(activity);
    if (linesController) linesController->SetControlActivity(activity);
    for (const auto& button : sceneButtons_) {
        if (button) button->interactable = activity;
    }
    if (spinButton) spinButton->SetInteractable(activity);
    if (autoSpinButton) autoSpinButton->SetInteractable(activity);
}

void SlotControls::SetControlActivity(bool activity, bool spinButtonAcivity) {
    SetControlActivity(activity);
    // The group call above also sets the spin button, so this override has to come after it. With
    // (false, true) the panel is locked but spinning stays possible.
    if (spinButton) spinButton->SetInteractable(spinButtonAcivity);
}

void SlotControls::SetControlActivity(bool activity, bool spinButtonAcivity, bool autoSpinButtonAcivity) {
    SetControlActivity(activity, spinButtonAcivity);
    if (autoSpinButton) autoSpinButton->SetInteractable(autoSpinButtonAcivity);
}

void SlotControls::SaveControlActivity() {
    // Emplacing a fresh map discards an earlier record, so saves do not nest. The spin and
    // auto-spin buttons are not recorded, and their state has to be set separately after a
    // restore.
    auto& records = savedActivity_.emplace();
    if (SlotMenuController* menu = menuController.Get()) {
        records[menu->GetInstanceID()] = {SavedActivity::Kind::Menu, menu, menu->ControlActivity()};
    }
    if (LinesController* lines = linesController.Get()) {
        records[lines->GetInstanceID()] = {SavedActivity::Kind::Lines, lines, lines->ControlActivity()};
    }
    for (const auto& button : sceneButtons_) {
        if (SceneButton* b = button.Get())
            records[b->GetInstanceID()] = {SavedActivity::Kind::SceneButton, b, b->interactable};
    }
}

void SlotControls::RestoreControlActivity() {
    if (!savedActivity_) return;
    for (const auto& [id, record] : *savedActivity_) {
        // The objects may have been destroyed since the save, so each one is looked up again. The
        // kind recorded with it is what makes the casts below valid; a new kind needs its own case
        // here.
        engine::Object* object = record.object.Get();
        if (!object) continue;
        switch (record.kind) {
            case SavedActivity::Kind::Menu:
                static_cast<SlotMenuController*>(object)->SetControlActivity(record.activity);
                break;
            case SavedActivity::Kind::Lines:
                static_cast<LinesController*>(object)->SetControlActivity(record.activity);
                break;
            case SavedActivity::Kind::SceneButton:
                static_cast<SceneButton*>(object)->interactable = record.activity;
                break;
        }
    }
    // Dropping the record makes a second restore do nothing instead of applying old values again.
    savedActivity_.reset();
}

// Runs as a coroutine because the player object may not exist yet when this component starts.
void SlotControls::Start() { StartCoroutine(StartUp()); }

engine::Routine SlotControls::StartUp() {
    while (!SlotPlayer::Instance()) co_await engine::WaitForEndOfFrame{};

    sceneButtons_.clear();
    // Passing true includes buttons on inactive objects, so ones shown later are switched along
    // with the rest.
    for (SceneButton* button : gameObject()->GetComponentsInChildren<SceneButton>(true))
        sceneButtons_.emplace_back(button);
    for (JackPot* jackPot : gameObject()->GetComponentsInChildren<JackPot>(true)) {
        // Jackpots that are inactive or have no name are left out for good, as this list is built
        // only here. Of several with the same name, the first found is kept.
        if (!jackPot->isActiveAndEnabled() || jackPot->jpName.empty()) continue;
        if (jackPotsByName_.count(jackPot->jpName)) continue;
        jackPotsByName_.emplace(jackPot->jpName, jackPot);
        jackPots_.emplace_back(jackPot);
    }

    // The handlers capture a reference instead of a raw pointer and test it before touching the
    // panel.
    engine::Ref<SlotControls> self(this);
    subscriptions_.push_back(ChangeFreeSpinsEvent.SubscribeScoped([self](int v) {
        if (self) SetText(self->FreeSpinCountText, self->FreeSpinsText(v));
    }));
    subscriptions_.push_back(ChangeAutoSpinsEvent.SubscribeScoped([self](int v) {
        if (self) SetText(self->AutoSpinsCountText, std::to_string(v));
    }));
    subscriptions_.push_back(ChangeTotalBetEvent.SubscribeScoped([self](std::int64_t v) {
        if (self) SetText(self->TotalBetSumText, CommonExtensions::UFmt(v));
    }));
    subscriptions_.push_back(ChangeLineBetEvent.SubscribeScoped([self](std::int64_t v) {
        if (self) SetText(self->LineBetSumText, std::to_string(v));
    }));
    subscriptions_.push_back(ChangeSelectedLinesEvent.SubscribeScoped([self](int count, bool) {
        if (!self) return;
        SetText(self->LinesCountText, std::to_string(count));
        self->ShowInfoHint();
    }));
    subscriptions_.push_back(SlotPlayer::Instance()->ChangeWinCoinsEvent.SubscribeScoped([self](std::int64_t w) {
        if (self) self->ShowWin(w);
    }));

    // The line bet is still 0 at this point unless it was set earlier, so the default counts as a
    // change and reaches the texts through the subscriptions made above.
    SetLineBet(defLineBet);
    if (HoldFeature* holdFeature = hold.Get()) {
        // A new hold multiplier alters the total bet without passing through SetLineBet, so no
        // total bet event comes from there and the texts are rewritten here.
        subscriptions_.push_back(holdFeature->ChangeBetMultiplierEvent.SubscribeScoped([self](int) {
            if (!self) return;
            SetText(self->LineBetSumText, std::to_string(self->lineBet_));
            SetText(self->TotalBetSumText, CommonExtensions::UFmt(self->TotalBet()));
            SetText(self->LinesCountText, std::to_string(self->selectedLinesCount_));
        }));
    }

    if (engine::Text* info = InfoText.Get()) {
        engine::Ref<engine::Text> infoRef(info);
        // The callback gets its own copy of the format, so a later change to coinsFormat does not
        // affect this counter. Values below 1 show kNoWinText instead of a number.
        const std::string format = coinsFormat;
        infoCounter_.emplace(
            info->gameObject(), std::int64_t{0}, kInfoMinTime, kInfoMaxTime, true, [infoRef, format](std::int64_t v) {
                if (infoRef) {
                    infoRef->SetText(v < 1 ? std::string(kNoWinText) : CommonExtensions::Fmt(v, format));
                }
            });
    }

    autoSpinsCounter_ = 0;
    subscriptions_.push_back(ChangeAutoSpinsCounterEvent.SubscribeScoped([self](int, int count) {
        if (self) SetText(self->AutoSpinsCountText, std::to_string(count));
    }));

    ResetFreeSpins();
    SetAutoSpinsCount(defAutoSpins);
    ShowInfoHint();
    SetControlActivity(true);
    // Comes after the defaults: a reset of free spins that were already 0, for example, raises no
    // event, and its text is set only here.
    Refresh();
    EventCenter::Register(GameEvents::kBetOptionChanged, this, &SlotControls::OnBetOptionChanged);
    EventCenter::Register(GameEvents::kFreeGamesEnd, this, &SlotControls::OnFreeGamesEnd);
    // Tells OnDestroy that the handlers exist. The component can be destroyed while StartUp is
    // still waiting for the player, and then there is nothing to unregister.
    eventsRegistered_ = true;
}

void SlotControls::ShowInfoHint() {
    SetText(InfoText, std::string(selectedLinesCount_ < 1 ? kSelectLinesHint : kPlayHint));
}

void SlotControls::ShowWin(std::int64_t winCoins) {
    if (engine::Text* win = WinAmountText.Get())
        AnimUtil::NumberAnim(win, winCoins, std::int64_t{-1}, kWinNumberFormat);
    if (infoCounter_) infoCounter_->Tween(winCoins, kInfoCountPerSecond);
}

// Turns the option's index, counted from 0, into a line bet counted from 1. With a table of 10
// entries, index 9 gives 10, while index 10 gives 11, which SetLineBet brings back to 10. Limiting
// before the addition also keeps a huge index from overflowing.
void SlotControls::OnBetOptionChanged(int index) { SetLineBet(std::min(index, GameConstants::BetTableLength()) + 1); }

void SlotControls::OnFreeGamesEnd(int /*freeSpins*/) {
    // Free games can end in the middle of an auto-spin run, so the look follows the current mode
    // instead of always returning to the spin look.
    if (spinButton) spinButton->ShowSpinBtn(auto_ ? SpinButtonBehavior::kAutoLook : SpinButtonBehavior::kSpinLook);
}

void SlotControls::OnDestroy() {
    subscriptions_.clear();
    if (eventsRegistered_) {
        EventCenter::Unregister(GameEvents::kBetOptionChanged, this, &SlotControls::OnBetOptionChanged);
        EventCenter::Unregister(GameEvents::kFreeGamesEnd, this, &SlotControls::OnFreeGamesEnd);
    }
}
