// Every route answers its documented reply members for a logged-in player.
#include "RewardServerHarness.h"

namespace rewardserver::test {
namespace {

class RewardServerEndpointTest : public RewardServerHarness {};

struct Call {
    const char* method;
    std::string path;
    const char* body;                  // POST body ("" = none)
    std::vector<std::string> members;  // members the data object must hold ({} for arrays / scalars)
    const char* dataKind = "object";   // "object", "array" or "number"
};

TEST_F(RewardServerEndpointTest, EveryRouteAnswersItsReplyMembers) {
    Login("dev-1");
    const std::string s = kServer, p = kPay, a = kAccount, w = kWallet, m = kCommon;
    const std::vector<Call> calls = {
        {"POST",
         s + "scene/config",
         "{}",
         {"popUpAdVOList", "announceConfig", "gameSceneConfigList", "needCustomCoin"}},
        {"POST", s + "config", R"({"data":{"kind":"client"}})", {"config"}},
        {"POST",
         s + "config",
         R"({"data":{"kind":"lucky_draw"}})",
         {"config", "gameCode", "id", "prdId", "showBazari"}},
        {"POST", s + "config", R"({"data":{"kind":"christmas"}})", {"config"}},
        {"POST", s + "coin/total", "", {"coin", "showRate"}},
        {"POST", s + "coin/add", "", {"addCoin", "coin"}},
        {"GET", s + "ad/rebate", "", {"addCoin", "coins", "addBonus", "bonus"}},
        {"POST", s + "ad/rebate", R"({"data":{"gameCode":"christmas"}})", {"addCoin", "coins", "addBonus", "bonus"}},
        {"POST",
         s + "ad/rebate",
         R"({"data":{"gameCode":"new_lucky_wheel"}})",
         {"wheelId", "addCoin", "addBonus", "coin", "bonus", "withdrawAmount"}},
        {"GET", s + "wheel/config", "", {"id", "wheelRewards"}},
        {"POST", s + "achievement/data", "", {"award", "userCoin", "ads", "config"}},
        {"POST", s + "achievement/reach", "", {"award", "userCoin", "ads", "config"}},
        {"POST", s + "reward/double", R"({"data":{"gameCode":"Achievement"}})", {"award", "userCoin"}},
        {"GET", s + "withdraw/list", "", {}, "array"},
        {"POST",
         s + "mall/currency",
         R"({"coin":12.5,"level":3})",
         {"amount", "coin", "sign", "withdrawItems", "withdrawType", "withdrawTypeIcon", "rate", "exchange"}},
        {"GET", s + "mall/clockin", "", {"day", "signResult"}},
        {"GET",
         s + "mall/points",
         "",
         {"amount", "coin", "sign", "withdrawItems", "withdrawType", "withdrawTypeIcon", "rate"}},
        {"GET",
         s + "bonus/pool",
         "",
         {"coin", "take", "todayBonus", "yesterdayBonus", "minAmount", "maxAmminAmountount", "rate", "curTime",
          "isLocalZone"}},
        {"POST",
         s + "bonus/daily",
         "",
         {"isTakeEnvelope", "envelopeVideo", "newUserEnvelopeAmount", "isTakeBonus", "bonusVideo", "dailyBonusAmount",
          "dailyBonusTotalAmount", "minWithdrawAmount", "myRank", "rankList", "curTime", "isLocalZone",
          "envelopeRewardType", "ecpmItems"}},
        {"POST",
         s + "task/daily",
         "",
         {"days", "remainDays", "totalScore", "withdrawType", "withdrawTypeIcon", "tasks", "withdrawAmounts"}},
        {"POST",
         s + "envelope/new-user",
         "",
         {"cash", "currency", "withdrawType", "withdrawTypeIcon", "video", "rewardType", "ecpmItems"}},
        {"POST", s + "envelope/coin", "", {"addCoin", "coin"}},
        {"GET",
         s + "task/newcomer",
         "",
         {"amount", "initAmount", "leftTime", "duration", "taskList", "withdraw", "withdrawAmount"}},
        {"GET",
         s + "invite/rebate?pageNum=1&pageSize=20",
         "",
         {"adCoin", "adCoinTake", "inviteCoin", "inviteCoinTake", "invitedAdRebates", "invitedUserNum", "needAdNum",
          "timeLeft", "yesterdayInviteNum"}},
        {"POST", s + "invite/rebate/claim", R"({"data":{"coinType":"invite_coin"}})", {"addCoin", "coin"}},
        {"GET", s + "invite/rank?pageNum=1&pageSize=20", "", {}, "array"},
        {"GET", s + "invite/history?pageNum=1&pageSize=20", "", {"coinRecordList"}},
        {"POST",
         s + "invite/task",
         R"({"data":{"pageNum":1,"pageSize":10}})",
         {"inviteTarget", "inviteCompleted", "canTakeNum", "taked", "award", "friendInviteds"}},
        {"GET",
         s + "invite/old",
         "",
         {"amount", "minAmount", "invitedUserNum", "yesterdayInviteNum", "rewardInviteNum", "singleInviteAmount",
          "needAdNum", "invitedAdRebates"}},
        {"POST",
         s + "offerwall",
         R"({"data":{"adId":"ad-1"}})",
         {"withdrawItems", "weight", "prdIdAdNumMap", "otherCoinWallItems", "rewardType", "amount", "totalAmount",
          "minAmount"}},
        {"GET", s + "luckydraw/affiliate", "", {}, "number"},
        {"GET", s + "guesscolor/config", "", {"freeTimes", "playTimes", "rewardHistory"}},
        {"POST",
         s + "guesscolor/play",
         R"({"data":{"choice":2}})",
         {"addBonus", "addCoin", "bonus", "coin", "rate", "result", "rewardType", "wheelId", "withdrawAmount"}},
        {"GET",
         a + "country?test=1&userId=" + header_.at("userId").get<std::string>() + "&countryCode=TH",
         "",
         {"countryCode"}},
        {"POST", a + "email", R"({"email":"ana@example.com"})", {"email"}},
        {"POST",
         p + "account/bind",
         R"({"info":{"payeeAccount":"ana@example.com","payeeName":"Ana"},"withdrawType":"pix"})",
         {"withdrawType"}},
        {"POST", p + "account/list", "", {}, "array"},
        {"POST",
         p + "withdraw/record",
         R"({"data":{"recordType":"invitation"}})",
         {"amountTotal", "beanList", "currency", "symbol"}},
        {"POST", p + "withdraw/test", R"({"data":{"sysCode":"cash"}})", {"sysCode"}},
        {"POST", p + "account/test", R"({"test":1})", {}},
        {"POST",
         m + "rate/config",
         "",
         {"prdId", "storeAppId", "title", "content", "versionLimit", "dayLimit", "totalLimit", "status"}},
        {"POST", w + "coin/generate", R"({"sysCode":"cash"})", {"coinConfig"}},
        {"POST", w + "coin/info", R"({"sysCode":"cash"})", {"userCoin"}},
        {"POST",
         w + "coin/info/code",
         R"({"sysCode":"cash","coinCode":"cash"})",
         {"sysCode", "coinCode", "coin", "totalAdd", "convertCoin", "balance"}},
        {"POST", w + "coin/config/list", "", {"list"}},
        {"POST",
         w + "coin/add",
         R"({"sysCode":"cash","coinCode":"cash","backup":"test","coinCount":"1000"})",
         {"optCoin", "userCoin", "userCoinDetail"}},
        {"POST",
         w + "coin/sub",
         R"({"sysCode":"cash","coinCode":"cash","backup":"test","coinCount":"400"})",
         {"optCoin", "userCoin", "userCoinDetail"}},
        {"POST", "/center/track/v1/attribution/upload", R"({"data":"{}"})", {}},
    };
    for (const Call& call : calls) {
        const Answer answer =
            std::string(call.method) == "GET" ? Get(call.path) : Post(call.path, call.body, header_.dump());
        ASSERT_EQ(answer.http, 200) << call.path << " " << answer.body;
        ASSERT_EQ(answer.status(), 0) << call.path << " " << answer.body;
        const auto& data = answer.data();
        const std::string kind = call.dataKind;
        if (kind == "array")
            EXPECT_TRUE(data.is_array()) << call.path;
        else if (kind == "number")
            EXPECT_TRUE(data.is_number_integer()) << call.path;
        else
            EXPECT_TRUE(data.is_object()) << call.path;
        for (const auto& member : call.members) EXPECT_TRUE(data.contains(member)) << call.path << " lacks " << member;
    }
}

TEST_F(RewardServerEndpointTest, TextMembersTheClientParsesFromText) {
    Login("dev-1");
    EXPECT_TRUE(Post(std::string(kServer) + "envelope/new-user", nlohmann::json()).data().at("cash").is_string());
    EXPECT_TRUE(Post(std::string(kServer) + "task/daily", nlohmann::json()).data().at("totalScore").is_string());
    EXPECT_TRUE(Get(std::string(kServer) + "task/newcomer").data().at("leftTime").is_string());
    const Answer draw = Post(std::string(kServer) + "config", nlohmann::json{{"data", {{"kind", "lucky_draw"}}}});
    const auto drawConfig = nlohmann::json::parse(draw.data().at("config").get<std::string>());
    EXPECT_EQ(drawConfig.at("affiliate"), 1);
    EXPECT_EQ(drawConfig.at("lotteryProbabilities").size(), 8u);
    const Answer tree = Post(std::string(kServer) + "config", nlohmann::json{{"data", {{"kind", "christmas"}}}});
    EXPECT_EQ(nlohmann::json::parse(tree.data().at("config").get<std::string>()).at("config").at("Trees").size(), 3u);
    EXPECT_EQ(Post(std::string(kServer) + "config", nlohmann::json{{"data", {{"kind", "other"}}}}).status(), 4001);
}

TEST_F(RewardServerEndpointTest, CoinServiceKeepsABalancePerCode) {
    Login("dev-1");
    const std::string w = kWallet;
    ASSERT_EQ(
        Post(w + "coin/add", R"({"sysCode":"gold","coinCode":"g","backup":"spin","coinCount":"1000"})", header_.dump())
            .status(),
        0);
    const Answer sub = Post(w + "coin/sub", R"({"sysCode":"gold","coinCode":"g","backup":"shop","coinCount":"250.5"})",
                            header_.dump());
    ASSERT_EQ(sub.status(), 0);
    EXPECT_DOUBLE_EQ(sub.data().at("userCoinDetail").at("beforeCoin").get<double>(), 1000);
    EXPECT_DOUBLE_EQ(sub.data().at("userCoinDetail").at("actualCoin").get<double>(), 749.5);
    EXPECT_EQ(Post(w + "coin/sub", R"({"sysCode":"gold","coinCode":"g","coinCount":"750"})", header_.dump()).status(),
              301);
    EXPECT_EQ(Post(w + "coin/info", R"({"sysCode":"nope"})", header_.dump()).status(), 302);
    const Answer info = Post(w + "coin/info", R"({"sysCode":"gold"})", header_.dump());
    EXPECT_DOUBLE_EQ(info.data().at("userCoin").at("coin").get<double>(), 749.5);
    EXPECT_DOUBLE_EQ(info.data().at("userCoin").at("totalAdd").get<double>(), 1000);
}

TEST_F(RewardServerEndpointTest, HugePageNumbersGiveEmptyPages) {
    const std::string code = Login("dev-1").data().at("loginInfo").at("accountDto").at("inviteCode");
    Login("dev-2", {{"inviterCode", code}});
    Login("dev-1");
    const std::string s = kServer;
    const std::string huge = "9223372036854775807";
    const Answer rank = Get(s + "invite/rank?pageNum=" + huge + "&pageSize=100");
    ASSERT_EQ(rank.status(), 0) << rank.body;
    EXPECT_TRUE(rank.data().empty());
    const Answer history = Get(s + "invite/history?pageNum=" + huge + "&pageSize=7");
    ASSERT_EQ(history.status(), 0) << history.body;
    EXPECT_TRUE(history.data().at("coinRecordList").empty());
    const Answer first = Post(s + "invite/task", R"({"data":{"pageNum":1,"pageSize":100}})", header_.dump());
    EXPECT_EQ(first.data().at("friendInviteds").size(), 1u) << first.body;
    const Answer task =
        Post(s + "invite/task", R"({"data":{"pageNum":)" + huge + R"(,"pageSize":100}})", header_.dump());
    ASSERT_EQ(task.status(), 0) << task.body;
    EXPECT_TRUE(task.data().at("friendInviteds").empty());
}

TEST_F(RewardServerEndpointTest, AmountsBeyondMillionthsOrBelowZeroAreRefusedAndMoveNothing) {
    Login("dev-1");
    const std::string s = kServer, w = kWallet;
    ASSERT_EQ(Post(w + "coin/add", R"({"sysCode":"gold","coinCode":"g","coinCount":"100"})", header_.dump()).status(),
              0);
    struct Case {
        std::string path, body, member;
    };
    const Case cases[] = {
        {s + "withdraw", R"({"amount":1e300,"type":"invitation","id":1,"withdrawType":"pix"})", "amount"},
        {s + "withdraw", R"({"amount":-1e300,"type":"invitation","id":1,"withdrawType":"pix"})", "amount"},
        {w + "coin/add", R"({"sysCode":"gold","coinCode":"g","coinCount":"1e300"})", "coinCount"},
        {w + "coin/add", R"({"sysCode":"gold","coinCode":"g","coinCount":1e300})", "coinCount"},
        {w + "coin/add", R"({"sysCode":"gold","coinCode":"g","coinCount":-5})", "coinCount"},
        {w + "coin/sub", R"({"sysCode":"gold","coinCode":"g","coinCount":-5})", "coinCount"},
        {w + "coin/sub", R"({"sysCode":"gold","coinCode":"g","coinCount":"1e400"})", "coinCount"},
    };
    for (const Case& c : cases) {
        const Answer answer = Post(c.path, c.body, header_.dump());
        EXPECT_EQ(answer.http, 400) << c.body;
        EXPECT_EQ(answer.status(), 4001) << c.body;
        EXPECT_EQ(answer.json.value("message", ""), "missing or wrong member: " + c.member) << c.body;
    }
    const Answer info = Post(w + "coin/info", R"({"sysCode":"gold"})", header_.dump());
    EXPECT_DOUBLE_EQ(info.data().at("userCoin").at("coin").get<double>(), 100);
    const Answer records =
        Post(std::string(kPay) + "withdraw/record", nlohmann::json{{"data", {{"recordType", "invitation"}}}});
    ASSERT_EQ(records.status(), 0) << records.body;
    EXPECT_TRUE(records.data().at("beanList").empty());
}

TEST_F(RewardServerEndpointTest, CreditCardAppearsWithTheFirstCardWithdrawal) {
    Login("dev-1");
    EXPECT_EQ(Post(std::string(kPay) + "card", nlohmann::json()).status(), 201);
    ASSERT_EQ(Post(std::string(kServer) + "envelope/new-user", nlohmann::json()).status(), 0);
    ASSERT_EQ(Post(std::string(kServer) + "withdraw",
                   nlohmann::json{{"amount", 1.5}, {"type", "new_user_envelope"}, {"id", 1}, {"withdrawType", "vcc"}})
                  .status(),
              0);
    const Answer card = Post(std::string(kPay) + "card", nlohmann::json());
    ASSERT_EQ(card.status(), 0);
    EXPECT_EQ(card.data().at("amount"), "1.50");
    EXPECT_EQ(card.data().at("cardNumber").get<std::string>().size(), 14u);
}

}  // namespace
}  // namespace rewardserver::test
