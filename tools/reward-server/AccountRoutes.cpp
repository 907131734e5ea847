// Login of the host layer, account changes, the coin service and the custom coins.
#include <regex>

#include "tools/reward-server/HeaderSigner.h"
#include "tools/reward-server/RouteHelpers.h"

namespace rewardserver {
namespace {

constexpr const char* kLoginConfigMember = "loginConfig";
constexpr const char* kCountryMember = "countryCode";
constexpr const char* kInviterMember = "inviterCode";
constexpr const char* kUserIdMember = "userId";
constexpr const char* kEmailMember = "email";
constexpr const char* kSysCodeMember = "sysCode";
constexpr const char* kCoinCodeMember = "coinCode";
constexpr const char* kBackupMember = "backup";
constexpr const char* kCoinCountMember = "coinCount";
constexpr const char* kStartNote = "start";
constexpr const char* kInviteNote = "invite";
constexpr const char* kCustomCoinNote = "custom_coin";
constexpr const char* kEmailPattern = R"(^[A-Za-z0-9._%+\-]+@[A-Za-z0-9.\-]+\.[A-Za-z]{2,}$)";
constexpr const char* kCountryPattern = "^[A-Z]{2}$";

constexpr int kStatusMissingHeader = 1001;
constexpr int kStatusMalformedHeader = 1002;
constexpr int kStatusBadLogin = 1003;
constexpr int kStatusLoginSkew = 1004;
constexpr int kStatusBadEmail = 120;
constexpr int kStatusInsufficientCoins = 301;
constexpr int kStatusUnknownCoin = 302;

std::string TextOr(const nlohmann::json& object, const char* member, const std::string& fallback) {
    return object.is_object() && object.contains(member) && object[member].is_string()
               ? object[member].get<std::string>()
               : fallback;
}

// A player reached by a new friend's login: rebates, the old-invited reward and the invite task.
void RecordInvitation(RequestContext& c, const PlayerStore::Player& inviter, int64_t friendId) {
    c.store.AddInvitation(inviter.userId, friendId, c.day);
    auto credit = [&](const std::string& account, const char* pointer) {
        c.store.AddMoney(inviter.userId, account, ToMicros(c.fixtures.At("invite", pointer).get<double>()), kInviteNote,
                         c.nowMs);
    };
    credit(kPendingInviteCoin, "/friendRebate/inviteReward");
    credit(WithdrawAccount(kTypeOldInvited), "/oldInvited/singleInviteAmount");
    const int64_t target = c.fixtures.At("invite", "/inviteTask/inviteTarget").get<int64_t>();
    if (target > 0 && static_cast<int64_t>(c.store.Friends(inviter.userId).size()) % target == 0) {
        credit(WithdrawAccount(kTypeInvitation), "/inviteTask/award/amount");
    }
}

const nlohmann::json* FindCoin(const RequestContext& c, const std::string& sysCode) {
    for (const auto& coin : c.fixtures.At("rewards", "/coins")) {
        if (coin.at("sysCode") == sysCode) return &coin;
    }
    return nullptr;
}

nlohmann::json CoinModel(const RequestContext& c, const nlohmann::json& config) {
    const std::string sysCode = config.at("sysCode").get<std::string>();
    const double coin = c.Balance(CoinAccount(sysCode));
    char balance[64];
    std::snprintf(balance, sizeof balance, "%.2f", coin);
    return {{"coin", coin},
            {"sysCode", sysCode},
            {"totalAdd", FromMicros(c.store.TotalAdded(c.Id(), CoinAccount(sysCode)))},
            {"convertCoin", config.at("convertCoin")},
            {"balance", balance}};
}

// A count as a number or a decimal text; never negative (a negative add would take coins, a
// negative subtraction give them) and never beyond what millionths hold.
double CoinCount(const RequestContext& c) {
    const auto* value = c.Member(kCoinCountMember);
    double amount = 0;
    if (value != nullptr && value->is_number()) {
        amount = value->get<double>();
    } else if (value != nullptr && value->is_string()) {
        const std::string& text = value->get_ref<const std::string&>();
        try {
            size_t used = 0;
            amount = std::stod(text, &used);
            if (used != text.size()) throw BadRequest(kCoinCountMember);
        } catch (const std::logic_error&) {
            throw BadRequest(kCoinCountMember);
        }
    } else {
        throw BadRequest(kCoinCountMember);
    }
    if (!(amount >= 0 && amount <= kMaxRequestAmount)) throw BadRequest(kCoinCountMember);
    return amount;
}

Reply CoinChange(RequestContext& c, bool add) {
    const std::string sysCode = c.Text(kSysCodeMember);
    const auto* config = FindCoin(c, sysCode);
    if (config == nullptr) return Reply::Refuse(kStatusUnknownCoin, "unknown coin");
    const std::string backup =
        c.Member(kBackupMember) != nullptr && c.Member(kBackupMember)->is_string() ? c.Text(kBackupMember) : "";
    const int64_t amount = ToMicros(CoinCount(c));
    const std::string account = CoinAccount(sysCode);
    const int64_t before = c.store.Balance(c.Id(), account);
    if (!add && amount > before) return Reply::Refuse(kStatusInsufficientCoins, "insufficient coins");
    const int64_t requestNo = c.store.AddMoney(c.Id(), account, add ? amount : -amount, backup, c.nowMs);
    return Reply::Ok({{"optCoin", FromMicros(amount)},
                      {"userCoin", *config},
                      {"userCoinDetail",
                       {{"backup", backup},
                        {"requestNo", std::to_string(requestNo)},
                        {"beforeCoin", FromMicros(before)},
                        {"actualCoin", c.Balance(account)},
                        {"operateCoin", FromMicros(amount)}}}});
}

}  // namespace

Reply HostLogin(RequestContext& c) {
    if (c.header.is_null()) return Reply{kStatusMissingHeader, "missing request header", nlohmann::json::object(), 401};
    switch (HeaderSigner::Verify(c.header, c.settings.signingKey)) {
        case HeaderSigner::Check::Malformed:
            return Reply{kStatusMalformedHeader, "malformed request header", nlohmann::json::object(), 401};
        case HeaderSigner::Check::BadSignature:
            return Reply{kStatusBadLogin, "bad signature", nlohmann::json::object(), 401};
        case HeaderSigner::Check::Good:
            break;
    }
    const std::string stamp = c.header[HeaderSigner::kTimeMember].get<std::string>();
    const int64_t skew = c.settings.loginMaxSkewSeconds;
    if (skew > 0 && (stamp.empty() || stamp.find_first_not_of("0123456789") != std::string::npos || stamp.size() > 18 ||
                     std::llabs(c.NowSeconds() - std::stoll(stamp)) > skew)) {
        return Reply{kStatusLoginSkew, "request header expired", nlohmann::json::object(), 401};
    }
    const std::string prdid = c.header[HeaderSigner::kFirstMember].get<std::string>();
    const std::string deviceId = c.header[HeaderSigner::kSecondMember].get<std::string>();
    const nlohmann::json loginConfig =
        c.Member(kLoginConfigMember) != nullptr ? *c.Member(kLoginConfigMember) : nlohmann::json::object();

    auto existing = c.store.FindPlayer(prdid, deviceId);
    const bool newUser = !existing;
    if (newUser) {
        std::string country = c.fixtures.At("login", "/defaultCountry").get<std::string>();
        if (const auto* wanted = c.Member(kCountryMember);
            wanted != nullptr && wanted->is_string() &&
            std::regex_match(wanted->get<std::string>(), std::regex(kCountryPattern))) {
            country = wanted->get<std::string>();
        }
        std::optional<PlayerStore::Player> inviter;
        if (const auto* code = c.Member(kInviterMember); code != nullptr && code->is_string()) {
            inviter = c.store.FindPlayerByInviteCode(code->get<std::string>());
        }
        existing = c.store.CreatePlayer(prdid, deviceId, country, c.nowMs, inviter ? inviter->userId : 0);
        c.player = existing;
        for (const auto& [account, amount] : c.fixtures.At("player", "/balances").items()) {
            c.Credit(account, amount.get<double>(), kStartNote);
        }
        if (inviter) RecordInvitation(c, *inviter, existing->userId);
    }
    c.player = existing;
    if (c.store.Counter(c.Id(), c.day, kCountLogin) == 0) c.store.AddCounter(c.Id(), c.day, kCountLogin, 1);

    const auto [currency, symbol] = CurrencyOf(c);
    const auto& me = c.Me();
    const std::string token = HeaderSigner::AccessToken(me.userId, c.settings.signingKey);
    const nlohmann::json account = {{"accessToken", token},
                                    {"activityChannel", c.fixtures.At("login", "/activityChannel")},
                                    {"countryCode", me.countryCode},
                                    {"ctime", std::to_string(me.ctimeMs)},
                                    {"newUser", newUser},
                                    {"userId", me.userId},
                                    {"currentTimeStamp", c.nowMs},
                                    {"inviteCode", me.inviteCode},
                                    {"deviceId", me.deviceId},
                                    {"email", me.email},
                                    {"symbol", symbol},
                                    {"currency", currency}};
    nlohmann::json header = {{HeaderSigner::kFirstMember, prdid},
                             {HeaderSigner::kSecondMember, deviceId},
                             {"userId", std::to_string(me.userId)},
                             {"token", token},
                             {"channel", TextOr(loginConfig, "channel", "")},
                             {"cversion", TextOr(loginConfig, "cversion", "")}};
    HeaderSigner::Sign(header, c.NowSeconds(), c.settings.signingKey);
    return Reply::Ok({{"loginInfo", {{"accountDto", account}, {"configDto", c.fixtures.At("login", "/configDto")}}},
                      {"header", header}});
}

Reply ChangeCountry(RequestContext& c) {
    if (c.query[kUserIdMember] != std::to_string(c.Id())) throw BadRequest(kUserIdMember);
    const std::string country = c.query[kCountryMember];
    if (!std::regex_match(country, std::regex(kCountryPattern))) throw BadRequest(kCountryMember);
    c.store.SetCountry(c.Id(), country);
    return Reply::Ok({{kCountryMember, country}});
}

Reply BindEmail(RequestContext& c) {
    const std::string email = c.Text(kEmailMember);
    if (email.size() > 254 || !std::regex_match(email, std::regex(kEmailPattern)))
        return Reply::Refuse(kStatusBadEmail, "bad e-mail address");
    c.store.SetEmail(c.Id(), email);
    return Reply::Ok({{kEmailMember, email}});
}

Reply CoinGenerate(RequestContext& c) {
    const auto* config = FindCoin(c, c.Text(kSysCodeMember));
    if (config == nullptr) return Reply::Refuse(kStatusUnknownCoin, "unknown coin");
    return Reply::Ok({{"coinConfig", *config}});
}

Reply CoinInfo(RequestContext& c) {
    const auto* config = FindCoin(c, c.Text(kSysCodeMember));
    if (config == nullptr) return Reply::Refuse(kStatusUnknownCoin, "unknown coin");
    return Reply::Ok({{"userCoin", CoinModel(c, *config)}});
}

Reply CoinInfoCode(RequestContext& c) {
    const auto* config = FindCoin(c, c.Text(kSysCodeMember));
    if (config == nullptr) return Reply::Refuse(kStatusUnknownCoin, "unknown coin");
    nlohmann::json data = CoinModel(c, *config);
    data[kCoinCodeMember] = c.Text(kCoinCodeMember);
    return Reply::Ok(data);
}

Reply CoinConfigList(RequestContext& c) { return Reply::Ok({{"list", c.fixtures.At("rewards", "/coins")}}); }
Reply CoinAdd(RequestContext& c) { return CoinChange(c, true); }
Reply CoinSub(RequestContext& c) { return CoinChange(c, false); }

Reply CustomCoinTotal(RequestContext& c) {
    return Reply::Ok(
        {{"coin", c.Balance(kCustomCoinAccount)}, {"showRate", c.fixtures.At("rewards", "/customCoin/showRate")}});
}

Reply CustomCoinAdd(RequestContext& c) {
    const double grant = c.fixtures.At("rewards", "/customCoin/grant").get<double>();
    c.Credit(kCustomCoinAccount, grant, kCustomCoinNote);
    return Reply::Ok({{"addCoin", grant}, {"coin", c.Balance(kCustomCoinAccount)}});
}

Reply EmptyTest(RequestContext&) { return Reply::Ok(nlohmann::json::object()); }

Reply WithdrawTest(RequestContext& c) { return Reply::Ok({{kSysCodeMember, c.Text(kSysCodeMember)}}); }

}  // namespace rewardserver
