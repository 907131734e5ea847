/*
 * Follows the loading of scores from login to listeners, and the switches that decide whether
 * extension features run at all. InitUserScoreInfo first passes the stored coins on, then sends
 * its requests; their replies update the score listener and the mall's coins over the following
 * frames. Replies therefore have to be scripted before the call.
 */
#include "reward/extensions/core/UserScoreStore.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "reward/core/CustomCoinModel.h"
#include "reward/core/EnterSDKConfigManager.h"
#include "reward/core/RewardNetTest.h"
#include "reward/extensions/bonuspool/ZyBonusPoolModel.h"
#include "reward/extensions/core/ZySDKExtends.h"
#include "reward/extensions/mall/ZyCurrencyMallModel.h"
#include "reward/extensions/notice/ZyNoticeTipsModel.h"

namespace {

using engine::HttpTexts;
using Scores = std::vector<std::pair<double, double>>;

// Collects every score raised during a test as a pair of coins and total bonus.
class UserScoreStoreLoadTest : public rewardtest::RewardNetTest {
protected:
    void SetUp() override {
        RewardNetTest::SetUp();
        UserScoreStore::scoreListener().Subscribe(
            [this](double coin, double bonus) { scores.emplace_back(coin, bonus); });
    }
    static void LogInWithBalance(int balance) {
        SignIn();
        FrameConst::loginInfo()->configDto.gameScenesMap.Balance = balance;
    }
    static std::string Url(std::string_view path) { return FrameConst::ServerHost() + std::string(path); }
    Scores scores;
};

TEST_F(UserScoreStoreLoadTest, ScoresLoadOnlyWithTheBalanceSwitchAndCustomCoinsComeFromTheServer) {
    std::vector<double> synced;
    ZyCurrencyMallModel::scoreSyncListener().Subscribe([&synced](double coins) { synced.push_back(coins); });
    LogInWithBalance(0);
    UserScoreStore::InitUserScoreInfo();
    Frames(2);
    // With the balance switch at 0 neither a request goes out nor do the stored coins reach the
    // game.
    EXPECT_TRUE(fake->Sent().empty());
    EXPECT_TRUE(synced.empty());

    ZyCurrencyMallModel::SetGameCoin(25000);
    // Cleared so that the list holds just what InitUserScoreInfo causes, not what storing the
    // coins may have raised.
    synced.clear();
    LogInWithBalance(2);
    fake->Script(HttpTexts::kGet, Url(ZyBonusPoolModel::kConfigPath),
                 Reply::Ok(R"({"status":0,"data":{"coin":12.5,"take":0,"todayBonus":1,"yesterdayBonus":2}})"));
    fake->Script(HttpTexts::kPost, Url(EnterSDKConfigManager::kScenePath),
                 Reply::Ok(R"({"status":0,"data":{"needCustomCoin":1}})"));
    fake->Script(HttpTexts::kPost, Url(CustomCoinModel::kTotalPath),
                 Reply::Ok(R"({"status":0,"data":{"coin":31000,"showRate":1}})"));
    // needCustomCoin in the scene reply is what calls for the custom coin total. That second round
    // is why four frames are run below, after which 31000 replaces the stored 25000.
    UserScoreStore::InitUserScoreInfo();
    EXPECT_EQ(synced, std::vector<double>{25000});  // the stored coins pushed to the game at once
    Frames(4);
    // The bonus of 3 is today's 1 plus yesterday's 2, which still counts because take is 0.
    EXPECT_EQ(scores, (Scores{{12.5, 3}}));
    EXPECT_EQ(synced, (std::vector<double>{25000, 31000}));
    EXPECT_EQ(ZyCurrencyMallModel::GameCoin(), 31000);
}

TEST_F(UserScoreStoreLoadTest, ExtensionSwitchesAndTheMarqueeFollowTheLoginsSwitchBlock) {
    GameScenesMap switches;
    switches.bonus_pool = 1;
    switches.coin_wall = 1;
    LogIn(switches);
    // The rule page has no switch set here under its own name; it follows bonus_pool.
    EXPECT_TRUE(ZySDKExtends::SceneEntrance(ExtendsSceneType::BonusPoolRule));
    EXPECT_FALSE(ZySDKExtends::SceneEntrance(ExtendsSceneType::DailyTask));     // always off
    EXPECT_FALSE(ZySDKExtends::SceneEntrance(ExtendsSceneType::IntegralWall));  // no advertising id
    // The coin wall needs both its switch and an advertising id, so the same question is answered
    // differently once the host supplies one.
    host->Returns(PlatformUtilAndroid::kGetAdIdMethod, std::string("6f1c2b1e-0000-4000-8000-123456789abc"));
    EXPECT_TRUE(ZySDKExtends::SceneEntrance(ExtendsSceneType::IntegralWall));

    ZyAnnounceMarqueeConfig marquee{"Spin and win", 120};
    ZyNoticeTipsModel::Instance().ReqCallBack(marquee);  // announcements off: ignored
    EXPECT_TRUE(ZyNoticeTipsModel::Instance().content.empty());
    switches.announce = 1;
    LogIn(switches);
    // A missing configuration leaves the content as it was, even with announcements on.
    ZyNoticeTipsModel::Instance().ReqCallBack(std::nullopt);
    EXPECT_TRUE(ZyNoticeTipsModel::Instance().content.empty());
    ZyNoticeTipsModel::Instance().ReqCallBack(marquee);
    EXPECT_EQ(ZyNoticeTipsModel::Instance().content, "Spin and win");
    EXPECT_EQ(ZyNoticeTipsModel::Instance().interval, 120);
}

}  // namespace
