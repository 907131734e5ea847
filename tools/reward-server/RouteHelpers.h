#pragma once
// Shared pieces of the route handlers: account names, common records and the handlers themselves.
#include <functional>
#include <string>
#include <utility>

#include "tools/reward-server/RouteContext.h"

namespace rewardserver {

// Money accounts of a player (millionths in the store).
inline constexpr const char* kScoreAccount = "score";  // the cash score (points of the points mall)
inline constexpr const char* kCustomCoinAccount = "custom_coin";
inline constexpr const char* kCardAccount = "card";
inline constexpr const char* kPendingAdCoin = "pend:ad_coin";
inline constexpr const char* kPendingInviteCoin = "pend:invite_coin";
inline std::string WithdrawAccount(const std::string& type) { return "wd:" + type; }
inline std::string TotalAccount(const std::string& type) { return "total:" + type; }
inline std::string CoinAccount(const std::string& sysCode) { return "coin:" + sysCode; }

// Counters; an empty day counts for life.
inline constexpr const char* kCountAdRebate = "ad_rebate";
inline constexpr const char* kCountClockIn = "clock_in";
inline constexpr const char* kCountLogin = "login";
inline constexpr const char* kCountAchievement = "achievement";
inline constexpr const char* kCountBonusMicros = "bonus";
inline constexpr const char* kLifetime = "";

// Withdrawal type names.
inline constexpr const char* kTypeInvitation = "invitation";
inline constexpr const char* kTypeDailyTask = "daily_task";
inline constexpr const char* kTypeNewUserEnvelope = "new_user_envelope";
inline constexpr const char* kTypeAdRebate = "ad_rebate";
inline constexpr const char* kTypeBonusPool = "bonus_pool";
inline constexpr const char* kTypeNewcomerTask = "newcomer_task";
inline constexpr const char* kTypeDailyBonus = "daily_bonus";
inline constexpr const char* kTypeOldInvited = "old_invited";
inline constexpr const char* kTypeNewLuckyWheel = "new_lucky_wheel";
inline constexpr const char* kTypeCoinWall = "coin_wall";
inline constexpr const char* kTypeCustomWithdraw = "custom_withdraw";

// Feature statuses.
inline constexpr int kStatusUnknownTask = 111;

// A claim answered at most once: a repeat gets the first reply again and grants nothing.
Reply ClaimOnce(RequestContext& c, const std::string& kind, const std::string& key,
                const std::function<Reply()>& grant);
// Currency code and symbol of the player's country.
std::pair<std::string, std::string> CurrencyOf(const RequestContext& c);
// The balance record of one currency the reward replies carry (sysCode, prdId, deviceId, coin, totalAdd).
nlohmann::json UserCoin(const RequestContext& c, const std::string& account, const std::string& sysCode);
// Withdrawals of a type on a day (an empty day: all days), optionally of one amount id.
int64_t CountWithdrawals(RequestContext& c, const std::string& type, const std::string& day,
                         std::optional<int64_t> amountId = std::nullopt);
// The money withdrawable now of a withdrawal type.
// The custom coins of the ledger as the currency mall's coin value.
double CustomCoinValue(RequestContext& c);
double Available(RequestContext& c, const std::string& type);
// Paged slice bounds from the page-number and page-size query members.
std::pair<size_t, size_t> PageOf(const RequestContext& c, size_t total, int64_t defaultSize);
// Slice bounds of page (from 1) of size (at least 1) in total items; a page past the end is empty.
std::pair<size_t, size_t> PageSlice(size_t total, int64_t page, int64_t size);

// Handlers.
Reply HostLogin(RequestContext& c);
Reply ChangeCountry(RequestContext& c);
Reply BindEmail(RequestContext& c);
Reply CoinGenerate(RequestContext& c);
Reply CoinInfo(RequestContext& c);
Reply CoinInfoCode(RequestContext& c);
Reply CoinConfigList(RequestContext& c);
Reply CoinAdd(RequestContext& c);
Reply CoinSub(RequestContext& c);
Reply CustomCoinTotal(RequestContext& c);
Reply CustomCoinAdd(RequestContext& c);
Reply EmptyTest(RequestContext& c);
Reply WithdrawTest(RequestContext& c);

Reply SceneConfig(RequestContext& c);
Reply SharedConfig(RequestContext& c);
Reply AdRebateGet(RequestContext& c);
Reply AdRebatePost(RequestContext& c);
Reply DoubleReward(RequestContext& c);
Reply AchievementData(RequestContext& c);
Reply AchievementReach(RequestContext& c);
Reply WheelConfig(RequestContext& c);
Reply GuessColorConfig(RequestContext& c);
Reply GuessColorPlay(RequestContext& c);
Reply RateConfig(RequestContext& c);
Reply AffiliateConfirm(RequestContext& c);
Reply NewUserEnvelope(RequestContext& c);
Reply CoinEnvelope(RequestContext& c);

Reply WithdrawList(RequestContext& c);
Reply Withdraw(RequestContext& c);
Reply BindAccount(RequestContext& c);
Reply AccountList(RequestContext& c);
Reply WithdrawRecord(RequestContext& c);
Reply CreditCard(RequestContext& c);

Reply CurrencyMall(RequestContext& c);
Reply ClockIn(RequestContext& c);
Reply PointsMall(RequestContext& c);
Reply BonusPool(RequestContext& c);
Reply DailyBonus(RequestContext& c);
Reply DailyTasks(RequestContext& c);
Reply DailyTaskClaim(RequestContext& c);
Reply NewcomerTasks(RequestContext& c);
Reply NewcomerClaim(RequestContext& c);
Reply FriendRebate(RequestContext& c);
Reply FriendRebateClaim(RequestContext& c);
Reply FriendRank(RequestContext& c);
Reply FriendHistory(RequestContext& c);
Reply InviteTask(RequestContext& c);
Reply OldInvited(RequestContext& c);
Reply OfferWall(RequestContext& c);
Reply OfferWallCashClaim(RequestContext& c);
Reply OfferWallScoreClaim(RequestContext& c);

}  // namespace rewardserver
