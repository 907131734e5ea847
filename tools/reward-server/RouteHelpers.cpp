#include "tools/reward-server/RouteHelpers.h"

#include <algorithm>

namespace rewardserver {
namespace {
constexpr const char* kPageNumKey = "pageNum";
constexpr const char* kPageSizeKey = "pageSize";
constexpr int64_t kMaxPageSize = 100;
}  // namespace

Reply ClaimOnce(RequestContext& c, const std::string& kind, const std::string& key,
                const std::function<Reply()>& grant) {
    if (const auto earlier = c.store.ClaimReply(c.Id(), kind, key)) return Reply::Ok(nlohmann::json::parse(*earlier));
    Reply reply = grant();
    if (reply.status == 0) c.store.RecordClaim(c.Id(), kind, key, reply.data.dump(), c.nowMs);
    return reply;
}

std::pair<std::string, std::string> CurrencyOf(const RequestContext& c) {
    const auto& currencies = c.fixtures.At("login", "/currencies");
    const auto found = currencies.find(c.Me().countryCode);
    const auto& pair = found != currencies.end() ? *found : c.fixtures.At("login", "/fallbackCurrency");
    return {pair.at(0).get<std::string>(), pair.at(1).get<std::string>()};
}

nlohmann::json UserCoin(const RequestContext& c, const std::string& account, const std::string& sysCode) {
    return {{"sysCode", sysCode},
            {"prdId", c.Me().prdid},
            {"deviceId", c.Me().deviceId},
            {"coin", c.Balance(account)},
            {"totalAdd", FromMicros(c.store.TotalAdded(c.Id(), account))}};
}

int64_t CountWithdrawals(RequestContext& c, const std::string& type, const std::string& day,
                         std::optional<int64_t> amountId) {
    const auto list = c.store.Withdrawals(c.Id());
    return std::count_if(list.begin(), list.end(), [&](const PlayerStore::Withdrawal& w) {
        return w.type == type && (day.empty() || w.day == day) && (!amountId || w.amountId == *amountId);
    });
}

double CustomCoinValue(RequestContext& c) {
    const double rate = c.fixtures.At("malls", "/currency/gameCoinRate").get<double>();
    return rate > 0 ? std::max(0.0, c.Balance(kCustomCoinAccount)) / rate : 0;
}

double Available(RequestContext& c, const std::string& type) {
    if (type == kTypeCustomWithdraw) {
        const double exchange = c.fixtures.At("malls", "/currency/exchange").get<double>();
        return exchange > 0 ? CustomCoinValue(c) * exchange : 0;
    }
    if (type == kTypeAdRebate) {
        const double rate = c.fixtures.At("malls", "/points/rate").get<double>();
        return rate > 0 ? c.Balance(kScoreAccount) / rate : 0;
    }
    if (type == kTypeBonusPool) {
        if (CountWithdrawals(c, kTypeBonusPool, c.day) > 0) return 0;
        const double rate = c.fixtures.At("bonus", "/pool/rate").get<double>();
        return rate > 0 ? FromMicros(c.store.Counter(c.Id(), c.yesterday, kCountBonusMicros)) / rate : 0;
    }
    return c.Balance(WithdrawAccount(type));
}

std::pair<size_t, size_t> PageOf(const RequestContext& c, size_t total, int64_t defaultSize) {
    return PageSlice(total, c.QueryInteger(kPageNumKey, 1),
                     std::clamp<int64_t>(c.QueryInteger(kPageSizeKey, defaultSize), 1, kMaxPageSize));
}

std::pair<size_t, size_t> PageSlice(size_t total, int64_t page, int64_t size) {
    const auto skipped = static_cast<uint64_t>(std::max<int64_t>(1, page) - 1);
    const auto each = static_cast<uint64_t>(std::max<int64_t>(1, size));
    // Compared before multiplying: a huge page number must not overflow into a real page.
    if (skipped > total / each) return {total, total};
    const size_t begin = static_cast<size_t>(skipped * each);
    return {begin, std::min<size_t>(total, begin + each)};
}

}  // namespace rewardserver
