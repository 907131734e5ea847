#pragma once
// The common reward popup: up to three lines (coins, bonus, a cash amount). Its content lives in
// static fields that the show overloads set, so the popup reads them when it is made; one popup
// exists at a time.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Reflect.h"
#include "reward/core/AdRebateModel.h"
#include "reward/core/views/ZyView.h"
#include "reward/features/withdraw/ZyWithdrawInfo.h"

class ZyRewardView : public ZyCommonView {
    ENGINE_COMPONENT(ZyRewardView, ZyCommonView)
public:
    static constexpr std::string_view kRewardGetEvent = "reward_get";
    static constexpr std::string_view kPlacementKey = "placement";
    static constexpr std::string_view kChristmasPlacement = "Christmas";
    static constexpr std::string_view kBusyLog = "ZyRewardView: a reward flow is running; the request is ignored";
    static constexpr std::string_view kSkippedLog = "ZyRewardView: advert not watched; nothing paid";

    ENGINE_FIELDS()

    // Static content of the popup.
    static double rewardCoins;
    static double rewardBonus;
    static bool isCanDouble;
    static std::string adPlacement;
    static std::optional<ZyWithdrawInfo> withdrawInfo;

    // Amounts the caller already has.
    static void ShowView(double coin, double bonus, bool doubles, std::string_view adPlacement);
    // A cash amount; closing the popup leads on to its withdrawal.
    static void ShowView(const ZyWithdrawInfo& into, bool doubles);
    static void ShowView(const AdRebateInfo& info, bool doubles);
    // The seasonal reward after a rewarded advert; rewardFinish runs once its request answered.
    static void ShowChristmasReward(std::function<void()> rewardFinish);
    // Whether an advert or rebate flow of the popup runs now.
    static bool IsFlowRunning() { return flowRunning; }

    // Tests: back to the start of a run (Engine::Reset does it).
    static void ResetState();

private:
    static void Open();
    // Plays a rewarded advert and calls paid once it closed after being watched; every other end
    // of the play ends the flow.
    static void PlayRewarded(std::string_view placement, std::function<void()> paid);
    static void EndFlow();

    static inline bool flowRunning = false;
};
