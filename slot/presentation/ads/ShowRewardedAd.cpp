/*
 * Passes a show request to the advert facade and turns the reported result into scene events. The
 * reward callback holds an engine reference and checks it, so an answer that finds the component
 * gone invokes nothing.
 */
#include "slot/presentation/ads/ShowRewardedAd.h"

#include "engine/Object.h"
#include "slot/presentation/ads/AdsControl.h"

ENGINE_REGISTER_COMPONENT(ShowRewardedAd)

void ShowRewardedAd::Show() {
    AdsControl* ads = AdsControl::Instance();
    if (!ads) return;
    engine::Ref<ShowRewardedAd> self(this);
    ads->ShowRewardedAd(adName, AdsControl::StopMusicCallback(), AdsControl::PlayMusicCallback(),
                        [self](bool success, const std::string&, double) {
                            if (ShowRewardedAd* hook = self.Get()) hook->OnReward(success);
                        });
}

void ShowRewardedAd::OnReward(bool success) {
    if (success) {
        CompleteEvent.Invoke();
    } else {
        FailedEvent.Invoke();
    }
}
