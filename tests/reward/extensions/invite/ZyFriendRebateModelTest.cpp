/*
 * Runs the friend rebate models against scripted HTTP replies and checks both the request that
 * went out and the value that came back. A test scripts a reply for a URL, calls a model, then
 * runs a few frames so that the reply can arrive before anything is asserted. Results come back by
 * two routes: the callbacks passed to the call, and commonData, which holds the first page of a
 * kind as a std::any. The models are singletons reached through Instance().
 */
#include "reward/extensions/invite/ZyFriendRebateModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "reward/core/RewardNetTest.h"

namespace {

using engine::HttpTexts;
using namespace FriendRebateTexts;

class ZyFriendRebateModelTest : public rewardtest::RewardNetTest {
protected:
    void SetUp() override {
        RewardNetTest::SetUp();
        SignIn();
    }
    static std::string Url(std::string_view path) { return FrameConst::ServerHost() + std::string(path); }
    // The data is spliced in unquoted, so it has to be JSON text already. A status other than 0
    // turns the reply into a refusal, as the 5 in the failure test does.
    static std::string Envelope(const std::string& data, int status = 0) {
        return R"({"status":)" + std::to_string(status) + R"(,"message":"m","data":)" + data + "}";
    }
    // Needs at least one sent request, since back() on an empty container is undefined.
    std::string LastUrl() const { return fake->Sent().back().url; }
};

TEST_F(ZyFriendRebateModelTest, TheRebateInformationIsKeptAndItsPagesAreAskedWithNumberAndSize) {
    Script(HttpTexts::kGet, Url(kInfoPath),
           Reply::Ok(Envelope(R"({"adCoin":1.5,"adCoinTake":false,"inviteCoin":0.5,"timeLeft":3,)"
                              R"("invitedAdRebates":[{"coin":0.2,"num":4,"userId":"77"}]})")));
    std::string got;
    ZyFriendRebateModel& model = ZyFriendRebateModel::Instance();
    model.ReqStar([&got] { got = "ok"; }, [&got] { got = "fail"; });
    Frames(2);
    EXPECT_EQ(got, "ok");
    EXPECT_EQ(LastUrl(), Url(kInfoPath) + "?pageNum=1&pageSize=10");
    // The cast throws std::bad_any_cast if commonData holds another type, so this also checks
    // which type the model stored.
    const auto& rebate = std::any_cast<const FriendRebate&>(model.commonData);
    EXPECT_EQ(rebate.adCoin, 1.5);
    ASSERT_EQ(rebate.invitedAdRebates.size(), 1u);
    EXPECT_EQ(rebate.invitedAdRebates[0].userId, "77");

    // Starting at -1 tells a callback that never ran from a page with no friends, which would give
    // 0.
    int friends = -1;
    // No new reply is scripted: the one above answers this request too, so page 3 brings the same
    // single friend.
    model.ReqPage(3, [&friends](const FriendRebate& page) { friends = static_cast<int>(page.invitedAdRebates.size()); },
                  nullptr);
    Frames(2);
    EXPECT_EQ(friends, 1);
    EXPECT_EQ(model.pageNum, 3);
    EXPECT_EQ(LastUrl(), Url(kInfoPath) + "?pageNum=3&pageSize=10");
}

TEST_F(ZyFriendRebateModelTest, RefusedMalformedAndLostRepliesFailWithALogLine) {
    // One reply for each way to fail: a refusing status, a field of the wrong type, a body that is
    // not JSON, and a lost connection.
    const Reply replies[] = {
        Reply::Ok(Envelope("{}", 5)),
        Reply::Ok(Envelope(R"({"adCoin":"lots"})")),
        Reply::Ok("not json"),
        Reply::Fail(engine::HttpErrorKind::Connect, "refused"),
    };
    for (const Reply& reply : replies) {
        SCOPED_TRACE(reply.body);
        Script(HttpTexts::kGet, Url(kInfoPath), reply);
        // Declared inside the loop, so that each reply has to produce its own log line.
        engine::LogCapture log;
        std::string got;
        ZyFriendRebateModel::Instance().ReqStar([&got] { got = "ok"; }, [&got] { got = "fail"; });
        Frames(2);
        EXPECT_EQ(got, "fail");
        EXPECT_TRUE(log.Contains(kFailedLog));
    }
}

TEST_F(ZyFriendRebateModelTest, AClaimPostsItsCoinTypeAndHearsTheNewScore) {
    Script(HttpTexts::kPost, Url(kClaimPath), Reply::Ok(Envelope(R"({"addCoin":0.5,"coin":12.5})")));
    FriendClaim claim;
    ZyFriendRebateModel::Instance().ReqClaim(kInviteCoinType, [&claim](const FriendClaim& c) { claim = c; }, nullptr);
    Frames(2);
    EXPECT_EQ(claim.addCoin, 0.5);
    EXPECT_EQ(claim.coin, 12.5);
    // Both sides are compared as parsed JSON, so key order and spacing in the body do not matter.
    // The coin type sits one level down, under "data".
    EXPECT_EQ(nlohmann::json::parse(fake->Sent().back().body),
              (nlohmann::json{{"data", {{std::string(kCoinTypeKey), std::string(kInviteCoinType)}}}}));
}

TEST_F(ZyFriendRebateModelTest, TheLeaderboardAsksNoSwitchAndTheOtherPagesDo) {
    // The leaderboard's data is a bare array, where the other pages send an object.
    Script(HttpTexts::kGet, Url(kRankPath), Reply::Ok(Envelope(R"([{"userId":"5","num":30}])")));
    ZyFriendRebateRankModel::Instance().Show(Listener("rank"));
    Frames(2);
    EXPECT_EQ(LastUrl(), Url(kRankPath) + "?pageNum=1&pageSize=20");
    const auto& rows = std::any_cast<const std::vector<InvitedTotalAds>&>(ZyFriendRebateRankModel::Instance().commonData);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].num, 30);

    // The count is taken after the leaderboard's own request, so any difference below comes from
    // the three gated pages.
    const std::size_t sent = fake->Sent().size();
    ZyFriendRebateModel::Instance().Show(Listener("rebate"));
    ZyFriendRebateRecordModel::Instance().Show(Listener("record"));
    ZyFriendRebateRuleModel::Instance().Show(Listener("rule"));
    Frames(2);
    EXPECT_EQ(fake->Sent().size(), sent);  // switched off: nothing asked
    // The "rank" listener shares this list, so just the last three entries are compared.
    const std::vector<std::string> tail(heard.end() - 3, heard.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"rebate:fail:", "record:fail:", "rule:fail:"}));
}

TEST_F(ZyFriendRebateModelTest, TheHistoryPagesByTwenty) {
    Script(HttpTexts::kGet, Url(kRecordPath),
           Reply::Ok(Envelope(R"({"coinRecordList":[{"changeCoin":0.1,"operate":"ad_coin","ctime":"t"}]})")));
    std::string got;
    ZyFriendRebateRecordModel::Instance().ReqStar([&got] { got = "ok"; }, nullptr);
    Frames(2);
    EXPECT_EQ(got, "ok");
    EXPECT_EQ(LastUrl(), Url(kRecordPath) + "?pageNum=1&pageSize=20");
    std::size_t rows = 0;
    // Answered by the same script as page 1, hence one row again; what matters is the new page
    // number beside the unchanged size of 20.
    ZyFriendRebateRecordModel::Instance().ReqPage(
        2, [&rows](const FriendRebateRecords& records) { rows = records.coinRecordList.size(); }, nullptr);
    Frames(2);
    EXPECT_EQ(rows, 1u);
    EXPECT_EQ(LastUrl(), Url(kRecordPath) + "?pageNum=2&pageSize=20");
}

}  // namespace
