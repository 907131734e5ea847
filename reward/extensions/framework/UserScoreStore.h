#pragma once
// The player's reward-layer cash score as the extension features see it: the last bonus-pool coin
// information and one score-changed event that the game and the feature screens subscribe to; the
// game level the two malls show and send, and the four stored counters of the newcomer tasks.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/Event.h"
#include "reward/extensions/bonuspool/ZyBonusPoolModel.h"

class UserScoreStore {
public:
    // The newcomer task kinds; value i selects the i-th counter.
    enum class NewcomerWelfareTaskType { game_level = 0, install = 1, ad_num = 2, invite = 3 };
    // The server's codes of the task kinds, in the same order.
    static constexpr std::array<std::string_view, 4> kTaskTypeCodes{"game_level", "install", "ad_num", "invite"};
    static constexpr std::string_view kGameLevelKey = "user_score_game_level";
    static constexpr std::array<std::string_view, 4> kNewcomerKeys{
        "newcomer_welfare_game_level", "newcomer_welfare_install", "newcomer_welfare_ad_num",
        "newcomer_welfare_invite"};

    // Raised with the coin and the total bonus on every change of the score. Engine::Reset (tests)
    // drops the subscribers.
    static engine::Event<double, double>& scoreListener();
    // The last bonus-pool coin information; none until one arrived.
    static std::optional<ZyAdRebateCoinInfo>& scoreInfo();

    // Loads the score after the login: nothing while the login's Balance switch is 0; otherwise
    // the bonus pool's coin information, the stored game coins pushed to the game again, and, when
    // the scene configuration keeps the game coins on the server, their total from there.
    static void InitUserScoreInfo();
    // A feature reports a new cash score (and today's bonus).
    static void UpdateScore(double coinAmount);
    static void UpdateScore(double coinAmount, double bonus);
    // Today's bonus, plus yesterday's while it is not taken; 0 without coin information.
    static double GetTotalBonus();

    // The level the malls show and send; 0 until set.
    static std::int32_t GameLevel();
    static void SetGameLevel(std::int32_t level);
    // A newcomer counter; 0 for a kind outside the four or an unknown code.
    static std::int32_t GetNewcomerWelfareData(NewcomerWelfareTaskType type);
    static std::int32_t GetNewcomerWelfareData(std::string_view taskType);
    // Stores a counter and returns count; any other kind or code stores nothing and returns 0.
    static std::int32_t SetNewcomerWelfareData(NewcomerWelfareTaskType type, std::int32_t count);
    static std::int32_t SetNewcomerWelfareData(std::string_view taskType, std::int32_t count);
    // Counts newcomer task progress while the programme runs (and tells the task model's
    // listener); dropped otherwise.
    static void AddNewcomerWelfareData(NewcomerWelfareTaskType taskType, std::int32_t count);
};
