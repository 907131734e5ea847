#pragma once
// The reward layer's session state: the logged-in player's login information and the fixed maps
// from reward scenes to the server's game codes and to their analytics names.
#include <map>
#include <optional>
#include <string_view>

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

    // The session: absent until the first successful login (and again after Engine::Reset).
    static std::optional<LoginInfo>& loginInfo();
    // The ten reward scenes that have a game code, and their analytics names.
    static const std::map<SceneType, GameCode>& gameCodeMap();
    static const std::map<SceneType, std::string_view>& gameStaticMap();
    // The scene's analytics name; empty for a scene without one.
    static std::string_view StaticName(SceneType scene);
};
