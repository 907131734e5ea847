/*
 * Drives the score store and the models around it against a scripted server and host, and checks
 * what their listeners hear. Score events land in the fixture's list as coin and bonus pairs, so a
 * test can compare the whole sequence. The state sits behind static accessors, so a test logs in
 * or sets a switch first, then calls, then lets frames pass where a reply has to arrive. Extension
 * switches, the marquee, newcomer counters and the shared game level are checked the same way.
 */
#include "reward/extensions/framework/UserScoreStore.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "reward/core/CustomCoinModel.h"
#include "reward/core/EnterSDKConfigManager.h"
#include "reward/core/RewardNetTest.h"
#include "reward/extensions/framework/ZySDKExtends.h"
#include "reward/extensions/mall/ZyCurrencyMallModel.h"
#include "reward/extensions/notice/ZyNoticeTipsModel.h"

namespace {

using engine::HttpTexts;
using Scores = std::vector<std::pair<double, double>>;

class UserScoreStoreTest : public rewardtest::RewardNetTest {
protected:
    // The base set-up runs first; the subscription then records score events in the order they are
    // sent.
    void SetUp() override {
        RewardNetTest::SetUp();
        UserScoreStore::scoreListener().Subscribe(
            [this](double coin, double bonus) { scores.emplace_back(coin, bonus); });
    }
    // SignIn has to come first, because the next line writes into the login information it
    // provides. Balance is the switch that decides whether InitUserScoreInfo sends anything: 0
    // sends nothing, 2 loads.
    static void LogInWithBalance(int balance) {
        SignIn();
        FrameConst::loginInfo()->configDto.gameScenesMap.Balance = balance;
    }
    static std::string Url(std::string_view path) { return FrameConst::ServerHost() + std::string(path); }
    Scores scores;
};

// The total is today's bonus plus yesterday's while take is 0, and today's alone once take is 1.
TEST_F(UserScoreStoreTest, TheTotalBonusHasYesterdaysUntilItIsTaken) {
    EXPECT_EQ(UserScoreStore::GetTotalBonus(), 0);
    UserScoreStore::UpdateScore(3);
    UserScoreStore::UpdateScore(4, 9);  // without coin information the bonus passes unchanged
    ZyAdRebateCoinInfo info;
    info.todayBonus = 2;
    info.yesterdayBonus = 3;
    UserScoreStore::scoreInfo() = info;
    EXPECT_EQ(UserScoreStore::GetTotalBonus(), 5);
    // With coin information present, the given bonus replaces today's and the listener hears the
    // total: 4 + 3 = 7.
    UserScoreStore::UpdateScore(10, 4);
    EXPECT_EQ(UserScoreStore::scoreInfo()->todayBonus, 4);
    UserScoreStore::scoreInfo()->take = 1;
    EXPECT_EQ(UserScoreStore::GetTotalBonus(), 4);
    // Without a bonus argument today's 4 is kept, and since yesterday's is taken the listener
    // hears 4.
    UserScoreStore::UpdateScore(11);
    EXPECT_EQ(UserScoreStore::scoreInfo()->coin, 11);
    EXPECT_EQ(scores, (Scores{{3, 0}, {4, 9}, {10, 7}, {11, 4}}));
}

TEST_F(UserScoreStoreTest, ScoresLoadOnlyWithTheBalanceSwitchAndCustomCoinsComeFromTheServer) {
    std::vector<double> synced;
    ZyCurrencyMallModel::scoreSyncListener().Subscribe([&synced](double coins) { synced.push_back(coins); });
    LogInWithBalance(0);
    UserScoreStore::InitUserScoreInfo();
    Frames(2);
    EXPECT_TRUE(fake->Sent().empty());
    EXPECT_TRUE(synced.empty());

    ZyCurrencyMallModel::SetGameCoin(25000);
    // Drops anything the setter pushed, so that the next check sees just what InitUserScoreInfo
    // sends.
    synced.clear();
    LogInWithBalance(2);
    fake->Script(HttpTexts::kGet, Url(ZyBonusPoolModel::kConfigPath),
                 Reply::Ok(R"({"status":0,"data":{"coin":12.5,"take":0,"todayBonus":1,"yesterdayBonus":2}})"));
    fake->Script(HttpTexts::kPost, Url(EnterSDKConfigManager::kScenePath),
                 Reply::Ok(R"({"status":0,"data":{"needCustomCoin":1}})"));
    fake->Script(HttpTexts::kPost, Url(CustomCoinModel::kTotalPath),
                 Reply::Ok(R"({"status":0,"data":{"coin":31000,"showRate":1}})"));
    UserScoreStore::InitUserScoreInfo();
    EXPECT_EQ(synced, std::vector<double>{25000});  // the stored coins pushed to the game at once
    // Leaves time for the three scripted replies. The score event carries 12.5 and 1 + 2 = 3, and
    // the server's 31000 replaces the stored 25000 and is synced second.
    Frames(4);
    EXPECT_EQ(scores, (Scores{{12.5, 3}}));
    EXPECT_EQ(synced, (std::vector<double>{25000, 31000}));
    EXPECT_EQ(ZyCurrencyMallModel::GameCoin(), 31000);
}

TEST_F(UserScoreStoreTest, ExtensionSwitchesAndTheMarqueeFollowTheLoginsSwitchBlock) {
    GameScenesMap switches;
    switches.bonus_pool = 1;
    switches.coin_wall = 1;
    LogIn(switches);
    EXPECT_TRUE(ZySDKExtends::SceneEntrance(ExtendsSceneType::BonusPoolRule));
    EXPECT_FALSE(ZySDKExtends::SceneEntrance(ExtendsSceneType::DailyTask));     // always off
    EXPECT_FALSE(ZySDKExtends::SceneEntrance(ExtendsSceneType::IntegralWall));  // no advertising id
    // The login is unchanged, so the entrance turning true shows that the advertising id is looked
    // up again on a later call.
    host->Returns(PlatformUtilAndroid::kGetAdIdMethod, std::string("6f1c2b1e-0000-4000-8000-123456789abc"));
    EXPECT_TRUE(ZySDKExtends::SceneEntrance(ExtendsSceneType::IntegralWall));

    ZyAnnounceMarqueeConfig marquee{"Spin and win", 120};
    ZyNoticeTipsModel::Instance().ReqCallBack(marquee);  // announcements off: ignored
    EXPECT_TRUE(ZyNoticeTipsModel::Instance().content.empty());
    switches.announce = 1;
    LogIn(switches);
    // With announcements on, an absent configuration still leaves the content empty; it is sent
    // before the real one, while there is nothing to keep.
    ZyNoticeTipsModel::Instance().ReqCallBack(std::nullopt);
    EXPECT_TRUE(ZyNoticeTipsModel::Instance().content.empty());
    ZyNoticeTipsModel::Instance().ReqCallBack(marquee);
    EXPECT_EQ(ZyNoticeTipsModel::Instance().content, "Spin and win");
    EXPECT_EQ(ZyNoticeTipsModel::Instance().interval, 120);
}

}  // namespace

#include "reward/extensions/newcomer/ZyNewcomerWelfareEntrance.h"
#include "reward/extensions/newcomer/ZyNewcomerWelfareTaskModel.h"

namespace {

using TaskType = UserScoreStore::NewcomerWelfareTaskType;

// Adding depends on the programme's state, while setting a value does not: the invite counter is
// set after the programme is over. Listeners hear the amount added, so 1 and then 2, while the
// counter reads 3.
TEST_F(UserScoreStoreTest, NewcomerCountersCountOnlyWhileTheProgrammeRuns) {
    std::vector<std::pair<TaskType, int>> told;
    ZyNewcomerWelfareTaskModel::NewcomerWelfareDataListener().Subscribe(
        [&told](TaskType type, int count) { told.emplace_back(type, count); });
    UserScoreStore::AddNewcomerWelfareData(TaskType::game_level, 1);  // not started: dropped
    EXPECT_EQ(UserScoreStore::GetNewcomerWelfareData(TaskType::game_level), 0);
    ZyNewcomerWelfareEntrance::SetNewcomerWelfareGuide(ZyNewcomerWelfareEntrance::kRunning);
    UserScoreStore::AddNewcomerWelfareData(TaskType::game_level, 1);
    UserScoreStore::AddNewcomerWelfareData(TaskType::game_level, 2);
    // A type outside the known ones is neither counted nor told to the listener.
    UserScoreStore::AddNewcomerWelfareData(static_cast<TaskType>(9), 1);
    EXPECT_EQ(UserScoreStore::GetNewcomerWelfareData("game_level"), 3);
    EXPECT_EQ(told, (std::vector<std::pair<TaskType, int>>{{TaskType::game_level, 1}, {TaskType::game_level, 2}}));
    ZyNewcomerWelfareEntrance::SetNewcomerWelfareGuide(ZyNewcomerWelfareEntrance::kOver);
    UserScoreStore::AddNewcomerWelfareData(TaskType::ad_num, 1);
    EXPECT_EQ(UserScoreStore::GetNewcomerWelfareData(TaskType::ad_num), 0);

    // Setting returns the value now held, and an unknown name gives 0 for both setting and
    // reading.
    EXPECT_EQ(UserScoreStore::SetNewcomerWelfareData("invite", 4), 4);
    EXPECT_EQ(UserScoreStore::GetNewcomerWelfareData(TaskType::invite), 4);
    EXPECT_EQ(UserScoreStore::SetNewcomerWelfareData("unknown", 4), 0);
    EXPECT_EQ(UserScoreStore::GetNewcomerWelfareData("unknown"), 0);
}

// Both classes work on one value, so a write through either is read back through the other.
TEST_F(UserScoreStoreTest, TheMallsGameLevelIsTheStoresGameLevel) {
    EXPECT_EQ(UserScoreStore::GameLevel(), 0);
    ZyCurrencyMallModel::SetGameLevel(7);
    EXPECT_EQ(UserScoreStore::GameLevel(), 7);
    UserScoreStore::SetGameLevel(100);
    EXPECT_EQ(ZyCurrencyMallModel::GameLevel(), 100);
}

}  // namespace
