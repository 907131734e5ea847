// Withdrawals, payee accounts, withdrawal records and the virtual credit card.
#include <algorithm>
#include <set>

#include "tools/reward-server/RouteHelpers.h"

namespace rewardserver {
namespace {

constexpr const char* kAmountMember = "amount";
constexpr const char* kTypeMember = "type";
constexpr const char* kIdMember = "id";
constexpr const char* kChannelMember = "withdrawType";
constexpr const char* kInfoMember = "info";
constexpr const char* kPayeeAccountMember = "payeeAccount";
constexpr const char* kPayeeNameMember = "payeeName";
constexpr const char* kRecordTypeMember = "recordType";
constexpr char kRecordTypeSeparator = ',';
constexpr const char* kWithdrawNote = "withdraw";
constexpr const char* kKeySeparator = "|";
constexpr const char* kMoneyFormat = "%.2f";

constexpr int kStatusBindLimit = 101;
constexpr int kStatusBadWithdrawal = 102;
constexpr int kStatusInsufficient = 103;
constexpr int kStatusTotalLimit = 104;
constexpr int kStatusDailyLimit = 105;
constexpr int kStatusNotOffered = 106;
constexpr int kStatusNoCard = 201;

const std::set<std::string>& WithdrawTypes() {
    static const std::set<std::string> types = {
        kTypeInvitation, kTypeDailyTask,  kTypeNewUserEnvelope, kTypeAdRebate, kTypeBonusPool,     kTypeNewcomerTask,
        kTypeDailyBonus, kTypeOldInvited, kTypeNewLuckyWheel,   kTypeCoinWall, kTypeCustomWithdraw};
    return types;
}

std::string Money(double amount) {
    char text[64];
    std::snprintf(text, sizeof text, kMoneyFormat, amount);
    return text;
}

// Amount ids a type offers with their limits; types not listed take any id.
struct Offer {
    double amount = 0;
    int64_t maxTimes = -1;  // -1: once a day through idempotency only
};

std::optional<std::map<int64_t, Offer>> OffersOf(RequestContext& c, const std::string& type) {
    std::map<int64_t, Offer> offers;
    auto items = [&](const char* pointer) {
        for (const auto& item : c.fixtures.At("malls", pointer)) {
            offers[item.at("id").get<int64_t>()] = {item.at("amount").get<double>(),
                                                    item.at("maxWithdrawTimes").get<int64_t>()};
        }
    };
    if (type == kTypeInvitation) {
        for (const auto& list : c.fixtures.At("withdraw", "/lists")) {
            if (list.at("businessCode") != type) continue;
            for (const auto& amount : list.at("amounts"))
                offers[amount.at("id").get<int64_t>()] = {amount.at("amount").get<double>()};
        }
    } else if (type == kTypeDailyTask) {
        for (const auto& step : c.fixtures.At("tasks", "/daily/withdrawAmounts")) {
            offers[step.at("id").get<int64_t>()] = {step.at("amount").get<double>(), 1};
        }
    } else if (type == kTypeAdRebate) {
        items("/points/withdrawItems");
    } else if (type == kTypeCustomWithdraw) {
        items("/currency/withdrawItems");
    } else {
        return std::nullopt;
    }
    return offers;
}

nlohmann::json RecordOf(RequestContext& c, const PlayerStore::Withdrawal& w) {
    return {{"amount", Money(FromMicros(w.micros))},
            {"autoCheckStatus", c.fixtures.At("withdraw", "/recordAutoCheckStatus")},
            {"ctime", std::to_string(w.ctimeMs)},
            {"manualCheckStatus", c.fixtures.At("withdraw", "/recordManualCheckStatus")},
            {"remark", ""},
            {"rewardType", c.fixtures.At("withdraw", "/recordRewardType")},
            {"transferRemark", ""},
            {"transferStatus", w.transferStatus},
            {"transferTime", std::to_string(w.ctimeMs)},
            {"withdrawType", w.channel}};
}

void Deduct(RequestContext& c, const std::string& type, double amount) {
    if (type == kTypeAdRebate) {
        c.Credit(kScoreAccount, -amount * c.fixtures.At("malls", "/points/rate").get<double>(), kWithdrawNote);
    } else if (type == kTypeCustomWithdraw) {
        // Only reached with a positive exchange: Available is 0 otherwise.
        const auto& mall = c.fixtures.At("malls", "/currency");
        c.Credit(kCustomCoinAccount,
                 -amount / mall.at("exchange").get<double>() * mall.at("gameCoinRate").get<double>(), kWithdrawNote);
    } else if (type != kTypeBonusPool) {
        c.Credit(WithdrawAccount(type), -amount, kWithdrawNote);
    }
}

}  // namespace

Reply WithdrawList(RequestContext& c) {
    nlohmann::json lists = nlohmann::json::array();
    for (const auto& list : c.fixtures.At("withdraw", "/lists")) {
        const std::string type = list.at("businessCode").get<std::string>();
        const double available = Available(c, type);
        nlohmann::json amounts = nlohmann::json::array();
        for (const auto& item : list.at("amounts")) {
            const bool open = item.at("amount").get<double>() <= available + 1e-9 &&
                              CountWithdrawals(c, type, c.day, item.at("id").get<int64_t>()) == 0;
            amounts.push_back({{"amount", item.at("amount")}, {"id", item.at("id")}, {"status", open ? 1 : 0}});
        }
        lists.push_back({{"businessCode", type}, {"amounts", amounts}});
    }
    return Reply::Ok(lists);
}

Reply Withdraw(RequestContext& c) {
    const double amount = c.Money(kAmountMember);
    const std::string type = c.Text(kTypeMember);
    const int64_t id = c.Integer(kIdMember);
    const std::string channel = c.Text(kChannelMember);
    const std::string key = type + kKeySeparator + std::to_string(id) + kKeySeparator + c.day;
    if (const auto earlier = c.store.FindWithdrawal(c.Id(), key))
        return Reply::Ok(nlohmann::json::parse(earlier->reply));

    if (!WithdrawTypes().contains(type)) return Reply::Refuse(kStatusBadWithdrawal, "unknown withdrawal type");
    if (!(amount > 0)) return Reply::Refuse(kStatusBadWithdrawal, "bad amount");
    if (const auto offers = OffersOf(c, type)) {
        const auto offer = offers->find(id);
        if (offer == offers->end() ||
            (offer->second.maxTimes >= 0 && CountWithdrawals(c, type, kLifetime, id) >= offer->second.maxTimes)) {
            return Reply::Refuse(kStatusNotOffered, "amount not available");
        }
    }
    if (c.store.CountWithdrawalsOn(c.Id(), c.day) >= c.fixtures.At("withdraw", "/dailyLimit").get<int64_t>()) {
        return Reply::Refuse(kStatusDailyLimit, "daily withdrawal limit");
    }
    if (c.store.SumWithdrawals(c.Id()) + ToMicros(amount) >
        ToMicros(c.fixtures.At("withdraw", "/totalLimit").get<double>())) {
        return Reply::Refuse(kStatusTotalLimit, "total withdrawal limit");
    }
    if (ToMicros(amount) > ToMicros(Available(c, type)))
        return Reply::Refuse(kStatusInsufficient, "insufficient balance");

    Deduct(c, type, amount);
    if (channel == c.fixtures.At("withdraw", "/creditCardChannel").get<std::string>())
        c.Credit(kCardAccount, amount, kWithdrawNote);
    PlayerStore::Withdrawal w;
    w.type = type;
    w.amountId = id;
    w.micros = ToMicros(amount);
    w.channel = channel;
    w.day = c.day;
    w.ctimeMs = c.nowMs;
    w.transferStatus = c.fixtures.At("withdraw", "/transferStatus").get<int64_t>();
    const int64_t withdrawalId = c.store.InsertWithdrawal(c.Id(), w, key);
    const nlohmann::json data = {
        {"withdrawId", withdrawalId}, {"amount", FromMicros(w.micros)},    {"type", type}, {"id", id},
        {"withdrawType", channel},    {"transferStatus", w.transferStatus}};
    c.store.SetWithdrawalReply(withdrawalId, data.dump());
    return Reply::Ok(data);
}

Reply BindAccount(RequestContext& c) {
    const auto* info = c.Member(kInfoMember);
    if (info == nullptr || !info->is_object()) throw BadRequest(kInfoMember);
    if (!info->contains(kPayeeAccountMember) || !(*info)[kPayeeAccountMember].is_string() ||
        (*info)[kPayeeAccountMember].get<std::string>().empty()) {
        throw BadRequest(kPayeeAccountMember);
    }
    const std::string channel = c.Text(kChannelMember);
    PlayerStore::Payee payee{channel, (*info)[kPayeeAccountMember].get<std::string>(),
                             info->contains(kPayeeNameMember) && (*info)[kPayeeNameMember].is_string()
                                 ? (*info)[kPayeeNameMember].get<std::string>()
                                 : ""};
    if (!c.store.HasPayee(c.Id(), channel, payee.account) &&
        c.store.CountPayees(c.Id(), channel) >= c.fixtures.At("withdraw", "/bindLimit").get<int64_t>()) {
        return Reply::Refuse(kStatusBindLimit, "bind limit");
    }
    c.store.AddPayee(c.Id(), payee);
    return Reply::Ok({{kChannelMember, channel}});
}

Reply AccountList(RequestContext& c) {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& payee : c.store.Payees(c.Id())) {
        list.push_back({{kChannelMember, payee.channel},
                        {"exts", {{kPayeeNameMember, payee.name}, {kPayeeAccountMember, payee.account}}}});
    }
    return Reply::Ok(list);
}

Reply WithdrawRecord(RequestContext& c) {
    std::set<std::string> types;
    const std::string joined = c.Text(kRecordTypeMember);
    size_t start = 0;
    while (start <= joined.size()) {
        const size_t end = std::min(joined.find(kRecordTypeSeparator, start), joined.size());
        if (end > start) types.insert(joined.substr(start, end - start));
        start = end + 1;
    }
    nlohmann::json beans = nlohmann::json::array();
    int64_t total = 0;
    for (const auto& w : c.store.Withdrawals(c.Id())) {
        if (!types.contains(w.type)) continue;
        beans.push_back(RecordOf(c, w));
        total += w.micros;
    }
    const auto [currency, symbol] = CurrencyOf(c);
    return Reply::Ok(
        {{"amountTotal", Money(FromMicros(total))}, {"beanList", beans}, {"currency", currency}, {"symbol", symbol}});
}

Reply CreditCard(RequestContext& c) {
    if (c.store.TotalAdded(c.Id(), kCardAccount) == 0) return Reply::Refuse(kStatusNoCard, "no credit card");
    const auto& card = c.fixtures.At("withdraw", "/card");
    char number[32];
    std::snprintf(number, sizeof number, "%s%02lld %04lld", card.at("cardPrefix").get<std::string>().c_str(),
                  static_cast<long long>(c.Id() / 10000 % 100), static_cast<long long>(c.Id() % 10000));
    return Reply::Ok({{"amount", Money(FromMicros(c.store.TotalAdded(c.Id(), kCardAccount)))},
                      {"cardNumber", number},
                      {"cvc", std::to_string(100 + c.Id() % 900)},
                      {"expiry", card.at("expiry")},
                      {"ppCardId", "card-" + std::to_string(c.Id())}});
}

}  // namespace rewardserver
