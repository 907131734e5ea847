#include "reward/extensions/core/UserScoreStore.h"

#include "engine/Engine.h"
#include "engine/Prefs.h"
#include "reward/core/CustomCoinModel.h"
#include "reward/core/EnterSDKConfigManager.h"
#include "reward/core/FrameConst.h"
#include "reward/core/PlatformUtil.h"
#include "reward/extensions/bonuspool/ZyBonusPoolModel.h"
#include "reward/extensions/mall/ZyCurrencyMallModel.h"
#include "reward/extensions/newcomer/ZyNewcomerWelfareEntrance.h"
#include "reward/extensions/newcomer/ZyNewcomerWelfareTaskModel.h"
#include "reward/extensions/offerwall/ZyIntegralWallModel.h"

engine::Event<double, double>& UserScoreStore::scoreListener() {
    (void)scoreInfo();  // registers the reset of both
    static engine::Event<double, double> event;
    return event;
}

std::optional<ZyAdRebateCoinInfo>& UserScoreStore::scoreInfo() {
    static std::optional<ZyAdRebateCoinInfo> info;
    static const bool resetHook = [] {
        engine::Engine::AddResetHook([] {
            info.reset();
            scoreListener().Clear();
        });
        return true;
    }();
    (void)resetHook;
    return info;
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

int UserScoreStore::GameLevel() { return engine::Prefs::GetInt(kGameLevelKey, 0); }

void UserScoreStore::SetGameLevel(int level) { engine::Prefs::SetInt(kGameLevelKey, level); }

void UserScoreStore::UpdateScore(double coinAmount) {
    double bonus = 0;
    if (auto& info = scoreInfo()) {
        info->coin = coinAmount;
        bonus = GetTotalBonus();
    }
    scoreListener().Invoke(coinAmount, bonus);
}

void UserScoreStore::UpdateScore(double coinAmount, double bonus) {
    if (auto& info = scoreInfo()) {
        info->coin = coinAmount;
        info->todayBonus = bonus;
        bonus = GetTotalBonus();
    }
    scoreListener().Invoke(coinAmount, bonus);
}

double UserScoreStore::GetTotalBonus() {
    const auto& info = scoreInfo();
    if (!info) return 0;
    return info->todayBonus + (info->take == 0 ? info->yesterdayBonus : 0);
}

std::optional<std::string_view> UserScoreStore::CounterKey(NewcomerWelfareTaskType type) {
    switch (type) {
        case NewcomerWelfareTaskType::game_level:
            return kGameLevelCounterKey;
        case NewcomerWelfareTaskType::install:
            return kInstallCounterKey;
        case NewcomerWelfareTaskType::ad_num:
            return kAdNumCounterKey;
        case NewcomerWelfareTaskType::invite:
            return kInviteCounterKey;
    }
    return std::nullopt;
}

std::optional<UserScoreStore::NewcomerWelfareTaskType> UserScoreStore::TypeOfCode(std::string_view code) {
    if (code == kGameLevelCode) return NewcomerWelfareTaskType::game_level;
    if (code == kInstallCode) return NewcomerWelfareTaskType::install;
    if (code == kAdNumCode) return NewcomerWelfareTaskType::ad_num;
    if (code == kInviteCode) return NewcomerWelfareTaskType::invite;
    return std::nullopt;
}

int UserScoreStore::GetNewcomerWelfareData(NewcomerWelfareTaskType type) {
    const auto key = CounterKey(type);
    return key ? engine::Prefs::GetInt(*key, 0) : 0;
}

int UserScoreStore::GetNewcomerWelfareData(std::string_view taskType) {
    const auto type = TypeOfCode(taskType);
    return type ? GetNewcomerWelfareData(*type) : 0;
}

int UserScoreStore::SetNewcomerWelfareData(NewcomerWelfareTaskType type, int count) {
    const auto key = CounterKey(type);
    if (!key) return 0;
    engine::Prefs::SetInt(*key, count);
    return count;
}

int UserScoreStore::SetNewcomerWelfareData(std::string_view taskType, int count) {
    const auto type = TypeOfCode(taskType);
    return type ? SetNewcomerWelfareData(*type, count) : 0;
}

std::string_view UserScoreStore::CodeOf(NewcomerWelfareTaskType type) {
    switch (type) {
        case NewcomerWelfareTaskType::game_level:
            return kGameLevelCode;
        case NewcomerWelfareTaskType::install:
            return kInstallCode;
        case NewcomerWelfareTaskType::ad_num:
            return kAdNumCode;
        case NewcomerWelfareTaskType::invite:
            return kInviteCode;
    }
    return {};
}

void UserScoreStore::AddNewcomerWelfareData(NewcomerWelfareTaskType taskType, int count) {
    if (ZyNewcomerWelfareEntrance::NewcomerWelfareGuide() != ZyNewcomerWelfareEntrance::kRunning) return;
    if (!CounterKey(taskType)) return;
    SetNewcomerWelfareData(taskType, GetNewcomerWelfareData(taskType) + count);
    ZyNewcomerWelfareTaskModel::NewcomerWelfareDataListener().Invoke(taskType, count);
}

void UserScoreStore::CheckInstalledCount() {
    const auto& config = ZyIntegralWallModel::Instance().integralWallConfig;
    if (!config) return;
    int installed = 0;
    for (const ZyIntegralItem& game : config->withdrawItems)
        if (game.invitedType != 0 || PlatformUtil::GetInstance()->IsInstalled(game.pkgName)) ++installed;
    const int counter = GetNewcomerWelfareData(NewcomerWelfareTaskType::install);
    if (installed > counter) AddNewcomerWelfareData(NewcomerWelfareTaskType::install, installed - counter);
}
