/*
 * Fetches the offer wall's configuration, turns it into the ordered entries the page draws, and
 * opens the wall, the promotion of one game and the rules. ReqStar passes ReqConfig to the base's
 * loading request; ReqConfig parses the reply, stores the configuration and has BuildList merge
 * games and tiles. The stored configuration and targetPrdid are shared state: the wall's page
 * reads both from the model's instance, and changes the amounts in the configuration itself.
 */
#include "reward/extensions/offerwall/ZyIntegralWallModel.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "reward/core/ConfigManager.h"
#include "reward/core/FrameConst.h"
#include "reward/core/NetUtils.h"
#include "reward/core/PlatformUtil.h"
#include "reward/core/ReplyEnvelope.h"
#include "reward/extensions/core/UserScoreStore.h"

namespace {

// A position the server gives may be negative: such an entry goes first instead of before the list.
void InsertAt(ZyIntegralWallModel::Entries& list, int position, std::shared_ptr<ZyIntegralItemInt> entry) {
    // The upper bound matters as well, since inserting past end() is undefined: with 4 entries,
    // position 9 becomes 4 and appends.
    list.insert(list.begin() + std::clamp(position, 0, static_cast<int>(list.size())), std::move(entry));
}

// The product counts of a configuration's data: an object of integers, or absent.
bool ReadAdNumMap(const nlohmann::json& data, std::map<std::string, int>& out) {
    // A missing or null map counts as success and leaves out untouched, so no game is reweighted.
    if (!data.is_object() || !data.contains(ZyIntegralWallModel::kAdNumMapMember)) return true;
    const nlohmann::json& map = data.at(ZyIntegralWallModel::kAdNumMapMember);
    if (map.is_null()) return true;
    if (!map.is_object()) return false;
    for (const auto& [product, count] : map.items()) {
        // One count that is not an integer refuses the whole map. Counts read before it stay in
        // out, so the caller must drop the configuration on false.
        if (!count.is_number_integer()) return false;
        out[product] = count.get<int>();
    }
    return true;
}

}  // namespace

// Run this once per parsed configuration: the reweighting adds to the stored indexes, so a second
// run would add it again.
ZyIntegralWallModel::Entries ZyIntegralWallModel::BuildList(ZyIntegralWallConfig& config,
                                                            const std::optional<OrviaPlacement>& placement) {
    // A higher count moves a game further down: with weight 10 and a count of 2, index 3 becomes
    // 23. Games without a count keep their index.
    if (config.weight > 0) {
        for (ZyIntegralItem& game : config.withdrawItems) {
            const auto count = config.prdIdAdNumMap.find(game.prdId);
            if (count != config.prdIdAdNumMap.end()) game.index += config.weight * count->second;
        }
    }
    std::vector<ZyIntegralItem> games = config.withdrawItems;
    // The stable sort keeps the server's order among games with equal indexes.
    std::stable_sort(games.begin(), games.end(),
                     [](const ZyIntegralItem& a, const ZyIntegralItem& b) { return a.index < b.index; });
    Entries list;
    for (const ZyIntegralItem& game : games) list.push_back(std::make_shared<ZyIntegralItem>(game));
    const int n = static_cast<int>(list.size());

    // p is the index from which server tiles shift by one for the placement's tile. Without that
    // tile it stays at n, where tiles are appended anyway.
    int p = n;
    bool serverOrvia = false;
    if (placement && placement->isShow == 1 && PlatformUtil::GetInstance()->IsOrviaReady(placement->Placement)) {
        if (!placement->image.empty()) {
            auto tile = std::make_shared<ZyOtherItem>();
            tile->image = placement->image;
            tile->type = std::string(kOrviaType);
            tile->index = placement->index;
            if (tile->index < n) {
                InsertAt(list, tile->index, tile);
            } else {
                list.push_back(tile);
            }
            p = placement->index;
        } else {
            // A ready placement without an image gets no tile of its own; the server's tiles of
            // that type are let through instead.
            serverOrvia = true;
        }
    }

    std::vector<ZyOtherItem> tiles = config.otherCoinWallItems;
    std::stable_sort(tiles.begin(), tiles.end(),
                     [](const ZyOtherItem& a, const ZyOtherItem& b) { return a.index < b.index; });
    int k = 0;
    for (const ZyOtherItem& tile : tiles) {
        if (tile.type == kOrviaType && !serverOrvia) continue;
        // k makes up for the tiles already inserted ahead. With 10 games, the placement at 2 and
        // tiles at 1 and 4, the first goes to 1 and the second to 4 + 1 + 1 = 6.
        const int q = tile.index + k + (tile.index >= p ? 1 : 0);
        if (q < n) {
            InsertAt(list, q, std::make_shared<ZyOtherItem>(tile));
            ++k;
        } else {
            list.push_back(std::make_shared<ZyOtherItem>(tile));
        }
    }
    return list;
}

void ZyIntegralWallModel::ReqConfig(std::function<void(const Entries&)> success,
                                    std::function<void(const std::string&)> fail) {
    // Without an advertising id the request is still sent, with an empty value.
    const std::string adId = PlatformUtil::GetInstance()->GetAdId().value_or(std::string());
    const std::string body = NetUtils::DataBody({{std::string(kAdIdKey), adId}});
    NetUtils::Run(NetUtils::SendPostRequest(
        FrameConst::ServerHost() + std::string(kConfigPath), body,
        [this, success, fail](const std::string& text) {
            const ReplyEnvelope reply = ReplyEnvelope::Parse(text);
            ZyIntegralWallConfig config;
            if (!reply.Ok()) {
                if (fail) fail(reply.Problem());
                return;
            }
            if (!reply.DataAs(config) || !ReadAdNumMap(reply.data, config.prdIdAdNumMap)) {
                if (fail) fail(std::string(ReplyEnvelope::kMalformedMessage));
                return;
            }
            // Stored only after both parses succeed, so a bad reply leaves the previous
            // configuration in place. BuildList then works on the stored copy, which therefore
            // holds the reweighted indexes.
            integralWallConfig = std::move(config);
            UserScoreStore::CheckInstalledCount();
            const Entries list = BuildList(*integralWallConfig, ConfigManager::Instance().offerWallItem);
            if (success) success(list);
        },
        [fail](const std::string& error) {
            if (fail) fail(error);
        }));
}

void ZyIntegralWallModel::Show(Listener caller) { OpenWithRequest(std::move(caller), ExtendsSceneType::IntegralWall); }

void ZyIntegralWallModel::Show(std::string _targetPrdid) {
    // Set before opening, because the page looks for this product while it builds its rows.
    targetPrdid = std::move(_targetPrdid);
    Show(Listener());
}

void ZyIntegralWallModel::ReqStar(Action success, Action fail) {
    SetReqCallBack(std::move(success), std::move(fail));
    RequestIntoWithLoading(commonData, [this](auto done, auto failed) { ReqConfig(std::move(done), std::move(failed)); });
}

void ZyIntegralWallHomeModel::Show(const ZyIntegralItem& item, Listener caller) {
    // The item is replaced even when the game is then refused for lack of an image.
    integralItem = item;
    if (item.homeImage.empty()) {
        if (caller) caller->OnFail(std::string());
        return;
    }
    Show(std::move(caller));
}

void ZyIntegralWallHomeModel::Show(Listener caller) {
    OpenWithRequest(std::move(caller), ExtendsSceneType::IntegralWallHome);
}

void ZyIntegralWallRuleModel::Show(Listener caller) {
    OpenWithRequest(std::move(caller), ExtendsSceneType::IntegralWallRule);
}
