/*
 * Checks the store that holds the score information, the newcomer counters and the game level.
 * Score updates go through UpdateScore to the listener, with the total bonus worked out from the
 * current information. Counters can be reached by type or by server code and are kept in storage
 * that outlives an engine restart, whereas the score information is lost with it.
 */
#include "reward/extensions/core/UserScoreStore.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "foundation/FoundationTestUtil.h"
#include "reward/extensions/mall/ZyCurrencyMallModel.h"
#include "reward/extensions/newcomer/ZyNewcomerWelfareEntrance.h"
#include "reward/extensions/newcomer/ZyNewcomerWelfareTaskModel.h"

namespace {

using Type = UserScoreStore::NewcomerWelfareTaskType;

class UserScoreStoreTest : public foundationtest::FoundationTest {
protected:
    // The listener is attached before a test changes anything, so raised holds the complete
    // sequence of scores.
    void SetUp() override {
        FoundationTest::SetUp();
        UserScoreStore::scoreListener().Subscribe([this](double coin, double bonus) { raised.emplace_back(coin, bonus); });
    }
    // Replaces the whole information directly and tells no listener, so it adds nothing to raised.
    static void Info(double today, double yesterday, int take) {
        ZyAdRebateCoinInfo info;
        info.coin = 1;
        info.todayBonus = today;
        info.yesterdayBonus = yesterday;
        info.take = take;
        UserScoreStore::scoreInfo() = info;
    }
    std::vector<std::pair<double, double>> raised;
};

TEST_F(UserScoreStoreTest, TheTotalBonusCountsYesterdayUntilItIsTaken) {
    EXPECT_EQ(UserScoreStore::GetTotalBonus(), 0);
    UserScoreStore::UpdateScore(10);
    UserScoreStore::UpdateScore(10, 4);  // without information the given bonus goes out unchanged
    // Today's 2 and yesterday's 3 make 5, which goes out with the 8 coins. The update with a bonus
    // of 4 then replaces today's part, and 4 plus 3 gives the 7 in the last pair.
    Info(2, 3, 0);
    EXPECT_EQ(UserScoreStore::GetTotalBonus(), 5);
    UserScoreStore::UpdateScore(8);
    UserScoreStore::UpdateScore(10, 4);
    EXPECT_EQ(UserScoreStore::scoreInfo()->todayBonus, 4);
    EXPECT_EQ(UserScoreStore::scoreInfo()->coin, 10);
    // Once yesterday's bonus is taken, just today's 2 is left in the total.
    Info(2, 3, 1);
    EXPECT_EQ(UserScoreStore::GetTotalBonus(), 2);
    EXPECT_EQ(raised, (std::vector<std::pair<double, double>>{{10, 0}, {10, 4}, {8, 5}, {10, 7}}));
}

TEST_F(UserScoreStoreTest, CountersAreStoredByTypeOrServerCodeAndUnknownCodesChangeNothing) {
    EXPECT_EQ(UserScoreStore::SetNewcomerWelfareData(Type::install, 3), 3);
    EXPECT_EQ(UserScoreStore::SetNewcomerWelfareData("ad_num", 5), 5);
    // Setting a counter returns the stored value, so 0 here means that nothing was stored for an
    // unknown code. An unknown type gives the same result.
    EXPECT_EQ(UserScoreStore::SetNewcomerWelfareData("spin", 9), 0);
    EXPECT_EQ(UserScoreStore::SetNewcomerWelfareData(static_cast<Type>(7), 9), 0);
    // Written by type and read by code, and the other way round on the next line, which shows that
    // both lead to the same counter.
    EXPECT_EQ(UserScoreStore::GetNewcomerWelfareData("install"), 3);
    EXPECT_EQ(UserScoreStore::GetNewcomerWelfareData(Type::ad_num), 5);
    EXPECT_EQ(UserScoreStore::GetNewcomerWelfareData(Type::game_level), 0);
    EXPECT_EQ(UserScoreStore::GetNewcomerWelfareData("spin"), 0);
    EXPECT_EQ(UserScoreStore::GetNewcomerWelfareData(static_cast<Type>(7)), 0);
    UserScoreStore::SetGameLevel(12);
    engine::Engine::Reset();  // a restart keeps the stored values and drops the information
    EXPECT_EQ(UserScoreStore::GameLevel(), 12);
    EXPECT_EQ(UserScoreStore::GetNewcomerWelfareData(Type::install), 3);
    EXPECT_FALSE(UserScoreStore::scoreInfo().has_value());
}

TEST_F(UserScoreStoreTest, NewcomerCountersCountOnlyWhileTheProgrammeRuns) {
    std::vector<std::pair<Type, int>> told;
    ZyNewcomerWelfareTaskModel::NewcomerWelfareDataListener().Subscribe(
        [&told](Type type, int count) { told.emplace_back(type, count); });
    UserScoreStore::AddNewcomerWelfareData(Type::game_level, 1);  // not started: dropped
    EXPECT_EQ(UserScoreStore::GetNewcomerWelfareData(Type::game_level), 0);
    ZyNewcomerWelfareEntrance::SetNewcomerWelfareGuide(ZyNewcomerWelfareEntrance::kRunning);
    // Adding accumulates, so 1 and 2 make 3, but the listener is told the amount added each time
    // and not the new total.
    UserScoreStore::AddNewcomerWelfareData(Type::game_level, 1);
    UserScoreStore::AddNewcomerWelfareData(Type::game_level, 2);
    // An unknown type is neither stored nor announced, even while the programme runs.
    UserScoreStore::AddNewcomerWelfareData(static_cast<Type>(9), 1);
    EXPECT_EQ(UserScoreStore::GetNewcomerWelfareData("game_level"), 3);
    EXPECT_EQ(told, (std::vector<std::pair<Type, int>>{{Type::game_level, 1}, {Type::game_level, 2}}));
    ZyNewcomerWelfareEntrance::SetNewcomerWelfareGuide(ZyNewcomerWelfareEntrance::kOver);
    UserScoreStore::AddNewcomerWelfareData(Type::ad_num, 1);
    EXPECT_EQ(UserScoreStore::GetNewcomerWelfareData(Type::ad_num), 0);

    // Setting a counter does not depend on the programme: it is over at this point, and the 4 is
    // stored nevertheless.
    EXPECT_EQ(UserScoreStore::SetNewcomerWelfareData("invite", 4), 4);
    EXPECT_EQ(UserScoreStore::GetNewcomerWelfareData(Type::invite), 4);
    EXPECT_EQ(UserScoreStore::SetNewcomerWelfareData("unknown", 4), 0);
    EXPECT_EQ(UserScoreStore::GetNewcomerWelfareData("unknown"), 0);
}

// The mall and the store read and write one value, so a change made through either is seen by the
// other.
TEST_F(UserScoreStoreTest, TheMallsGameLevelIsTheStoresGameLevel) {
    EXPECT_EQ(UserScoreStore::GameLevel(), 0);
    ZyCurrencyMallModel::SetGameLevel(7);
    EXPECT_EQ(UserScoreStore::GameLevel(), 7);
    UserScoreStore::SetGameLevel(100);
    EXPECT_EQ(ZyCurrencyMallModel::GameLevel(), 100);
}

}  // namespace
