/*
 * Checks the three achievement requests: reading the state, claiming the reward and doubling it.
 * Replies are scripted per address, and the success and failure callbacks made by Keep() and
 * KeepFail() collect records and messages in the fixture. Replies are handled in later frames, so
 * each test runs frames before it looks at the results. A claim also touches shared state, as it
 * pushes the new balance to the score listeners and shows the loading page while it waits.
 */
#include "reward/features/achievement/AchievementModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reward/core/ScoreInfoSys.h"
#include "reward/features/RewardFeatureTest.h"
#include "reward/features/popups/SettlementModel.h"

namespace {

using engine::HttpTexts;

class AchievementModelTest : public rewardtest::RewardFeatureTest {
protected:
    static std::string Url(std::string_view path) { return FrameConst::ServerHost() + std::string(path); }
    // The callback captures the fixture, so it must not be called after the test has ended.
    AchievementModel::Success Keep() {
        return [this](const QoData_Achievement& record) { records.push_back(record); };
    }
    AchievementModel::Fail KeepFail() {
        return [this](const std::string& message) { failures.push_back(message); };
    }
    std::vector<QoData_Achievement> records;
    std::vector<std::string> failures;
};

TEST_F(AchievementModelTest, TheStateAndTheClaimReadTheirRecordAndTheClaimPushesTheBalance) {
    std::vector<std::pair<std::string, double>> balances;
    // The listener is shared and the callback refers to a local vector, so the token is kept and
    // the subscription ended before the vector goes out of scope.
    auto token = ScoreInfoSys::scoreSyncListener().Subscribe(
        [&balances](const std::string& sysCode, double coin) { balances.emplace_back(sysCode, coin); });
    Script(HttpTexts::kPost, Url(AchievementModel::kDataPath),
           Reply::Ok(R"({"status":0,"data":{"ads":{"currentLevel":7},"config":{"scores":[5,10,20]}}})"));
    AchievementModel::Instance().GetData(false, Keep(), KeepFail());
    // The first argument chooses whether the loading page is shown: false keeps it away here, true
    // brings it up for the claim below.
    EXPECT_FALSE(SDKUIManager::Instance().IsShow(SceneType::Loading));
    Frames(2);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].ads->currentLevel, 7);
    EXPECT_EQ(records[0].config->scores, (std::vector<int>{5, 10, 20}));
    EXPECT_TRUE(fake->Sent()[0].body.empty());
    // The state reply has no userCoin, so no balance may be pushed. The claim's reply has one, and
    // its 130 is pushed exactly once.
    EXPECT_TRUE(balances.empty());

    Script(HttpTexts::kPost, Url(AchievementModel::kReachPath),
           Reply::Ok(R"({"status":0,"data":{"award":{"amount":30,"doubles":1},"userCoin":{"sysCode":"gold","coin":130}}})"));
    AchievementModel::Instance().ReachReward(true, Keep(), KeepFail());
    EXPECT_TRUE(SDKUIManager::Instance().IsShow(SceneType::Loading));
    Frames(2);
    EXPECT_FALSE(SDKUIManager::Instance().IsShow(SceneType::Loading));
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1].award->amount, 30);
    EXPECT_EQ(balances, (std::vector<std::pair<std::string, double>>{{"gold", 130}}));
    ScoreInfoSys::scoreSyncListener().Unsubscribe(token);
}

TEST_F(AchievementModelTest, EveryRequestFailsOnceWithTheMessage) {
    struct Case {
        const char* name;
        Reply reply;
        std::string message;
    };
    // These are the ways a request can fail: refused with a message, refused without one, a
    // successful status with data of the wrong type, and a transport error. A missing message
    // arrives as empty text, not as a made-up one.
    const Case cases[] = {
        {"refused", Reply::Ok(R"({"status":3,"message":"not reached"})"), "not reached"},
        {"refused silently", Reply::Ok(R"({"status":3})"), ""},
        {"wrong types", Reply::Ok(R"({"status":0,"data":{"config":{"scores":"x"}}})"),
         std::string(AchievementModel::kUnreadable)},
        {"transport", Reply::Fail(engine::HttpErrorKind::Timeout, "Request timeout"), "Request timeout"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing per case makes the comparison below prove exactly one failure call for each
        // request.
        failures.clear();
        Script(HttpTexts::kPost, Url(AchievementModel::kReachPath), c.reply);
        AchievementModel::Instance().ReachReward(true, Keep(), KeepFail());
        Frames(2);
        EXPECT_EQ(failures, std::vector<std::string>{c.message});
        // The loading page was asked for with true, so every failure path has to take it down as
        // well.
        EXPECT_FALSE(SDKUIManager::Instance().IsShow(SceneType::Loading));
    }
    EXPECT_TRUE(records.empty());
}

TEST_F(AchievementModelTest, EachGrantedDoubleIsAddedAgain) {
    Script(HttpTexts::kPost, Url(SettlementModel::kDoublePath),
           Reply::Ok(R"({"status":0,"data":{"award":{"amount":30},"userCoin":{"sysCode":"gold","coin":160}}})"));
    QoData_Achievement data;
    data.award = QoAward{};
    data.award->amount = 30;
    data.award->doubles = 1;
    for (int i = 0; i < 2; ++i) {
        // The first round doubles the hand-made data, the second the record that the first one
        // returned, so the amounts build on each other.
        AchievementModel::Instance().DoubleReward(false, records.empty() ? data : records.back(), Keep(), KeepFail());
        Frames(2);
    }
    ASSERT_EQ(records.size(), 2u);
    // The reply grants 30 each time and it is added to the amount held so far: 30 + 30 = 60, then
    // 60 + 30 = 90.
    EXPECT_EQ(records[0].award->amount, 60);
    EXPECT_EQ(records[1].award->amount, 90);
    // Two doubles were granted although doubles began at 1, so the count stops at 0 and does not
    // go negative.
    EXPECT_EQ(records[1].award->doubles, 0);
    EXPECT_EQ(records[1].userCoin->coin, 160);
    EXPECT_EQ(fake->Sent()[0].body, SettlementModel::DoubleBody(GameCode::Achievement));
}

}  // namespace
