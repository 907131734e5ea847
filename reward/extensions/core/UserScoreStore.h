#pragma once
// The player's reward-layer cash score as the extension features see it: the last ad-rebate coin
// information, the score-changed event, the game level the malls show and the newcomer-task
// counters (stored, so they survive restarts).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Event.h"
#include "engine/Reflect.h"

// The bonus pool's coin information (the data of its configuration reply).
struct ZyAdRebateCoinInfo {
    double coin = 0;
    // 1 = yesterday's bonus has been taken.
    int take = 0;
    double todayBonus = 0;
    double yesterdayBonus = 0;
    double minAmount = 0;
    double maxAmminAmountount = 0;  // carried, not read (the server spells it so)
    int rate = 0;                   // bonus points per unit of cash
    std::int64_t curTime = 0;       // server time, Unix seconds
    int isLocalZone = 0;            // 1: days count in the device's zone

    ENGINE_FIELDS(coin, take, todayBonus, yesterdayBonus, minAmount, maxAmminAmountount, rate, curTime, isLocalZone)
};

class UserScoreStore {
public:
    enum class NewcomerWelfareTaskType { game_level = 0, install = 1, ad_num = 2, invite = 3 };

    static constexpr std::string_view kGameLevelKey = "sdk_extends_game_level";
    static constexpr std::string_view kGameLevelCounterKey = "sdk_newcomer_game_level";
    static constexpr std::string_view kInstallCounterKey = "sdk_newcomer_install";
    static constexpr std::string_view kAdNumCounterKey = "sdk_newcomer_ad_num";
    static constexpr std::string_view kInviteCounterKey = "sdk_newcomer_invite";
    // The server's task type codes, in the order of the enumeration.
    static constexpr std::string_view kGameLevelCode = "game_level";
    static constexpr std::string_view kInstallCode = "install";
    static constexpr std::string_view kAdNumCode = "ad_num";
    static constexpr std::string_view kInviteCode = "invite";

    // (coin, total bonus) on every change of the cash score.
    static engine::Event<double, double>& scoreListener();
    // Loads the score after the login: nothing while the login's Balance switch is 0; otherwise
    // the bonus pool's coin information, the stored game coins pushed to the game again, and, when
    // the scene configuration keeps the game coins on the server, their total from there.
    static void InitUserScoreInfo();
    // None until the first answer; Engine::Reset (tests) drops it.
    static std::optional<ZyAdRebateCoinInfo>& scoreInfo();

    static int GameLevel();
    static void SetGameLevel(int level);

    static void UpdateScore(double coinAmount);
    static void UpdateScore(double coinAmount, double bonus);
    // todayBonus, plus yesterdayBonus while it is not taken; 0 without scoreInfo.
    static double GetTotalBonus();

    // The counter of a task type; 0 for a type or code outside the four.
    static int GetNewcomerWelfareData(NewcomerWelfareTaskType type);
    static int GetNewcomerWelfareData(std::string_view taskType);
    // Stores and returns count; any other type or code stores nothing and returns 0.
    static int SetNewcomerWelfareData(NewcomerWelfareTaskType type, int count);
    static int SetNewcomerWelfareData(std::string_view taskType, int count);
    // Counts newcomer task progress while the programme runs (and tells the task model's
    // listener); dropped otherwise.
    static void AddNewcomerWelfareData(NewcomerWelfareTaskType taskType, int count);
    // Counts the offer wall's partner games installed (through the wall or found on the device)
    // beyond the stored install counter as newcomer progress.
    static void CheckInstalledCount();
    // Whether a server code names one of the four kinds; the code of a kind (empty outside them).
    static bool IsTaskTypeCode(std::string_view code) { return TypeOfCode(code).has_value(); }
    static std::string_view CodeOf(NewcomerWelfareTaskType type);

private:
    static std::optional<std::string_view> CounterKey(NewcomerWelfareTaskType type);
    static std::optional<NewcomerWelfareTaskType> TypeOfCode(std::string_view code);
};
