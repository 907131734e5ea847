#include "reward/features/popups/ZyRewardView.h"

#include "engine/Engine.h"
#include "reward/core/views/SDKUIManager.h"
#include "reward/core/views/SceneType.h"

ENGINE_REGISTER_COMPONENT(ZyRewardView)

double ZyRewardView::rewardCoins = 0;
double ZyRewardView::rewardBonus = 0;
bool ZyRewardView::isCanDouble = false;
std::string ZyRewardView::adPlacement;
std::optional<ZyWithdrawInfo> ZyRewardView::withdrawInfo;

namespace {

const bool kResetHook = [] {
    engine::Engine::AddResetHook([] { ZyRewardView::ResetState(); });
    return true;
}();

}  // namespace

void ZyRewardView::ResetState() {
    rewardCoins = 0;
    rewardBonus = 0;
    isCanDouble = false;
    adPlacement.clear();
    withdrawInfo.reset();
}

void ZyRewardView::Open() { SDKUIManager::Instance().ShowView(SceneCommonType::RewardView, nullptr, -1); }

void ZyRewardView::ShowView(double coin, double bonus, bool doubles, std::string_view placement) {
    rewardCoins = coin;
    rewardBonus = bonus;
    isCanDouble = doubles;
    adPlacement = std::string(placement);
    Open();
}

void ZyRewardView::ShowView(const ZyWithdrawInfo& into, bool doubles) {
    withdrawInfo = into;
    isCanDouble = doubles;
    Open();
}
