#include "reward/features/popups/ZyRewardView.h"

#include <memory>

#include "engine/Engine.h"
#include "foundation/util/GameLog.h"
#include "reward/core/AdModel.h"
#include "reward/core/SDKReport.h"
#include "reward/core/views/ZyToastView.h"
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
    flowRunning = false;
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

void ZyRewardView::ShowView(const AdRebateInfo& info, bool doubles) {
    rewardCoins = info.addCoin;
    rewardBonus = info.addBonus;
    isCanDouble = doubles;
    Open();
}

void ZyRewardView::EndFlow() { flowRunning = false; }

void ZyRewardView::PlayRewarded(std::string_view placement, std::function<void()> paid) {
    auto rewarded = std::make_shared<bool>(false);
    auto end = [] { EndFlow(); };
    AdModel::Callbacks callbacks;
    callbacks[adCallbackType::loadFail] = end;
    callbacks[adCallbackType::willShowFail] = end;
    callbacks[adCallbackType::playFinish] = [rewarded] { *rewarded = true; };
    callbacks[adCallbackType::rewardFinish] = [rewarded] { *rewarded = true; };
    callbacks[adCallbackType::close] = [rewarded, paid = std::move(paid)] {
        if (!*rewarded) {
            GameLog::Log(kSkippedLog);
            EndFlow();
            return;
        }
        paid();
    };
    AdModel::Play(placement, AdType::reward, BannerType::size_smart, std::move(callbacks));
}

void ZyRewardView::ShowChristmasReward(std::function<void()> rewardFinish) {
    if (flowRunning) {
        GameLog::Log(kBusyLog);
        return;
    }
    flowRunning = true;
    PlayRewarded(kChristmasPlacement, [rewardFinish = std::move(rewardFinish)] {
        ZySDKCommon::ShowLoading();
        AdRebateModel::ReqChristmas([rewardFinish](const AdRebateInfo& info) {
            flowRunning = false;
            ZySDKCommon::HideLoading();
            if (rewardFinish) rewardFinish();
            if (!(info.addCoin > 0)) return;
            SDKReport::Report(kRewardGetEvent,
                              SDKReport::Values{{std::string(kPlacementKey), std::string(kChristmasPlacement)}});
            ShowView(info, false);
        });
    });
}
