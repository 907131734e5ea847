#pragma once
// The reward layer's session state: the logged-in player's login information and signed request
// header, the base addresses of the reward servers, the fixed maps from reward scenes to the
// server's game codes and to their analytics names, and the shared log list of the log console.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "reward/core/LogVO.h"
#include "reward/core/LoginInfo.h"
#include "reward/core/views/SceneType.h"

// Game codes of the reward server; where one travels as text it is the value's name.
enum class GameCode {
    None = 0,
    Checkin = 1,
    LuckyWheel = 2,
    LuckyScratch = 3,
    Slot = 4,
    Openbox__offline = 5,
    Openbox__bubble = 6,
    Openbox__popup = 7,
    Openbox__float = 8,
    Balance = 9,
    Achievement = 10,
};

// The enumerator's name (double underscore included); "?" outside the enumeration.
std::string_view GameCodeName(GameCode code);

class FrameConst {
public:
    // Analytics names of the reward scenes.
    static constexpr std::string_view kStaticSignIn = "sign_in";
    static constexpr std::string_view kStaticSlot = "slot";
    static constexpr std::string_view kStaticScratchCard = "scratch_card";
    static constexpr std::string_view kStaticTurntable = "turntable";
    static constexpr std::string_view kStaticPopupBox = "popup_box";
    static constexpr std::string_view kStaticBubbleBox = "bubble_box";
    static constexpr std::string_view kStaticFloatBox = "float_box";
    static constexpr std::string_view kStaticOfflineBox = "offline_box";
    static constexpr std::string_view kStaticBalance = "balance";
    static constexpr std::string_view kStaticAchievement = "achievement";

    // Preference keys of the launch time and of the last loss of focus.
    static constexpr std::string_view SDK_GAME_START_TIME = "sdk_game_start_time";
    static constexpr std::string_view SDK_GAME_PAUSE_TIME = "sdk_game_pause_time";

    // Base addresses of the reward service (deployment settings). Every one is https; only a
    // custom host may be plain http, and only on the loopback address (the local reward server).
    static constexpr std::string_view kTestHost = "https://test.reward.slotgame.example";
    static constexpr std::string_view kBuiltInHost = "https://reward.slotgame.example";
    static constexpr std::string_view kBuiltInCenterHost = "https://center.slotgame.example";
    // Paths of the services under a host.
    static constexpr std::string_view kApiPath = "/reward/api/v1/server/";
    static constexpr std::string_view kAccountPath = "/reward/api/v1/acct/user/";
    static constexpr std::string_view kPayPath = "/reward/api/v1/payee/";
    static constexpr std::string_view kCoinPath = "/reward/api/v1/wallet/";
    static constexpr std::string_view kCommonPath = "/reward/common/v1/basic/";
    static constexpr std::string_view kAttributionPath = "/center/track/v1/attribution/";
    static constexpr std::string_view kRefusedCustomHost =
        "FrameConst: custom host refused (https only, or http on the loopback address); the built-in host is used: ";

    // The size bound of the log list.
    static constexpr int maxLogs = 1000;

    // The session: absent until the first successful login (and again after Engine::Reset).
    static std::optional<LoginInfo>& loginInfo();
    // The signed request header (a JSON object as text); absent before the login.
    static std::optional<std::string>& AdHeader();
    // The reward layer's log lines, filled and shown by the log console.
    static std::vector<LogVO>& logList();
    // The ten reward scenes that have a game code, and their analytics names.
    static const std::map<SceneType, GameCode>& gameCodeMap();
    static const std::map<SceneType, std::string_view>& gameStaticMap();
    // The scene's analytics name; empty for a scene without one.
    static std::string_view StaticName(SceneType scene);

    // The test host in debug mode, else the custom host when one is set (and allowed), else the
    // built-in host. Read on every call from the settings asset.
    static std::string Host();
    // The test host in debug mode, else the built-in center host; the custom host never applies.
    static std::string CenterHost();
    static std::string ServerHost() { return Host() + std::string(kApiPath); }
    static std::string AccountServerHost() { return Host() + std::string(kAccountPath); }
    static std::string PayServerHost() { return Host() + std::string(kPayPath); }
    static std::string CoinServerHost() { return Host() + std::string(kCoinPath); }
    static std::string CommonServerHost() { return Host() + std::string(kCommonPath); }
    static std::string AttributionServerHost() { return CenterHost() + std::string(kAttributionPath); }

    // A base address the reward layer may talk to: https with a host name, or http on 127.0.0.1,
    // localhost or [::1] with an optional port.
    static bool IsAllowedHost(std::string_view host);
};
