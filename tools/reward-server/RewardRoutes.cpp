#include "tools/reward-server/RewardRoutes.h"

#include "tools/reward-server/RouteHelpers.h"

namespace rewardserver {
namespace {

constexpr const char* kGet = "GET";
constexpr const char* kPost = "POST";

constexpr const char* kHostLoginPath = "/reward/host/v1/login";
constexpr const char* kServerBase = "/reward/api/v1/server/";
constexpr const char* kAccountBase = "/reward/api/v1/acct/user/";
constexpr const char* kPayBase = "/reward/api/v1/payee/";
constexpr const char* kCoinBase = "/reward/api/v1/wallet/";
constexpr const char* kCommonBase = "/reward/common/v1/basic/";
constexpr const char* kAttributionBase = "/center/track/v1/attribution/";

}  // namespace

std::vector<Route> RewardRoutes() {
    const std::string s = kServerBase, a = kAccountBase, p = kPayBase, w = kCoinBase, m = kCommonBase,
                      t = kAttributionBase;
    return {
        {kPost, kHostLoginPath, HostLogin, false},

        {kPost, s + "scene/config", SceneConfig},
        {kPost, s + "config", SharedConfig},
        {kPost, s + "coin/total", CustomCoinTotal},
        {kPost, s + "coin/add", CustomCoinAdd},
        {kGet, s + "ad/rebate", AdRebateGet},
        {kPost, s + "ad/rebate", AdRebatePost},
        {kGet, s + "wheel/config", WheelConfig},
        {kPost, s + "reward/double", DoubleReward},
        {kPost, s + "achievement/data", AchievementData},
        {kPost, s + "achievement/reach", AchievementReach},
        {kGet, s + "withdraw/list", WithdrawList},
        {kPost, s + "withdraw", Withdraw},
        {kPost, s + "mall/currency", CurrencyMall},
        {kGet, s + "mall/clockin", ClockIn},
        {kGet, s + "mall/points", PointsMall},
        {kGet, s + "bonus/pool", BonusPool},
        {kPost, s + "bonus/daily", DailyBonus},
        {kPost, s + "task/daily", DailyTasks},
        {kPost, s + "task/daily/claim", DailyTaskClaim},
        {kPost, s + "envelope/new-user", NewUserEnvelope},
        {kPost, s + "envelope/coin", CoinEnvelope},
        {kGet, s + "task/newcomer", NewcomerTasks},
        {kPost, s + "task/newcomer/claim", NewcomerClaim},
        {kGet, s + "invite/rebate", FriendRebate},
        {kPost, s + "invite/rebate/claim", FriendRebateClaim},
        {kGet, s + "invite/rank", FriendRank},
        {kGet, s + "invite/history", FriendHistory},
        {kPost, s + "invite/task", InviteTask},
        {kGet, s + "invite/old", OldInvited},
        {kPost, s + "offerwall", OfferWall},
        {kPost, s + "offerwall/claim/cash", OfferWallCashClaim},
        {kPost, s + "offerwall/claim/score", OfferWallScoreClaim},
        {kGet, s + "luckydraw/affiliate", AffiliateConfirm},
        {kGet, s + "guesscolor/config", GuessColorConfig},
        {kPost, s + "guesscolor/play", GuessColorPlay},

        {kGet, a + "country", ChangeCountry},
        {kPost, a + "email", BindEmail},

        {kPost, p + "account/bind", BindAccount},
        {kPost, p + "account/list", AccountList},
        {kPost, p + "withdraw/record", WithdrawRecord},
        {kPost, p + "card", CreditCard},
        {kPost, p + "withdraw/test", WithdrawTest},
        {kPost, p + "account/test", EmptyTest},

        {kPost, m + "rate/config", RateConfig},

        {kPost, w + "coin/generate", CoinGenerate},
        {kPost, w + "coin/info", CoinInfo},
        {kPost, w + "coin/info/code", CoinInfoCode},
        {kPost, w + "coin/config/list", CoinConfigList},
        {kPost, w + "coin/add", CoinAdd},
        {kPost, w + "coin/sub", CoinSub},

        {kPost, t + "upload", EmptyTest},
    };
}

}  // namespace rewardserver
