/*
 * Keeps the last coin information in memory and announces score changes, while the game level and
 * the newcomer counters live in the stored preferences. A score report first updates the held
 * information, if there is some, and then raises the event, so subscribers can read the new state
 * from inside their callback. Counter calls by code are translated to a task kind and end in the
 * calls by kind, which check the kind before a key is chosen.
 */
#include "reward/extensions/framework/UserScoreStore.h"

#include "engine/Engine.h"
#include "engine/Prefs.h"
#include "reward/core/CustomCoinModel.h"
#include "reward/core/EnterSDKConfigManager.h"
#include "reward/core/FrameConst.h"
#include "reward/extensions/mall/ZyCurrencyMallModel.h"
#include "reward/extensions/newcomer/ZyNewcomerWelfareEntrance.h"
#include "reward/extensions/newcomer/ZyNewcomerWelfareTaskModel.h"

namespace {
struct State {
    engine::Event<double, double> listener;
    std::optional<ZyAdRebateCoinInfo> info;
};
// The state is built on first use, so callers need no set-up order, and the inner static registers
// the reset hook exactly once. A reset empties the event and the information but keeps the same
// object, so references handed out earlier stay valid.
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
    // With 3 today and 2 yesterday the result is 5 while take is 0, and 3 for any other take.
    return info->todayBonus + (info->take == 0 ? info->yesterdayBonus : 0);
}

void UserScoreStore::InitUserScoreInfo() {
    const auto& login = FrameConst::loginInfo();
    if (!login || login->configDto.gameScenesMap.Balance == 0) return;
    ZyBonusPoolModel::Instance().ReqConfig(
        [](const ZyAdRebateCoinInfo& info) {
            // Stored before the event is raised, because GetTotalBonus reads the stored
            // information.
            scoreInfo() = info;
            scoreListener().Invoke(info.coin, GetTotalBonus());
        },
        nullptr);
    ZyCurrencyMallModel::SetGameCoin(ZyCurrencyMallModel::GameCoin());
    EnterSDKConfigManager::Instance().GetConfig([](const ZyEnterSdkConfig* config) {
        if (!config || config->needCustomCoin != 1) return;
        CustomCoinModel::ReqTotalCoin([](double total) {
            // The stored coins were pushed above, so a total of 0 or less leaves them standing
            // instead of wiping them.
            if (total > 0) ZyCurrencyMallModel::SetGameCoin(total);
        });
    });
}

// Without coin information the coin is not kept; subscribers still get it, with a bonus of 0.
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
        // The parameter is reused for the total: a reported 4 with 2 from yesterday not yet taken
        // is announced as 6. Without coin information the reported 4 goes out unchanged.
        bonus = GetTotalBonus();
    }
    scoreListener().Invoke(coinAmount, bonus);
}

namespace {
// The counter's index, or nullopt for a kind outside the four.
std::optional<std::size_t> CounterOf(UserScoreStore::NewcomerWelfareTaskType type) {
    // A negative kind turns into a huge unsigned number here, so the single upper check below
    // rejects it too.
    const auto index = static_cast<std::size_t>(type);
    if (index >= UserScoreStore::kNewcomerKeys.size()) return std::nullopt;
    return index;
}
// The position in the code table becomes the enum value, so both must keep the same order:
// "ad_num" is found at 2, which is ad_num. The match is exact and case-sensitive.
std::optional<UserScoreStore::NewcomerWelfareTaskType> TypeOfCode(std::string_view code) {
    for (std::size_t i = 0; i < UserScoreStore::kTaskTypeCodes.size(); ++i)
        if (UserScoreStore::kTaskTypeCodes[i] == code) return static_cast<UserScoreStore::NewcomerWelfareTaskType>(i);
    return std::nullopt;
}
}  // namespace

std::int32_t UserScoreStore::GameLevel() { return engine::Prefs::GetInt(kGameLevelKey, 0); }

void UserScoreStore::SetGameLevel(std::int32_t level) { engine::Prefs::SetInt(kGameLevelKey, level); }

std::int32_t UserScoreStore::GetNewcomerWelfareData(NewcomerWelfareTaskType type) {
    const auto index = CounterOf(type);
    return index ? engine::Prefs::GetInt(kNewcomerKeys[*index], 0) : 0;
}

std::int32_t UserScoreStore::GetNewcomerWelfareData(std::string_view taskType) {
    const auto type = TypeOfCode(taskType);
    return type ? GetNewcomerWelfareData(*type) : 0;
}

std::int32_t UserScoreStore::SetNewcomerWelfareData(NewcomerWelfareTaskType type, std::int32_t count) {
    const auto index = CounterOf(type);
    if (!index) return 0;
    engine::Prefs::SetInt(kNewcomerKeys[*index], count);
    return count;
}

std::int32_t UserScoreStore::SetNewcomerWelfareData(std::string_view taskType, std::int32_t count) {
    const auto type = TypeOfCode(taskType);
    return type ? SetNewcomerWelfareData(*type, count) : 0;
}

void UserScoreStore::AddNewcomerWelfareData(NewcomerWelfareTaskType taskType, std::int32_t count) {
    if (ZyNewcomerWelfareEntrance::NewcomerWelfareGuide() != ZyNewcomerWelfareEntrance::kRunning) return;
    if (!CounterOf(taskType)) return;
    // Stored before the listener is told, so a subscriber reading the counter sees the new total.
    // The listener gets the increment: a stored 2 with count 1 becomes 3, and 1 is announced.
    SetNewcomerWelfareData(taskType, GetNewcomerWelfareData(taskType) + count);
    ZyNewcomerWelfareTaskModel::NewcomerWelfareDataListener().Invoke(taskType, count);
}
