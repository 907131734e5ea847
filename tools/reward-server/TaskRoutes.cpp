// Malls, clock-in, bonus pools, tasks, invitations and the offer wall.
#include <algorithm>
#include <chrono>

#include "tools/reward-server/RouteHelpers.h"

namespace rewardserver {
namespace {

constexpr const char* kCoinMember = "coin";
constexpr const char* kLevelMember = "level";
constexpr const char* kGameCodeMember = "gameCode";
constexpr const char* kIdMember = "id";
constexpr const char* kCoinTypeMember = "coinType";
constexpr const char* kPageNumMember = "pageNum";
constexpr const char* kPageSizeMember = "pageSize";
constexpr const char* kProductMember = "prdid";
constexpr const char* kTaskMember = "taskId";
constexpr const char* kAdCoinType = "ad_coin";
constexpr const char* kInviteCoinType = "invite_coin";
constexpr const char* kClaimClockIn = "clock_in";
constexpr const char* kClaimDailyTask = "daily_task";
constexpr const char* kClaimDailyBonus = "daily_bonus_credit";
constexpr const char* kClaimNewcomer = "newcomer_task";
constexpr const char* kClaimFriend = "friend_rebate";
constexpr const char* kClaimOfferWall = "offer_wall";
constexpr const char* kSourceAdRebate = "ad_rebate";
constexpr const char* kSourceClockIn = "clock_in";
constexpr const char* kSourceLogin = "login";
constexpr const char* kTaskGameLevel = "game_level";
constexpr const char* kTaskAdNum = "ad_num";
constexpr const char* kTaskInvite = "invite";
constexpr const char* kKeySeparator = "|";
constexpr const char* kNoteDailyTask = "daily_task";
constexpr const char* kNoteDailyBonus = "daily_bonus";
constexpr const char* kNoteNewcomer = "newcomer_task";
constexpr const char* kNoteOfferWall = "offer_wall";
constexpr int64_t kDayMs = 86400000;
constexpr int64_t kDaySeconds = 86400;
constexpr int64_t kInvitePageSize = 10;
constexpr int64_t kFriendPageSize = 20;
constexpr int kStatusNotFinished = 110;
constexpr int kStatusNewcomerOver = 100;

int64_t DayIndex(int64_t ms) { return ms / kDayMs; }

// Progress of a mall condition, by its kind.
int64_t MallProgress(RequestContext& c, const std::string& code) {
    const auto& codes = c.fixtures.At("malls", "/taskCodes");
    if (code == codes.at("clockIn")) return c.store.Counter(c.Id(), kLifetime, kCountClockIn);
    if (code == codes.at("invite")) return static_cast<int64_t>(c.store.Friends(c.Id()).size());
    if (code == codes.at("gameLevel")) return c.Me().level;
    if (code == codes.at("adNum")) return c.store.Counter(c.Id(), kLifetime, kCountAdRebate);
    return 0;
}

nlohmann::json MallPage(RequestContext& c, const char* section, const std::string& type) {
    nlohmann::json page = c.fixtures.At("malls", section);
    for (auto& item : page["withdrawItems"]) {
        item["withdrawTimes"] = CountWithdrawals(c, type, kLifetime, item.at("id").get<int64_t>());
        for (auto& task : item["tasks"]) {
            task["currentLevel"] = MallProgress(c, task.at("gameCode").get<std::string>());
            task["taked"] = 0;
        }
    }
    page["sign"] = c.store.ClaimReply(c.Id(), kClaimClockIn, c.day).has_value();
    return page;
}

int64_t TaskProgress(RequestContext& c, const std::string& source) {
    if (source == kSourceAdRebate) return c.store.Counter(c.Id(), c.day, kCountAdRebate);
    if (source == kSourceClockIn) return c.store.ClaimReply(c.Id(), kClaimClockIn, c.day) ? 1 : 0;
    if (source == kSourceLogin) return c.store.Counter(c.Id(), c.day, kCountLogin);
    return 0;
}

int64_t NewcomerProgress(RequestContext& c, const std::string& code) {
    if (code == kTaskGameLevel) return c.Me().level;
    if (code == kTaskAdNum) return c.store.Counter(c.Id(), kLifetime, kCountAdRebate);
    if (code == kTaskInvite) return static_cast<int64_t>(c.store.Friends(c.Id()).size());
    return 0;
}

const nlohmann::json* FindByMember(const nlohmann::json& list, const char* member, const nlohmann::json& value) {
    for (const auto& entry : list) {
        if (entry.contains(member) && entry.at(member) == value) return &entry;
    }
    return nullptr;
}

const nlohmann::json* FindWallTask(RequestContext& c, const std::string& product, int64_t taskId) {
    const auto* game = FindByMember(c.fixtures.At("offerwall", "/withdrawItems"), "prdId", product);
    return game == nullptr ? nullptr : FindByMember(game->at("tasks"), "id", taskId);
}

int64_t SecondsToNextDay(const RequestContext& c) { return kDaySeconds - c.NowSeconds() % kDaySeconds; }

}  // namespace

Reply CurrencyMall(RequestContext& c) {
    const double sent = c.Number(kCoinMember);
    const int64_t level = c.Integer(kLevelMember);
    c.store.SetLevel(c.Id(), std::max<int64_t>(0, level));
    c.player = c.store.FindPlayerById(c.Id());
    nlohmann::json page = MallPage(c, "/currency", kTypeCustomWithdraw);
    // The client's coin value is only a claim: the page offers no more than the ledger holds.
    const double coin = std::clamp(sent, 0.0, CustomCoinValue(c));
    const double exchange = page.at("exchange").get<double>();
    page["coin"] = coin;
    page["amount"] = exchange > 0 ? coin * exchange : 0;
    return Reply::Ok(page);
}

Reply ClockIn(RequestContext& c) {
    return ClaimOnce(c, kClaimClockIn, c.day, [&] {
        c.store.AddCounter(c.Id(), kLifetime, kCountClockIn, 1);
        return Reply::Ok({{"day", c.store.Counter(c.Id(), kLifetime, kCountClockIn)}, {"signResult", true}});
    });
}

Reply PointsMall(RequestContext& c) {
    nlohmann::json page = MallPage(c, "/points", kTypeAdRebate);
    const double points = c.Balance(kScoreAccount);
    const double rate = page.at("rate").get<double>();
    page["coin"] = points;
    page["amount"] = rate > 0 ? points / rate : 0;
    return Reply::Ok(page);
}

Reply BonusPool(RequestContext& c) {
    nlohmann::json data = c.fixtures.At("bonus", "/pool");
    data["coin"] = c.Balance(kScoreAccount);
    data["take"] = CountWithdrawals(c, kTypeBonusPool, c.day) > 0 ? 1 : 0;
    data["todayBonus"] = FromMicros(c.store.Counter(c.Id(), c.day, kCountBonusMicros));
    data["yesterdayBonus"] = FromMicros(c.store.Counter(c.Id(), c.yesterday, kCountBonusMicros));
    data["curTime"] = c.NowSeconds();
    return Reply::Ok(data);
}

Reply DailyBonus(RequestContext& c) {
    nlohmann::json data = c.fixtures.At("bonus", "/daily");
    const double today = data.at("dailyBonusAmount").get<double>();
    ClaimOnce(c, kClaimDailyBonus, c.day, [&] {
        c.Credit(WithdrawAccount(kTypeDailyBonus), today, kNoteDailyBonus);
        return Reply::Ok(nlohmann::json::object());
    });
    int64_t totalMicros = 0;
    for (const auto& w : c.store.Withdrawals(c.Id())) {
        if (w.type == kTypeDailyBonus) totalMicros += w.micros;
    }
    data["isTakeEnvelope"] = CountWithdrawals(c, kTypeNewUserEnvelope, kLifetime) > 0 ? 1 : 0;
    data["newUserEnvelopeAmount"] = c.fixtures.At("rewards", "/newUserEnvelope/cash");
    data["isTakeBonus"] = CountWithdrawals(c, kTypeDailyBonus, c.day) > 0 ? 1 : 0;
    data["dailyBonusTotalAmount"] = FromMicros(totalMicros);
    data["curTime"] = c.NowSeconds();
    return Reply::Ok(data);
}

Reply DailyTasks(RequestContext& c) {
    const auto& daily = c.fixtures.At("tasks", "/daily");
    const int64_t days = std::max<int64_t>(1, daily.at("days").get<int64_t>());
    const double totalScore = c.Balance(TotalAccount(kTypeDailyTask));
    nlohmann::json tasks = nlohmann::json::array();
    for (const auto& task : daily.at("tasks")) {
        const std::string code = task.at("gameCode").get<std::string>();
        tasks.push_back({{"gameCode", code},
                         {"title", task.at("title")},
                         {"levels", task.at("levels")},
                         {"currentLevel", TaskProgress(c, task.at("source").get<std::string>())},
                         {"amount", task.at("amount")},
                         {"taked", c.store.ClaimReply(c.Id(), kClaimDailyTask, code + kKeySeparator + c.day) ? 1 : 0}});
    }
    nlohmann::json steps = nlohmann::json::array();
    for (const auto& step : daily.at("withdrawAmounts")) {
        const int64_t id = step.at("id").get<int64_t>();
        const int status = CountWithdrawals(c, kTypeDailyTask, kLifetime, id) > 0
                               ? 2
                               : (totalScore + 1e-9 >= step.at("amount").get<double>() ? 1 : 0);
        steps.push_back({{"amount", step.at("amount")}, {"id", id}, {"status", status}});
    }
    const int64_t elapsed = DayIndex(c.nowMs) - DayIndex(c.Me().ctimeMs);
    char score[64];
    std::snprintf(score, sizeof score, "%.2f", totalScore);
    return Reply::Ok({{"days", days},
                      {"remainDays", days - elapsed % days},
                      {"totalScore", score},
                      {"withdrawType", daily.at("withdrawType")},
                      {"withdrawTypeIcon", daily.at("withdrawTypeIcon")},
                      {"tasks", tasks},
                      {"withdrawAmounts", steps}});
}

Reply DailyTaskClaim(RequestContext& c) {
    const std::string code = c.Text(kGameCodeMember);
    const auto* task = FindByMember(c.fixtures.At("tasks", "/daily/tasks"), "gameCode", code);
    if (task == nullptr) return Reply::Refuse(kStatusUnknownTask, "unknown task");
    return ClaimOnce(c, kClaimDailyTask, code + kKeySeparator + c.day, [&] {
        if (TaskProgress(c, task->at("source").get<std::string>()) < task->at("levels").get<int64_t>()) {
            return Reply::Refuse(kStatusNotFinished, "task not finished");
        }
        const double amount = task->at("amount").get<double>();
        c.Credit(WithdrawAccount(kTypeDailyTask), amount, kNoteDailyTask);
        c.Credit(TotalAccount(kTypeDailyTask), amount, kNoteDailyTask);
        return Reply::Ok(
            {{"gameCode", code}, {"addCoin", amount}, {"totalScore", c.Balance(TotalAccount(kTypeDailyTask))}});
    });
}

Reply NewcomerTasks(RequestContext& c) {
    const auto& programme = c.fixtures.At("tasks", "/newcomer");
    const int64_t duration = programme.at("duration").get<int64_t>();
    const int64_t left = c.Me().ctimeMs / 1000 + duration * kDaySeconds - c.NowSeconds();
    if (left <= 0) return Reply::Refuse(kStatusNewcomerOver, "newcomer programme over");
    nlohmann::json list = nlohmann::json::array();
    for (const auto& task : programme.at("tasks")) {
        nlohmann::json row = task;
        row["currentLevel"] = NewcomerProgress(c, task.at("gameCode").get<std::string>());
        row["taked"] = c.store.ClaimReply(c.Id(), kClaimNewcomer, std::to_string(task.at("id").get<int64_t>())) ? 1 : 0;
        list.push_back(row);
    }
    return Reply::Ok({{"amount", c.Balance(TotalAccount(kTypeNewcomerTask))},
                      {"initAmount", programme.at("initAmount")},
                      {"leftTime", std::to_string(left)},
                      {"duration", duration},
                      {"taskList", list},
                      {"withdraw", CountWithdrawals(c, kTypeNewcomerTask, kLifetime) > 0 ? 1 : 0},
                      {"withdrawAmount", programme.at("withdrawAmount")}});
}

Reply NewcomerClaim(RequestContext& c) {
    const int64_t id = c.Integer(kIdMember);
    const auto* task = FindByMember(c.fixtures.At("tasks", "/newcomer/tasks"), "id", id);
    if (task == nullptr) return Reply::Refuse(kStatusUnknownTask, "unknown task");
    return ClaimOnce(c, kClaimNewcomer, std::to_string(id), [&] {
        const double amount = task->at("amount").get<double>();
        c.Credit(WithdrawAccount(kTypeNewcomerTask), amount, kNoteNewcomer);
        c.Credit(TotalAccount(kTypeNewcomerTask), amount, kNoteNewcomer);
        return Reply::Ok({{"id", id}, {"addCoin", amount}, {"amount", c.Balance(TotalAccount(kTypeNewcomerTask))}});
    });
}

Reply FriendRebate(RequestContext& c) {
    const auto friends = c.store.Friends(c.Id());
    const auto [begin, end] = PageOf(c, friends.size(), kFriendPageSize);
    nlohmann::json page = nlohmann::json::array();
    int64_t yesterdayCount = 0;
    for (size_t i = 0; i < friends.size(); ++i) {
        if (friends[i].day == c.yesterday) ++yesterdayCount;
        if (i >= begin && i < end) {
            page.push_back({{"coin", FromMicros(friends[i].coinMicros)},
                            {"num", friends[i].adNum},
                            {"userId", std::to_string(friends[i].friendId)}});
        }
    }
    auto taken = [&](const char* type) {
        return c.store.ClaimReply(c.Id(), kClaimFriend, std::string(type) + kKeySeparator + c.day).has_value();
    };
    return Reply::Ok({{"adCoin", c.Balance(kPendingAdCoin)},
                      {"adCoinTake", taken(kAdCoinType)},
                      {"inviteCoin", c.Balance(kPendingInviteCoin)},
                      {"inviteCoinTake", taken(kInviteCoinType)},
                      {"invitedAdRebates", page},
                      {"invitedUserNum", friends.size()},
                      {"needAdNum", c.fixtures.At("invite", "/friendRebate/needAdNum")},
                      {"timeLeft", SecondsToNextDay(c)},
                      {"yesterdayInviteNum", yesterdayCount}});
}

Reply FriendRebateClaim(RequestContext& c) {
    const std::string type = c.Text(kCoinTypeMember);
    if (type != kAdCoinType && type != kInviteCoinType) throw BadRequest(kCoinTypeMember);
    const std::string pending = type == kAdCoinType ? kPendingAdCoin : kPendingInviteCoin;
    return ClaimOnce(c, kClaimFriend, type + kKeySeparator + c.day, [&] {
        const double amount = c.Balance(pending);
        if (amount != 0) {
            c.Credit(pending, -amount, type);
            c.Credit(kScoreAccount, amount, type);
        }
        return Reply::Ok({{"addCoin", amount}, {"coin", c.Balance(kScoreAccount)}});
    });
}

Reply FriendRank(RequestContext& c) {
    auto friends = c.store.Friends(c.Id());
    std::stable_sort(friends.begin(), friends.end(), [](const auto& a, const auto& b) { return a.adNum > b.adNum; });
    const auto [begin, end] = PageOf(c, friends.size(), kFriendPageSize);
    nlohmann::json list = nlohmann::json::array();
    for (size_t i = begin; i < end; ++i)
        list.push_back({{"userId", std::to_string(friends[i].friendId)}, {"num", friends[i].adNum}});
    return Reply::Ok(list);
}

Reply FriendHistory(RequestContext& c) {
    std::vector<PlayerStore::LedgerEntry> claims;
    for (const auto& entry : c.store.Ledger(c.Id(), kScoreAccount, 0, 100000)) {
        if (entry.note == kAdCoinType || entry.note == kInviteCoinType) claims.push_back(entry);
    }
    const auto [begin, end] = PageOf(c, claims.size(), kFriendPageSize);
    nlohmann::json list = nlohmann::json::array();
    for (size_t i = begin; i < end; ++i) {
        list.push_back({{"userId", ""},
                        {"changeCoin", FromMicros(claims[i].micros)},
                        {"ctime", std::to_string(claims[i].ctimeMs)},
                        {"operate", claims[i].note}});
    }
    return Reply::Ok({{"coinRecordList", list}});
}

Reply InviteTask(RequestContext& c) {
    const auto& task = c.fixtures.At("invite", "/inviteTask");
    const auto friends = c.store.Friends(c.Id());
    const int64_t target = std::max<int64_t>(1, task.at("inviteTarget").get<int64_t>());
    const int64_t taken = CountWithdrawals(c, kTypeInvitation, kLifetime);
    const int64_t pageNum = c.Member(kPageNumMember) != nullptr ? c.Integer(kPageNumMember) : 1;
    const int64_t pageSize = std::clamp<int64_t>(
        c.Member(kPageSizeMember) != nullptr ? c.Integer(kPageSizeMember) : kInvitePageSize, 1, 100);
    nlohmann::json page = nlohmann::json::array();
    const auto [first, end] = PageSlice(friends.size(), pageNum, pageSize);
    for (size_t i = first; i < end; ++i) {
        nlohmann::json games = nlohmann::json::array();
        for (const auto& game : task.at("games")) {
            nlohmann::json row = game;
            row["currentLevel"] = friends[i].adNum;
            row["taked"] = 0;
            games.push_back(row);
        }
        page.push_back({{"userId", std::to_string(friends[i].friendId)}, {"games", games}});
    }
    const int64_t completed = static_cast<int64_t>(friends.size());
    return Reply::Ok({{"inviteTarget", target},
                      {"inviteCompleted", completed},
                      {"canTakeNum", std::max<int64_t>(0, completed / target - taken)},
                      {"taked", taken},
                      {"award", task.at("award")},
                      {"friendInviteds", page}});
}

Reply OldInvited(RequestContext& c) {
    const auto& config = c.fixtures.At("invite", "/oldInvited");
    const auto friends = c.store.Friends(c.Id());
    nlohmann::json list = nlohmann::json::array();
    int64_t yesterdayCount = 0;
    for (const auto& f : friends) {
        if (f.day == c.yesterday) ++yesterdayCount;
        list.push_back(
            {{"amount", FromMicros(f.coinMicros)}, {"num", f.adNum}, {"userId", std::to_string(f.friendId)}});
    }
    return Reply::Ok({{"amount", c.Balance(WithdrawAccount(kTypeOldInvited))},
                      {"minAmount", config.at("minAmount")},
                      {"invitedUserNum", friends.size()},
                      {"yesterdayInviteNum", yesterdayCount},
                      {"rewardInviteNum", friends.size()},
                      {"singleInviteAmount", config.at("singleInviteAmount")},
                      {"needAdNum", config.at("needAdNum")},
                      {"invitedAdRebates", list}});
}

Reply OfferWall(RequestContext& c) {
    nlohmann::json data = c.fixtures.At("offerwall");
    for (auto& game : data["withdrawItems"]) {
        for (auto& task : game["tasks"]) {
            const std::string key =
                game.at("prdId").get<std::string>() + kKeySeparator + std::to_string(task.at("id").get<int64_t>());
            task["taked"] = c.store.ClaimReply(c.Id(), kClaimOfferWall, key) ? 1 : 0;
        }
    }
    int64_t withdrawn = 0;
    for (const auto& w : c.store.Withdrawals(c.Id())) {
        if (w.type == kTypeCoinWall) withdrawn += w.micros;
    }
    data["amount"] = c.Balance(WithdrawAccount(kTypeCoinWall));
    data["totalAmount"] = FromMicros(withdrawn);
    return Reply::Ok(data);
}

namespace {
Reply WallClaim(RequestContext& c, bool cash) {
    const std::string product = c.Text(kProductMember);
    const int64_t taskId = c.Integer(kTaskMember);
    const auto* task = FindWallTask(c, product, taskId);
    if (task == nullptr) return Reply::Refuse(kStatusUnknownTask, "unknown task");
    return ClaimOnce(c, kClaimOfferWall, product + kKeySeparator + std::to_string(taskId), [&] {
        const double amount = task->at("amount").get<double>();
        if (cash) {
            c.Credit(WithdrawAccount(kTypeCoinWall), amount, kNoteOfferWall);
            return Reply::Ok({{"addAmount", amount}, {"amount", c.Balance(WithdrawAccount(kTypeCoinWall))}});
        }
        c.Credit(kScoreAccount, amount, kNoteOfferWall);
        return Reply::Ok({{"addCoin", amount}, {"coin", c.Balance(kScoreAccount)}});
    });
}
}  // namespace

Reply OfferWallCashClaim(RequestContext& c) { return WallClaim(c, true); }
Reply OfferWallScoreClaim(RequestContext& c) { return WallClaim(c, false); }

}  // namespace rewardserver
