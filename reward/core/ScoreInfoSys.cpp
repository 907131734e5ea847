/*
 * Holds the coin configurations, the balance records by system code and the balance listener in
 * one shared state that lives for the whole process. InitUserScoreInfo and UpdateUserAllScoreInfo
 * fill it with requests through ScoreSysModel, whose answers write the cache and then tell the
 * listener. UpdateScore brings in a balance without a request.
 */
#include "reward/core/ScoreInfoSys.h"

#include "engine/Engine.h"
#include "reward/core/SDKConfig.h"

namespace {

struct State {
    engine::Event<const std::string&, double> listener;
    std::optional<std::vector<SceneAdSdkCoinConfig>> configs;
    std::map<std::string, SceneAdSdkCoinModel, std::less<>> models;
};

// The reset hook empties the members instead of replacing the object, so references handed out by
// the accessors keep pointing at the live state.
State& Shared() {
    static State state;
    static const bool hooked = [] {
        // A new run starts with an empty cache and no subscribers.
        engine::Engine::AddResetHook([] {
            state.listener.Clear();
            state.configs.reset();
            state.models.clear();
        });
        return true;
    }();
    (void)hooked;
    return state;
}

}  // namespace

engine::Event<const std::string&, double>& ScoreInfoSys::scoreSyncListener() { return Shared().listener; }

std::optional<std::vector<SceneAdSdkCoinConfig>>& ScoreInfoSys::coinConfigArr() { return Shared().configs; }

std::map<std::string, SceneAdSdkCoinModel, std::less<>>& ScoreInfoSys::coinModelDic() { return Shared().models; }

void ScoreInfoSys::InitUserScoreInfo() {
    // Null callbacks are enough here: the request's own handler writes the list to coinConfigArr
    // before it looks at success.
    ScoreSysModel::GetCoinConfigList(nullptr, nullptr);
    UpdateUserAllScoreInfo();
}

void ScoreInfoSys::UpdateUserAllScoreInfo() {
    const auto stored = [](const SceneAdSdkCoinModel& model) {
        // Filed under the code in the answer, and before the listener is told, so a subscriber
        // that reads the cache finds the new balance.
        coinModelDic().insert_or_assign(model.sysCode, model);
        scoreSyncListener().Invoke(model.sysCode, model.coin);
    };
    for (const CoinCodes& currency : SDKConfig::Instance().currencyConfig)
        ScoreSysModel::GetUserCoinInfo(currency.sysCode, stored, nullptr);
}

void ScoreInfoSys::UpdateScore(std::string_view sysCode, double coinAmount) {
    // Only coin is overwritten; the other fields keep what the last answer held.
    if (auto found = coinModelDic().find(sysCode); found != coinModelDic().end()) found->second.coin = coinAmount;
    scoreSyncListener().Invoke(std::string(sysCode), coinAmount);
}

// The pointer leads into the map itself: a later refresh of the same code changes the record it
// points to, and a reset, which clears the map, leaves it dangling.
const SceneAdSdkCoinModel* ScoreInfoSys::GetUserScoreInfoBySysCode(std::string_view sysCode) {
    auto found = coinModelDic().find(sysCode);
    return found == coinModelDic().end() ? nullptr : &found->second;
}
