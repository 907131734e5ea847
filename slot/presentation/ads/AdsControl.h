#pragma once
// The slot kit's advert facade. The game's real adverts are played by the reward layer, so this
// facade is a dead end: every show or hide only writes a log line and never calls back. The kit's
// hooks still ask it at their moments, so their counting stays as the scenes expect. One live
// instance: the first that wakes; a later one destroys its own object.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Reflect.h"

// One rewarded advert slot.
struct RewardAd {
    static constexpr std::string_view kDefaultName = "rewarded";
    static constexpr std::string_view kDefaultUnitIdAndroid = "rewarded-android";
    static constexpr std::string_view kDefaultUnitIdIos = "rewarded-ios";

    std::string name{kDefaultName};
    std::string adUnitIdAndroid{kDefaultUnitIdAndroid};
    std::string adUnitIdIOS{kDefaultUnitIdIos};

    ENGINE_FIELDS(name, adUnitIdAndroid, adUnitIdIOS)
};

class AdsControl : public engine::Behaviour {
    ENGINE_COMPONENT(AdsControl, engine::Behaviour)
public:
    using Callback = std::function<void()>;
    // (success, advert name, reward amount)
    using RewardCallback = std::function<void(bool, std::string, double)>;

    static constexpr std::string_view kDefaultBannerIdAndroid = "banner-android";
    static constexpr std::string_view kDefaultBannerIdIos = "banner-ios";
    static constexpr std::string_view kDefaultInterstitialIdAndroid = "interstitial-android";
    static constexpr std::string_view kDefaultInterstitialIdIos = "interstitial-ios";
    static constexpr std::string_view kShowBannerLog = "AdsControl: show banner";
    static constexpr std::string_view kHideBannerLog = "AdsControl: hide banner";
    static constexpr std::string_view kShowInterstitialLog = "AdsControl: show interstitial";
    static constexpr std::string_view kShowRewardedLog = "AdsControl: show rewarded advert ";
    static constexpr std::string_view kNoSoundMasterWarning = "AdsControl: no sound master for the advert's music";

    std::string bannerAdUnitIdAndroid{kDefaultBannerIdAndroid};
    std::string bannerAdUnitIdIos{kDefaultBannerIdIos};
    std::string interstitialAdUnitIdAndroid{kDefaultInterstitialIdAndroid};
    std::string interstitialAdUnitIdIos{kDefaultInterstitialIdIos};
    std::vector<RewardAd> rewardAds;

    ENGINE_FIELDS(bannerAdUnitIdAndroid, bannerAdUnitIdIos, interstitialAdUnitIdAndroid, interstitialAdUnitIdIos,
                  rewardAds)

    static AdsControl* Instance() { return instance_.Get(); }

    void Awake() override;

    void ShowBanner();
    void HideBanner();
    void ShowInterstitial(Callback opened, Callback closed);
    void ShowRewardedAd(std::string_view adName, Callback opened, Callback closed, RewardCallback reward);

    // The music callbacks every hook passes: stop the music at once while an advert is up, play
    // the current music again when it closes.
    static Callback StopMusicCallback();
    static Callback PlayMusicCallback();

private:
    static inline engine::Ref<AdsControl> instance_;
};
