/*
 * Checks the guess-colour model without its page: a scripted reply is parsed, its reward is booked
 * by type into the game coins or the score store, and the callback hears the result. Failures must
 * reach the failure callback and book nothing. The configuration is kept in the model's
 * ItemConfig, which lives on in the shared instance between calls.
 */
#include "reward/extensions/guesscolor/ZyGuessColorModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reward/core/RewardNetTest.h"
#include "reward/extensions/core/UserScoreStore.h"
#include "reward/extensions/mall/ZyCurrencyMallModel.h"

namespace {

class ZyGuessColorModelTest : public rewardtest::RewardNetTest {
protected:
    // The sign-in comes before the switch, since the switch is written into the login information.
    void SetUp() override {
        RewardNetTest::SetUp();
        SignIn();
        FrameConst::loginInfo()->configDto.gameScenesMap.guess_color = 1;
    }
    void ScriptPlay(const std::string& body) {
        Reply reply;
        reply.body = body;
        Script("POST", FrameConst::ServerHost() + std::string(ZyGuessColorModel::kPlayPath), reply);
    }
};

TEST_F(ZyGuessColorModelTest, APlaySendsTheChoiceAndBooksItsRewardByType) {
    struct Case {
        const char* data;
        double gameCoin;
        bool scoreUpdated;
    };
    // Type 3 adds addCoin to the game coins, and type 1 updates the score instead. Type 2 touches
    // neither, even with an addCoin of 9, and type 0 is a loss.
    for (const Case& c : std::vector<Case>{
             {R"({"rewardType":3,"addCoin":250,"result":2})", 250, false},
             {R"({"rewardType":3,"addCoin":0})", 0, false},
             {R"({"rewardType":1,"addCoin":5,"coin":80,"bonus":3})", 0, true},
             {R"({"rewardType":2,"withdrawAmount":1.5,"addCoin":9})", 0, false},
             {R"({"rewardType":0})", 0, false},
         }) {
        SCOPED_TRACE(c.data);
        // Starting from 0 lets a case compare the balance with its own amount.
        ZyCurrencyMallModel::SetGameCoin(0);
        std::vector<double> scores;
        auto token = UserScoreStore::scoreListener().Subscribe([&scores](double coin, double) { scores.push_back(coin); });
        ScriptPlay(std::string(R"({"status":0,"data":)") + c.data + "}");
        std::optional<ZyGuessColorReward> got;
        ZyGuessColorModel::Instance().ReqReward(3, [&got](const ZyGuessColorReward& r) { got = r; }, nullptr);
        Frames(2);
        ASSERT_TRUE(got.has_value());
        EXPECT_EQ(ZyCurrencyMallModel::GameCoin(), c.gameCoin);
        EXPECT_EQ(!scores.empty(), c.scoreUpdated);
        // The listener refers to this round's local vector, so it has to be removed before the
        // round ends.
        UserScoreStore::scoreListener().Unsubscribe(token);
    }
    ASSERT_FALSE(fake->Sent().empty());
    // The choice travels unchanged, as the number 3 inside the data member.
    EXPECT_EQ(nlohmann::json::parse(fake->Sent().back().body)["data"][std::string(ZyGuessColorModel::kChoiceKey)], 3);
}

TEST_F(ZyGuessColorModelTest, RefusedOrUnreadableRepliesFailWithoutBooking) {
    // One refused status, one reward type of the wrong JSON type and one body that is not JSON;
    // each must give exactly one failure call.
    for (const char* body : {R"({"status":2,"message":"limit"})", R"({"status":0,"data":{"rewardType":"x"}})", "<html>"}) {
        SCOPED_TRACE(body);
        ScriptPlay(body);
        std::vector<std::string> failed;
        ZyGuessColorModel::Instance().ReqReward(1, [](const ZyGuessColorReward&) { FAIL(); },
                                                [&failed](const std::string& e) { failed.push_back(e); });
        Frames(2);
        EXPECT_EQ(failed.size(), 1u);
        EXPECT_EQ(ZyCurrencyMallModel::GameCoin(), 0);
    }
}

// A refused configuration is reported to the listener given to Show. ReqStar then stores a good
// one even though both its callbacks are null.
TEST_F(ZyGuessColorModelTest, ShowKeepsTheConfigurationOrRefusesOnFailure) {
    Reply refused;
    refused.body = R"({"status":1,"message":"off"})";
    Script("GET", FrameConst::ServerHost() + std::string(ZyGuessColorModel::kConfigPath), refused);
    ZyGuessColorModel::Instance().Show(Listener("guess"));
    Frames(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"guess:fail:"}));
    Reply ok;
    ok.body = R"({"status":0,"data":{"freeTimes":2,"playTimes":1,"rewardHistory":[3,1]}})";
    Script("GET", FrameConst::ServerHost() + std::string(ZyGuessColorModel::kConfigPath), ok);
    ZyGuessColorModel::Instance().ReqStar(nullptr, nullptr);
    Frames(2);
    ASSERT_TRUE(ZyGuessColorModel::Instance().ItemConfig.has_value());
    EXPECT_EQ(ZyGuessColorModel::Instance().ItemConfig->rewardHistory, (std::vector<int>{3, 1}));
    EXPECT_EQ(ZyGuessColorModel::Instance().ItemConfig->freeTimes, 2);
}

}  // namespace
