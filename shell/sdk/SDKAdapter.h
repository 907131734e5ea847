#pragma once
// The game side of the reward layer: the shell and the slot machine reach the reward layer only
// through it. It starts the reward layer, keeps the game's coins and the reward layer's copy in step
// both ways, mirrors the cash balance into the player data, counts finished spins as levels, answers
// currency and switch questions and opens the reward screens with the game's life listeners.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "reward/core/AdModel.h"
#include "reward/core/CoinCodes.h"
#include "reward/core/views/SceneType.h"
#include "reward/extensions/core/ExtendsSceneType.h"

class SDKAdapter {
public:
    // Localisation key of the toast shown when no rewarded advert could be loaded.
    static constexpr std::string_view kAdLoadFailKey = "ad_load_fail";
    static constexpr std::string_view kNoToastHost = "SDKAdapter: no toast host; toast skipped:";
    static constexpr std::string_view kLoggedIn = "SDKAdapter.InitSDK: the reward layer is logged in";
    static constexpr std::string_view kLoginFailed = "SDKAdapter.InitSDK: the reward layer's login failed";
    static constexpr std::string_view kDayLevelLog = "SDKAdapter.GamePass: levels today";
    static constexpr std::string_view kOfflineBoxLog = "SDKAdapter.OpenOfflineBox";
    static constexpr std::string_view kBadCurrencyIndexLog = "SDKAdapter: no configured currency at index";
    // Storage keys of the daily level count.
    static constexpr std::string_view kLastDayOfYearKey = "SDKAdapter.lastDayOfYear";
    static constexpr std::string_view kDayLevelCountKey = "SDKAdapter.dayLevelCount";
    static constexpr std::string_view kUsdCurrency = "USD";
    static constexpr std::string_view kIdLanguage = "id";
    static constexpr std::string_view kIdCurrency = "IDR";
    // Game coins per unit of the currency mall's coin value, set at every start.
    static constexpr double kGameCoinRate = 10000;
    // Where the bubble box opens on the game screen.
    static constexpr float kBubbleX = -550.f;
    static constexpr float kBubbleY = 200.f;
    // The cash-out indexes of the two malls; every other index is a configured currency.
    static constexpr int kPointsMallIndex = 2;
    static constexpr int kCurrencyMallIndex = 3;
    // The adapter's own coin account on the reward layer's coin service.
    static constexpr std::string_view kCoinSysCode = "slot_game_coin";
    static constexpr std::string_view kCoinCode = "game_coin";
    static constexpr std::string_view kCoinBackup = "slot game";
    static constexpr double kAddUserScoreAmount = 1000;
    // Event values of the level reports and the user profile.
    static constexpr std::string_view kTrackLevelKey = "level";
    static constexpr std::string_view kTrackSourceKey = "source";
    static constexpr std::string_view kTrackSourceValue = "slot";
    static constexpr std::string_view kProfileKey = "game";
    static constexpr std::string_view kProfileValue = "slot";
    static constexpr std::string_view kTrackLevelLog = "SDKAdapter.TrackLevel:";
    static constexpr std::string_view kProfileLog = "SDKAdapter.ReportUserProfile:";
    static constexpr std::string_view kReportedLog = "reported";
    static constexpr std::string_view kReportFailedLog = "not reported";
    static constexpr std::string_view kAdRebateLog = "SDKAdapter.AdRebate: coins, bonus";

    // The reward layer's login has succeeded.
    static bool HasInit() { return sdkInited; }
    // The login's Balance switch (0 without login information): 0 hides the cash display, 1 shows
    // it with its actions, other values show it without them.
    static int BalanceStatus();
    // Review mode: no login information, or Balance other than 1.
    static bool AuditMode();
    static bool IsUSD();
    static bool IsIDLanguage();
    static bool SceneEntrance(SceneType type);
    static bool ExtendsSceneEntrance(ExtendsSceneType type);
    // Money text of an amount, in the account's own style once logged in.
    static std::string GetCurrencyString(double amount);

    // Logs in again (no score loading), hearing nothing back.
    static void SDKInit();
#ifndef NDEBUG
    // Development builds: moves the logged-in account to the built-in country on the account
    // server, then logs in again.
    static void ChangeCountryCode();
    static constexpr std::string_view kNewCountryCode = "ID";
    static constexpr std::string_view kCountryPath = "country";
    static constexpr std::string_view kCountryTestKey = "test";
    static constexpr std::string_view kCountryTestValue = "1";
    static constexpr std::string_view kCountryUserKey = "userId";
    static constexpr std::string_view kCountryCodeKey = "countryCode";
    static constexpr std::string_view kStatusMember = "status";
    static constexpr std::string_view kMessageMember = "message";
    static constexpr std::string_view kNoAccountLog = "SDKAdapter.ChangeCountryCode: no account or no country code";
    static constexpr std::string_view kCountryChangedLog = "SDKAdapter.ChangeCountryCode: country now";
    static constexpr std::string_view kCountryRefusedLog = "SDKAdapter.ChangeCountryCode: refused:";
    static constexpr std::string_view kCountryFailedLog = "SDKAdapter.ChangeCountryCode: failed:";
#endif

    // Starts the reward layer (the coin rate, both coin listeners, the login through the host, the
    // game clock from the device's UTC time, then the daily reset). The login answers later
    // through success (then HasInit) or fail; a host that never answers calls neither.
    static void InitSDK(std::function<void()> success, std::function<void()> fail);

    // Game events: one passed level today; the malls' game level follows the count.
    static void GamePass();
    static int DayLevelCount() { return dayLevelCount; }
    // The reward layer's cash score changed (its score listener).
    static void DiamondUpdate(double amount, double bonus);
    static float CashAmount() { return cashAmount; }
    static float BonusAmount() { return bonusAmount; }
    // The player's gold changed: the currency mall's copy follows.
    static void SetWithdrawGold();
    static void SetWithdrawSpin(int times);
    static void TrackGameIn(int level);
    static void TrackGamePass(int level);
    static void TrackKeyEvent(const std::vector<std::string>& values);
    // Reports a level event under key; the outcome is only logged.
    static void TrackLevel(std::string_view key, int level);
    static void ReportUserProfile();
    // One level towards the newcomer-welfare game-level task.
    static void AddNewcomer();

    // Reward screens, each with a new life listener of the game.
    static void OpenBubbleBox();
    static void OpenFloatBox();
    static void RemoveBubbleBox();
    static void RemoveFloatBox();
    static void OpenSignInView();
    static void OpenOfflineBox();
    static void OpenScratchCard();
    static void OpenTurntable();
    // Opens the reward layer's new lucky wheel.
    static void OpenSlot();
    static void OpenNewcomer();
    static void OpenNoviceTask();
    static void OpenGuessColor();
    // The daily-task guide, at most once per run.
    static void ShowDailyTaskGuide();
    // The achievement step now reached (the level modulo the steps; 0 when the request fails).
    static void GetAchieveData(std::function<void(int)> result);
    // Claims the reached achievement and shows its settlement; result runs in either case.
    static void ShowAchieveReward(std::function<void()> result);
    // Counts one game level-up into the seasonal tree event.
    static void AddChristmas();
    static void OpenRateGuide();
    // The bonus pool's entrance was pressed: reported, and the guide mask goes away.
    static void OpenBonusPool();
    // Cash-out: the points mall, the currency mall, else the platform withdrawal of the configured
    // currency at that index (none outside the list).
    static void Withdraw(int sysCodeIdx);

    // Plays an advert of the placement. success runs only when the advert reports it was watched
    // and then closes; a load or show failure, or a close without that report, runs fail (a
    // rewarded advert that cannot be loaded also shows the advert-failure toast). At most one of
    // the two runs.
    static void AdPlay(std::string_view adPlacement, AdType adType, std::function<void()> success,
                       std::function<void()> fail);

    // The rebate of a watched advert: its coins and bonus (zeros when it failed).
    static void AdRebate(std::function<void(float, float)> action);
    // The adapter's own coin account; answers are ignored.
    static void GetCoinConfigList();
    static void GetUserCoinInfo();
    static void GetUserCoinInfoSysCode();
    static void GenerateCoinSysCode();
    static void AddUserScore();
    // Takes nCount of coinCode from the configured currency at sysCodeIdx (nothing is sent for
    // an index outside the list); on success the scores are read again.
    static void SubUserScore(int sysCodeIdx, std::string_view coinCode, double nCount, std::function<void()> success,
                             std::function<void()> fail);

    // Hooks with no effect of their own in this game.
    static void ShowBanner() {}
    static void HideBanner() {}
    static void OpenPopupBox() {}
    static void OpenIntegralWall() {}
    static void OpenInviteTask() {}
    static void OpenLuckyDraw() {}
    static void OpenFriendsPrize() {}
    static void CurrencyUpdate(std::string_view /*sysCode*/, double /*amount*/) {}

private:
    static void DailyReset();
    // The configured currency at index, or null outside the list (logged).
    static const CoinCodes* CurrencyAt(int sysCodeIdx);

    static inline bool sdkInited = false;
    static inline bool firstScoreSeen = false;
    static inline bool dailyTaskGuideShown = false;
    static inline int lastDayOfYear = 0;
    static inline int dayLevelCount = 0;
    static inline float cashAmount = -1.f;
    static inline float bonusAmount = -1.f;
};
