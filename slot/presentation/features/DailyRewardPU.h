#pragma once
// The daily reward popup: one line per visible day, the claimable one with its get button. The
// counter grows without bound; here it maps to a reward of the list, repeating the row or staying
// on its last reward.
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/Reflect.h"
#include "slot/presentation/features/DailyRewardController.h"
#include "slot/presentation/popups/PopUpsController.h"

class DailyRewardLine;

class DailyRewardPU : public PopUpsController {
    ENGINE_COMPONENT(DailyRewardPU, PopUpsController)
public:
    // Seconds between paying and closing.
    static constexpr float kCloseDelay = 1.5f;
    static constexpr std::string_view kNoControllerLog = "DailyRewardPU: no DailyRewardController";
    static constexpr std::string_view kNoRewardsLog = "DailyRewardPU: the reward list is empty";

    std::vector<engine::Ref<DailyRewardLine>> dailyRewardLines;
    ENGINE_FIELDS(dailyRewardLines)

    // The reward index a day maps to in a list of count rewards (count > 0).
    static int RewardIndex(int day, int count, bool repeating);

    const GameReward& RewardToPay() const { return reward_; }
    // The claimable day read at the refresh, -1 when none or once paid.
    int RewardDay() const { return rewardDay_; }

    void RefreshWindow() override;
    // Pays the claimable day once, turns the controls off and closes shortly after.
    void Apply_Click();

    void Awake() override;

private:
    std::vector<GameReward> rewards_;
    GameReward reward_;
    int rewardDay_ = -1;
};
