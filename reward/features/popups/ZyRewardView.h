#pragma once
// The common reward popup: up to three lines (coins, bonus, a cash amount). Its content lives in
// static fields that the show overloads set, so the popup reads them when it is made; one popup
// exists at a time.
#include <optional>
#include <string>
#include <string_view>

#include "engine/Reflect.h"
#include "reward/core/views/ZyView.h"
#include "reward/features/withdraw/ZyWithdrawInfo.h"

class ZyRewardView : public ZyCommonView {
    ENGINE_COMPONENT(ZyRewardView, ZyCommonView)
public:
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

    // Tests: back to the start of a run (Engine::Reset does it).
    static void ResetState();

private:
    static void Open();
};
