#pragma once
// The game side of the reward layer: the shell and the slot machine reach the reward layer only
// through it. So far: the start of the reward layer, the login state, adverts, the lucky wheel of the
// big wins and the hooks of the shell's boot and of the slot machine.
#include <functional>
#include <string_view>

#include "reward/core/AdModel.h"

class SDKAdapter {
public:
    // Localisation key of the toast shown when no rewarded advert could be loaded.
    static constexpr std::string_view kAdLoadFailKey = "ad_load_fail";
    static constexpr std::string_view kNoToastHost = "SDKAdapter: no toast host; toast skipped:";
    static constexpr std::string_view kLoggedIn = "SDKAdapter.InitSDK: the reward layer is logged in";
    static constexpr std::string_view kLoginFailed = "SDKAdapter.InitSDK: the reward layer's login failed";
    // Game coins per unit of the currency mall's coin value, set at every start.
    static constexpr double kGameCoinRate = 10000;

    // The reward layer's login has succeeded.
    static bool HasInit() { return sdkInited; }
    // Review mode: always so without login information.
    static bool AuditMode() { return !sdkInited; }

    // Starts the reward layer: the currency mall's coin rate, then the login through the host
    // (scores loaded with it) while the game clock starts from the device's UTC time. The login
    // answers later through success (then HasInit) or fail; a host that never answers calls neither.
    static void InitSDK(std::function<void()> success, std::function<void()> fail);
    // Hooks of the shell's boot: the banner after the game panel is shown (empty), and the
    // player's gold changed (the reward layer's copy of the coins comes with its currency mall).
    static void ShowBanner() {}
    static void SetWithdrawGold() {}

    // Plays an advert of the placement. success runs when the advert closes; a rewarded advert
    // that cannot be loaded shows the advert-failure toast and runs fail.
    static void AdPlay(std::string_view adPlacement, AdType adType, std::function<void()> success,
                       std::function<void()> fail);
    // Opens the reward layer's new lucky wheel.
    static void OpenSlot();
    // Hook of the slot machine's bonus payouts; intentionally empty.
    static void OpenPopupBox() {}

private:
    static inline bool sdkInited = false;
};
