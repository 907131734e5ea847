#pragma once
// The reward layer's settings asset (shipped JSON): the login settings sent to the host, the
// currency list and two start-up switches. Member names are the JSON keys of the asset and of the
// login settings the bridge sends to the host.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Assets.h"
#include "engine/Reflect.h"
#include "reward/core/CoinCodes.h"

// Keys of the Pellar advert mediation; all empty by default.
struct PellarConfig {
    std::string appKey;
    std::string appId;
    std::string rewardUnitId;
    std::string rewardUnitId2;
    std::string interUnitId;
    std::string bannerUnitId;

    ENGINE_FIELDS(appKey, appId, rewardUnitId, rewardUnitId2, interUnitId, bannerUnitId)
};

// The login settings; a new asset starts from these defaults.
struct LoginConfig {
    static constexpr std::string_view kDefaultOtherStoreAppID = "0000000000";
    static constexpr std::string_view kDefaultAscribeKey = "slotgameAttribution000";
    static constexpr std::string_view kDefaultChannel = "default";
    static constexpr std::string_view kDefaultPrdid = "10001";
    // The host layer's status texts, used here as plain defaults.
    static constexpr std::string_view kFailureStatusText = "0";
    static constexpr std::string_view kSuccessStatusText = "1";

    std::string otherStoreAppID{kDefaultOtherStoreAppID};
    // Tracking-permission wait time.
    std::string waitForATTTimeout{kFailureStatusText};
    std::string is_AppKey;
    std::optional<PellarConfig> pellarConfig;
    std::string ascribeKey{kDefaultAscribeKey};
    std::string secondAttrAppToken;
    std::string taAppID;
    // Test mode: requests go to the test host. The shipped asset turns it off.
    bool isDebug = true;
    // Replaces the built-in host when not empty (https, or http on the loopback address).
    std::string customHost;
    std::string channel{kDefaultChannel};
    // Client version number as decimal text.
    std::string cversion{kSuccessStatusText};
    std::string prdid{kDefaultPrdid};
    std::string startFrom;
    std::string tag;
    bool enableInnerTrack = true;
    // Opens the log console at start.
    bool isOpenLog = false;

    ENGINE_FIELDS(otherStoreAppID, waitForATTTimeout, is_AppKey, pellarConfig, ascribeKey, secondAttrAppToken, taAppID,
                  isDebug, customHost, channel, cversion, prdid, startFrom, tag, enableInnerTrack, isOpenLog)
};

// Start-up switches of the automatic sign-in and offline box.
struct SceneConfig {
    bool isAutoPopSignIn = false;
    bool isAutoPopOfflineBox = false;

    ENGINE_FIELDS(isAutoPopSignIn, isAutoPopOfflineBox)
};

class SDKConfig : public engine::Asset {
public:
    // The built-in SDK version.
    static constexpr std::string_view QoSDKVersion = "slotgame-reward-sdk-1.0";
    static constexpr const char* kResourcePath = "reward/SDKConfig";
    static constexpr std::string_view kMissingLog = "SDKConfig: settings asset missing, built-in defaults used: ";

    // Set from QoSDKVersion whenever the asset is read through Instance.
    std::string SDK_VERSION;
    LoginConfig loginConfig;
    std::vector<CoinCodes> currencyConfig;
    SceneConfig sceneCfg;

    ENGINE_FIELDS(SDK_VERSION, loginConfig, currencyConfig, sceneCfg)

    // The asset, loaded once per run. Without it (an error line) the defaults above stand in, so
    // no reader fails; the next run tries again.
    static SDKConfig& Instance();
};
