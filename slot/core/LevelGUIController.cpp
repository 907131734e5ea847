/*
 * Drives a level label and progress bar from the player's events and offers level-up coins in a
 * confirm window. Start launches a routine that waits for the player, subscribes, draws the
 * current state and compares the level with one kept in statics shared by the displays, so levels
 * gained since a display last started can still lead to an offer. Later changes arrive through the
 * two subscriptions.
 */
#include "slot/core/LevelGUIController.h"

#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Text.h"
#include "foundation/text/NumberFormatter.h"
#include "slot/core/SlotPlayer.h"
#include "slot/presentation/hud/ProgressSlider.h"
#include "slot/presentation/popups/GuiController.h"
#include "slot/presentation/tween/SimpleTween.h"

ENGINE_REGISTER_COMPONENT(LevelGUIController)
ENGINE_REGISTER_COMPONENT(LevelXP_PU)

void LevelGUIController::EnsureResetHook() {
    // resetHooked_ is not cleared by the hook, so one hook is registered however many displays
    // start.
    if (resetHooked_) return;
    resetHooked_ = true;
    engine::Engine::AddResetHook([] {
        initialized_ = false;
        lastLevel_ = 0;
    });
}

void LevelGUIController::Start() {
    EnsureResetHook();
    StartCoroutine(StartUp());
}

engine::Routine LevelGUIController::StartUp() {
    while (!SlotPlayer::Instance()) co_await engine::WaitForEndOfFrame{};
    SlotPlayer* player = SlotPlayer::Instance();
    engine::Ref<LevelGUIController> self(this);
    subscriptions_.push_back(player->ChangeLevelProgressEvent.SubscribeScoped([self](float) {
        if (self) self->Refresh();
    }));
    subscriptions_.push_back(player->ChangeLevelEvent.SubscribeScoped([self](int level, std::int64_t reward, bool use) {
        if (self) self->OnLevelChange(level, reward, use);
    }));
    Refresh();
    const int level = player->Level();
    if (initialized_) {
        if (lastLevel_ < level && player->UseLevelUpReward() && player->LevelUpReward() > 0) {
            // One offer covers the levels gained since the stored one: from 3 to 5 at 100 coins
            // each it is 200.
            OfferReward(level, player->LevelUpReward() * (static_cast<std::int64_t>(level) - lastLevel_));
        }
    } else {
        // The first display has no earlier level to compare with, so it only records the current
        // one.
        initialized_ = true;
    }
    lastLevel_ = level;
}

void LevelGUIController::Refresh() {
    // Cancelled before shownProgress_ is read, so two tweens don't move the bar at once and a new
    // one starts from the value last drawn.
    SimpleTween::Cancel(progressTweenId_, false);
    const SlotPlayer* player = SlotPlayer::Instance();
    if (!player) return;
    targetProgress_ = player->LevelProgress();
    if (targetProgress_ > shownProgress_) {
        engine::Ref<LevelGUIController> self(this);
        progressTweenId_ = SimpleTween::Value(gameObject(), shownProgress_, targetProgress_, kProgressTweenTime)
                               .SetOnUpdate([self](float v) {
                                   if (!self) return;
                                   self->shownProgress_ = v;
                                   // Progress is in percent and the slider takes a fraction: 45
                                   // becomes 0.45.
                                   if (self->progressSlider) self->progressSlider->SetFillAmount(v / 100.f);
                               })
                               .ID();
    } else {
        if (progressSlider) progressSlider->SetFillAmount(targetProgress_ / 100.f);
        shownProgress_ = targetProgress_;
    }
    if (LevelNumberText) LevelNumberText->SetText(levelNumberPrefix + std::to_string(player->Level()));
}

void LevelGUIController::OnLevelChange(int level, std::int64_t reward, bool useReward) {
    Refresh();
    if (reward > 0 && useReward) OfferReward(level, reward);
}

void LevelGUIController::OfferReward(int level, std::int64_t reward) {
    GuiController* gui = GuiController::Instance();
    if (!gui) {
        engine::Log::Warning(kNoGui);
        return;
    }
    gui->ShowMessageWithYesNoCloseButton(
        LevelUpCongratulationTemplate.Get(), std::to_string(reward), std::to_string(level),
        [reward] {
            // The window may be answered much later, so the player is looked up again then; the
            // amount was fixed when the offer was made.
            if (SlotPlayer* player = SlotPlayer::Instance()) player->AddCoins(static_cast<double>(reward));
        },
        nullptr, nullptr);
}

void LevelGUIController::OnDestroy() { subscriptions_.clear(); }

void LevelXP_PU::RefreshWindow() {
    if (const SlotPlayer* player = SlotPlayer::Instance(); player && XPValue) {
        XPValue->SetText(NumberFormatter::Format(player->LevelProgress(), kProgressFormat));
    }
    PopUpsController::RefreshWindow();
}
