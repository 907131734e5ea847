#include "reward/extensions/framework/UserScoreStore.h"

#include "engine/Engine.h"
#include "reward/core/CustomCoinModel.h"
#include "reward/core/EnterSDKConfigManager.h"
#include "reward/core/FrameConst.h"
#include "reward/extensions/mall/ZyCurrencyMallModel.h"

namespace {
struct State {
    engine::Event<double, double> listener;
    std::optional<ZyAdRebateCoinInfo> info;
};
State& Shared() {
    static State state;
    static const bool resetHook = [] {
        engine::Engine::AddResetHook([] {
            state.listener.Clear();
            state.info.reset();
        });
        return true;
    }();
    (void)resetHook;
    return state;
}
}  // namespace

engine::Event<double, double>& UserScoreStore::scoreListener() { return Shared().listener; }
std::optional<ZyAdRebateCoinInfo>& UserScoreStore::scoreInfo() { return Shared().info; }

double UserScoreStore::GetTotalBonus() {
    const auto& info = scoreInfo();
    if (!info) return 0;
    return info->todayBonus + (info->take == 0 ? info->yesterdayBonus : 0);
}

void UserScoreStore::InitUserScoreInfo() {
    const auto& login = FrameConst::loginInfo();
    if (!login || login->configDto.gameScenesMap.Balance == 0) return;
    ZyBonusPoolModel::Instance().ReqConfig(
        [](const ZyAdRebateCoinInfo& info) {
            scoreInfo() = info;
            scoreListener().Invoke(info.coin, GetTotalBonus());
        },
        nullptr);
    ZyCurrencyMallModel::SetGameCoin(ZyCurrencyMallModel::GameCoin());
    EnterSDKConfigManager::Instance().GetConfig([](const ZyEnterSdkConfig* config) {
        if (!config || config->needCustomCoin != 1) return;
        CustomCoinModel::ReqTotalCoin([](double total) {
            if (total > 0) ZyCurrencyMallModel::SetGameCoin(total);
        });
    });
}

void UserScoreStore::UpdateScore(double coinAmount) {
    auto& info = scoreInfo();
    double bonus = 0;
    if (info) {
        info->coin = coinAmount;
        bonus = GetTotalBonus();
    }
    scoreListener().Invoke(coinAmount, bonus);
}

void UserScoreStore::UpdateScore(double coinAmount, double bonus) {
    auto& info = scoreInfo();
    if (info) {
        info->coin = coinAmount;
        info->todayBonus = bonus;
        bonus = GetTotalBonus();
    }
    scoreListener().Invoke(coinAmount, bonus);
}
