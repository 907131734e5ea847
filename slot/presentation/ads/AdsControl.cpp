/*
 * Answers advert requests with a log line alone and drops the callbacks handed in with them. It
 * also supplies the pair of music callbacks that callers pass along, which look up the sound
 * master when they run, not when they are made. Awake decides which component the shared instance
 * refers to.
 */
#include "slot/presentation/ads/AdsControl.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "foundation/util/GameLog.h"
#include "slot/presentation/sound/SoundMaster.h"

ENGINE_REGISTER_COMPONENT(AdsControl)

void AdsControl::Awake() {
    // An empty reference lets the first component through to claim the instance, and the identity
    // test keeps that component from destroying itself should Awake run again.
    if (instance_ && instance_.Get() != this) {
        engine::Destroy(gameObject());
        return;
    }
    instance_ = this;
}

void AdsControl::ShowBanner() { engine::Log::Info(kShowBannerLog); }

void AdsControl::HideBanner() { engine::Log::Info(kHideBannerLog); }

void AdsControl::ShowInterstitial(Callback /*opened*/, Callback /*closed*/) { engine::Log::Info(kShowInterstitialLog); }

void AdsControl::ShowRewardedAd(std::string_view adName, Callback /*opened*/, Callback /*closed*/,
                                RewardCallback /*reward*/) {
    engine::Log::Info(std::string(kShowRewardedLog) + std::string(adName));
}

AdsControl::Callback AdsControl::StopMusicCallback() {
    return [] {
        if (SoundMaster* sound = SoundMaster::Instance()) {
            sound->ForceStopMusic();
            return;
        }
        GameLog::LogWarning(kNoSoundMasterWarning);
    };
}

AdsControl::Callback AdsControl::PlayMusicCallback() {
    return [] {
        if (SoundMaster* sound = SoundMaster::Instance()) {
            sound->PlayCurrentMusic();
            return;
        }
        GameLog::LogWarning(kNoSoundMasterWarning);
    };
}
