#pragma once
// The reward layer's cache of the host's coin service: the last coin configurations and the last
// known balance of each account, with one multicast listener that hears every balance learnt.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Event.h"
#include "reward/core/ScoreSysModel.h"

class ScoreInfoSys {
public:
    // Told of every balance the cache learns: the system code and the amount.
    static engine::Event<const std::string&, double>& scoreSyncListener();
    // The last configuration list; absent until the first successful answer.
    static std::optional<std::vector<SceneAdSdkCoinConfig>>& coinConfigArr();
    // The last balance record of each account.
    static std::map<std::string, SceneAdSdkCoinModel, std::less<>>& coinModelDic();

    // Refreshes the configuration list and, without waiting for it, every balance.
    static void InitUserScoreInfo();
    // Asks the balance of every currency of the settings asset's list, in list order.
    static void UpdateUserAllScoreInfo();
    // A balance learnt elsewhere: updates a cached record of the code (none is created) and tells
    // the listener in any case.
    static void UpdateScore(std::string_view sysCode, double coinAmount);
    // The cached record of the code, or null.
    static const SceneAdSdkCoinModel* GetUserScoreInfoBySysCode(std::string_view sysCode);
};
