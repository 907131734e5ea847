#pragma once
// The two remote configurations of the reward server and the Orvia materials. Member names are
// the replies' JSON keys; a missing member keeps its default, a record the reply leaves out is
// absent.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Reflect.h"
#include "reward/core/ZyGameSceneConfig.h"

// ---- The scene configuration.

// A promotional pop-up.
struct ZyPopUpAdConfig {
    int id = 0;
    int country = 0;
    std::string image;  // an image address
    std::string mediaSource;
    std::string oneLinkUrl;
    std::string prdId;
    std::string pkgName;
    int sort = 0;

    ENGINE_FIELDS(id, country, image, mediaSource, oneLinkUrl, prdId, pkgName, sort)
};

// The scrolling notice: its text and repeat interval.
struct ZyAnnounceMarqueeConfig {
    std::string content;
    std::int64_t interval = 0;

    ENGINE_FIELDS(content, interval)
};

struct ZyPopUpAnnounceConfig {
    std::string content;

    ENGINE_FIELDS(content)
};

struct ZyAnnounceConfig {
    std::optional<ZyAnnounceMarqueeConfig> marquee;
    std::optional<ZyPopUpAnnounceConfig> popUpAnnounce;

    ENGINE_FIELDS(marquee, popUpAnnounce)
};

struct ZyEnterSdkConfig {
    std::vector<ZyPopUpAdConfig> popUpAdVOList;
    std::optional<ZyAnnounceConfig> announceConfig;
    // The pacing rules, one record per game code.
    std::vector<ZyGameSceneConfig> gameSceneConfigList;
    // 1: the currency mall's game coins live on the server.
    int needCustomCoin = 0;

    ENGINE_FIELDS(popUpAdVOList, announceConfig, gameSceneConfigList, needCustomCoin)
};

// ---- The client configuration.

enum class ZyOtherItemType { Orvia = 0, Quelmor = 1 };

// One placement of the Orvia offer wall.
struct OrviaPlacement {
    std::string Placement;
    int isShow = 0;  // 1: used
    int isApi = 0;   // 1: its images come from the Orvia materials request
    std::vector<std::string> images;
    int time = 0;
    std::string image;
    int index = 0;

    ENGINE_FIELDS(Placement, isShow, isApi, images, time, image, index)
};

// What the promotion banner shows; the chosen source is an Orvia or a Quelmor.
struct BannerItem {
    virtual ~BannerItem() = default;

    ZyOtherItemType type = ZyOtherItemType::Orvia;
    std::vector<std::string> images;
    int time = 0;  // carousel time

    ENGINE_FIELDS(type, images, time)
};

struct Orvia : BannerItem {
    std::string AppKey;
    std::optional<OrviaPlacement> home;
    std::optional<OrviaPlacement> offerwall;

    ENGINE_FIELDS(type, images, time, AppKey, home, offerwall)
};

struct Quelmor : BannerItem {
    std::string url;  // the banner's link

    ENGINE_FIELDS(type, images, time, url)
};

// The advert shown when a reward box opens.
struct SceneAd {
    std::string OrviaPlacement;
    std::string ClickURL;  // opened instead when the placement is not ready
    int FloatBoxFirstInterstitial = 0;
    int FloatBoxInterstitial = 0;
    int BubbleBoxFirstInterstitial = 0;
    int BubbleBoxInterstitial = 0;

    ENGINE_FIELDS(OrviaPlacement, ClickURL, FloatBoxFirstInterstitial, FloatBoxInterstitial, BubbleBoxFirstInterstitial,
                  BubbleBoxInterstitial)
};

// A social-media image and its link.
struct WeMedia {
    std::string ShowURL;
    std::string ClickURL;

    ENGINE_FIELDS(ShowURL, ClickURL)
};

struct ConfigModel {
    std::optional<struct Quelmor> Quelmor;
    std::optional<struct Orvia> Orvia;
    std::optional<struct SceneAd> SceneAd;
    std::optional<struct WeMedia> WeMedia;

    ENGINE_FIELDS(Quelmor, Orvia, SceneAd, WeMedia)
};

// A record of the settings that nothing reads.
struct OrviaConfig {
    std::string OrviaAppKey;
    std::string OrviaPlacement;

    ENGINE_FIELDS(OrviaAppKey, OrviaPlacement)
};

// One entry of the Orvia materials reply.
struct OrviaMaterials {
    std::string placement_id;
    std::string country_code;  // the countries served; empty for all
    std::vector<std::string> urls;

    ENGINE_FIELDS(placement_id, country_code, urls)
};
