/*
 * Connects game events to the bonus wheel, the chest popup, level progress and sounds. Awake
 * publishes the object as the live instance and subscribes to wheel results; ShowFortuneWheel
 * remembers the wheel it caused to be created, and OnWheelResult pays only for that one. The coins
 * are credited when their flight effect completes, not when the result arrives.
 */
#include "slot/core/SlotEvents.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "foundation/audio/AuManager.h"
#include "foundation/data/PlayerData.h"
#include "foundation/effects/AnimUtil.h"
#include "foundation/text/CommonExtensions.h"
#include "foundation/util/GameLog.h"
#include "foundation/util/ResUtil.h"
#include "slot/core/MachineServices.h"
#include "slot/core/SlotPlayer.h"
#include "slot/presentation/popups/GuiController.h"
#include "slot/presentation/popups/PopUpsController.h"
#include "slot/presentation/sound/SoundMaster.h"
#include "slot/presentation/wheel/FortuneWheelInstantiator.h"
#include "slot/presentation/wheel/WheelController.h"

ENGINE_REGISTER_COMPONENT(SlotEvents)

void SlotEvents::Awake() {
    instance_.Reset(this);
    // The instantiator has to be assigned by now, since the subscription is made here and not when
    // a wheel is shown.
    if (VantorFW::FortuneWheelInstantiator* instantiator = Instantiator.Get())
        wheelResult_ = instantiator->SpinResultEvent.SubscribeScoped([this](int coins, bool) { OnWheelResult(coins); });
}

float SlotEvents::MiniGameBetLevel() const {
    const SlotEvents* live = instance_.Get();
    return live ? live->miniGameBetLevel_ : miniGameBetLevel_;
}

void SlotEvents::SetMiniGameBetLevel(float level) {
    // The level is stored on the live instance, whichever object is called, and MiniGameBetLevel
    // reads it from there too. Before an instance exists, the object uses its own field.
    SlotEvents* live = instance_.Get();
    (live ? live : this)->miniGameBetLevel_ = level;
}

bool SlotEvents::MiniGameStarted() const {
    const VantorFW::FortuneWheelInstantiator* instantiator = Instantiator.Get();
    return instantiator && instantiator->fortuneWheel.Get() != nullptr;
}

void SlotEvents::PlayClip(const std::shared_ptr<engine::AudioClip>& clip) const {
    if (SoundMaster* sound = SoundMaster::Instance()) sound->PlayClip(0.f, clip);
}

void SlotEvents::ShowFortuneWheel(bool) {
    PlayClip(bonusSound);
    VantorFW::FortuneWheelInstantiator* instantiator = Instantiator.Get();
    if (!instantiator) {
        GameLog::LogWarning(kNoInstantiatorLog);
        return;
    }
    // Comparing with the wheel from before Create keeps a wheel that was already there, perhaps
    // the daily spin's, from being taken as this object's own.
    const VantorFW::WheelController* before = instantiator->fortuneWheel.Get();
    instantiator->Create(miniGameBetLevel_, autoStartMiniGame);
    if (VantorFW::WheelController* wheel = instantiator->fortuneWheel.Get()) {
        if (wheel != before) ownWheel_ = wheel;
        wheel->SetBlocked(autoStartMiniGame, autoStartMiniGame);
    }
}

void SlotEvents::ShowChestMiniGame() {
    if (GuiController* gui = GuiController::Instance())
        gui->ShowPopUp(chestsTemplate.Get());
    else
        GameLog::LogWarning(kNoGuiLog);
}

void SlotEvents::AddLevelProgress(float progress) {
    if (SlotPlayer* player = SlotPlayer::Instance())
        player->AddLevelProgress(progress);
    else
        GameLog::LogWarning(kNoPlayerLog);
    // Played even when there is no player and the progress is dropped.
    PlayClip(winCoinsSound);
}

void SlotEvents::OnWheelResult(int coins) {
    // The shared instantiator also relays the daily spin's wheels, which pay themselves.
    const VantorFW::FortuneWheelInstantiator* instantiator = Instantiator.Get();
    // Without an own wheel, or once the instantiator holds a different one, the result is ignored,
    // so the same coins are not paid twice.
    if (!ownWheel_ || !instantiator || instantiator->fortuneWheel.Get() != ownWheel_.Get()) return;
    AuManager::PlaySound(kWheelWinSound);
    const engine::Vector3 target = ResUtil::GetVar<engine::Vector3>(kCoinTargetKey);
    // Only static services below: the hub may be gone when the coins land.
    AnimUtil::PlayCoinEffect(engine::Vector3::zero(), target, kCoinType, kCoinEmitTime).Then([coins, target] {
        PlayerData& player = PlayerData::I();
        // Gold is read when the coins land, so changes made during the flight are kept: 500 gold,
        // 100 spent meanwhile and a win of 200 end at 600. The credit does not depend on the
        // payout service, which only gets the position and the score text.
        player.SetGold(player.Gold() + coins);
        const engine::Vector3 at{target.x + kScoreOffsetX, target.y + kScoreOffsetY, target.z};
        const std::string score = std::string(kScorePrefix) + CommonExtensions::CurrencyFmt(coins);
        if (PayoutService* payout = PayoutService::Current())
            payout->OnBonusPayout(at, score);
        else
            GameLog::LogWarning(kNoPayoutService);
    });
}
