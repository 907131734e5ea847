/*
 * Shows the claimable day of the daily reward in a row of lines and pays it on a click. Awake
 * hooks the lines' get buttons, RefreshWindow copies the rewards and the day from
 * DailyRewardController and fills the lines, and Apply_Click hands the chosen reward back to the
 * controller and closes the window. rewardDay_ is the popup's own copy and stops repeated clicks
 * here, while the controller keeps its own check.
 */
#include "slot/presentation/features/DailyRewardPU.h"

#include <algorithm>
#include <cstddef>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "foundation/effects/TweenHelpers.h"
#include "foundation/util/GameLog.h"
#include "slot/presentation/features/DailyRewardLine.h"

ENGINE_REGISTER_COMPONENT(DailyRewardPU)

int DailyRewardPU::RewardIndex(int day, int count, bool repeating) {
    // For 7 rewards, day 9 maps to 2 when repeating and to 6 when not. Adding count before the
    // second remainder keeps a negative day in range: -1 gives 6.
    if (repeating) return ((day % count) + count) % count;
    return std::clamp(day, 0, count - 1);
}

void DailyRewardPU::Awake() {
    engine::Ref<DailyRewardPU> self(this);
    for (const engine::Ref<DailyRewardLine>& line : dailyRewardLines) {
        const DailyRewardLine* live = line.Get();
        engine::Button* button = live ? live->getButton.Get() : nullptr;
        if (!button) continue;
        button->onClick.AddListener([self] {
            if (DailyRewardPU* popup = self.Get()) popup->Apply_Click();
        });
    }
}

void DailyRewardPU::RefreshWindow() {
    const DailyRewardController* controller = DailyRewardController::Instance();
    if (!controller) {
        GameLog::LogWarning(kNoControllerLog);
        return;
    }
    rewards_ = controller->Rewards();
    const int day = controller->RewardDay();
    if (day < 0) return;
    // Nothing to map the day to: nothing is offered rather than an index into an empty list.
    if (rewards_.empty()) {
        GameLog::LogWarning(kNoRewardsLog);
        return;
    }
    rewardDay_ = day;
    const int count = static_cast<int>(rewards_.size());
    const bool repeating = controller->RepeatingReward();
    const int r = RewardIndex(day, count, repeating);
    reward_ = rewards_[static_cast<std::size_t>(r)];
    for (std::size_t i = 0; i < dailyRewardLines.size(); ++i) {
        DailyRewardLine* line = dailyRewardLines[i].Get();
        if (!line) continue;
        const int lineDay = static_cast<int>(i);
        line->SetData(rewards_[static_cast<std::size_t>(RewardIndex(lineDay, count, repeating))], lineDay, r);
    }
    PopUpsController::RefreshWindow();
}

void DailyRewardPU::Apply_Click() {
    if (rewardDay_ >= 0) {
        // Paid once, however often the click arrives before the window has gone.
        rewardDay_ = -1;
        if (DailyRewardController* controller = DailyRewardController::Instance()) {
            controller->ApplyReward(&reward_);
        } else {
            GameLog::LogWarning(kNoControllerLog);
        }
    }
    // Reached with no claimable day too, so a click then just closes the window.
    SetControlActivity(false);
    engine::Ref<DailyRewardPU> self(this);
    TweenHelpers::DelayAction(gameObject(), kCloseDelay, [self] {
        if (DailyRewardPU* popup = self.Get()) popup->CloseWindow();
    });
}
