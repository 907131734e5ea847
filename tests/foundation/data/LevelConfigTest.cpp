/*
 * Tests the level state, which lives in static members of LevelConfig and is mirrored into the
 * saved player data. The fixture resets the statics before and after each test and reloads
 * PlayerData, since both outlive a single test. Init takes the saved level and syncs the clock;
 * the remaining tests derive things from the level, such as the config to use, free wins and file
 * names.
 */
#include "foundation/data/LevelConfig.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/Log.h"
#include "engine/Time.h"
#include "foundation/FoundationTestUtil.h"
#include "foundation/data/PlayerData.h"
#include "foundation/text/CommonExtensions.h"
#include "foundation/time/GameTime.h"
#include "slot/core/GameConstants.h"

namespace {

using foundationtest::kMar6Utc;

class LevelConfigTest : public foundationtest::FoundationTest {
protected:
    void SetUp() override {
        FoundationTest::SetUp();
        LevelConfig::Reset();
        PlayerData::I().Load();
    }
    void TearDown() override {
        LevelConfig::Reset();
        FoundationTest::TearDown();
    }
};

TEST_F(LevelConfigTest, InitTakesTheSavedLevelSyncsTheClockAndDatesTheFirstStart) {
    PlayerData::I().SetCurLevel(0);
    clock->SetUtcMs(kMar6Utc + 20 * 3600000);
    // 20:00 UTC on 6 March plus eight hours is 04:00 on the 7th. The registration date follows
    // local time, while the timestamp checked below stays in UTC.
    clock->SetOffsetSeconds(8 * 3600);
    LevelConfig::Init();
    EXPECT_EQ(LevelConfig::currentLevel(), 1);
    EXPECT_EQ(PlayerData::I().CurLevel(), 0);  // raised without the setter
    EXPECT_EQ(GameTime::GetRealDateTimeStamp(), kMar6Utc / 1000 + 20 * 3600);
    EXPECT_EQ(PlayerData::I().RegDate(), "2021-03-07");
    PlayerData::I().SetCurLevel(7);
    // Ninety days later Init runs again, to show that an existing registration date is not
    // overwritten.
    clock->SetUtcMs(kMar6Utc + 90 * 86400000LL);
    LevelConfig::Init();
    EXPECT_EQ(LevelConfig::currentLevel(), 7);
    EXPECT_EQ(LevelConfig::maxReachedLevel(), 7);
    EXPECT_EQ(PlayerData::I().RegDate(), "2021-03-07");  // kept
}

TEST_F(LevelConfigTest, LevelSetterKeepsItsLimitsAndMirrorsIntoPlayerData) {
    LevelConfig::SetCurrentLevel(10);
    // Zero is below the lowest level and is raised to 1, and the raised value is what reaches
    // PlayerData.
    LevelConfig::SetCurrentLevel(0);
    EXPECT_EQ(LevelConfig::currentLevel(), 1);
    EXPECT_EQ(PlayerData::I().CurLevel(), 1);
    LevelConfig::SetCurrentLevel(12);
    EXPECT_EQ(LevelConfig::maxReachedLevel(), 12);
    LevelConfig::LevelComplete();
    EXPECT_EQ(PlayerData::I().CurLevel(), 13);
}

TEST_F(LevelConfigTest, ConfigLevelsRepeatBeyondTheMaximum) {
    // Levels up to the maximum map to themselves. Beyond it, rows with repeatLv not above maxLv
    // fit repeatLv - 1 + (level - maxLv) % (maxLv - repeatLv + 1). For 20/10 and level 101 that is
    // 9 + 81 % 11 = 9 + 4 = 13. The 20/30 row, where the repeat value exceeds the maximum, gives
    // 10 instead.
    struct Case {
        int maxLv, repeatLv, level, expected;
    } cases[] = {
        {100, 100, 50, 50}, {100, 100, 100, 100}, {100, 100, 101, 99}, {100, 100, 250, 99},
        {20, 10, 101, 13},  {20, 10, 21, 10},     {20, 30, 21, 10},    {1, 1, 5, 0},
    };
    for (const Case& c : cases) {
        LevelConfig::InitMaxLevel(c.maxLv, c.repeatLv);
        EXPECT_EQ(LevelConfig::GetConfigLevel(c.level), c.expected) << c.maxLv << "/" << c.repeatLv << " " << c.level;
    }
}

TEST_F(LevelConfigTest, FreeWinLevels) {
    for (int level = 1; level <= 12; ++level) {
        LevelConfig::SetCurrentLevel(level);
        // Levels 1, 5 and 8 are gaps, and nothing above 10 up to the tested 12 is free.
        const bool expected =
            level == 2 || level == 3 || level == 4 || level == 6 || level == 7 || level == 9 || level == 10;
        EXPECT_EQ(LevelConfig::HasFreeWin(), expected) << level;
        EXPECT_EQ(LevelConfig::ShowGuide(), level < 4) << level;
    }
}

TEST_F(LevelConfigTest, AcceleratedModeScalesTimeAndLogs) {
    engine::LogCapture log;
    LevelConfig::SetACC(true);
    EXPECT_TRUE(LevelConfig::ACC());
    EXPECT_EQ(engine::Time::timeScale(), 100.f);
    EXPECT_TRUE(log.Contains(std::string(LevelConfig::kAccLog) + " " + std::string(LevelConfig::kAccOn)));
    // The time scale is engine-wide, so switching the mode off must bring it back to 1.
    LevelConfig::SetACC(false);
    EXPECT_EQ(engine::Time::timeScale(), 1.f);
}

TEST_F(LevelConfigTest, PropsCountFromTheirStartingValue) {
    EXPECT_EQ(LevelConfig::GetProp(GameConstants::kPropHammer), 1);
    PlayerData::I().SetPropList(GameConstants::kPropHammer, LevelConfig::GetProp(GameConstants::kPropHammer) - 1);
    // A stored 0 must be told apart from no entry, otherwise the starting value of 1 would come
    // back once the last hammer is used.
    EXPECT_EQ(LevelConfig::GetProp(GameConstants::kPropHammer), 0);
    engine::LogCapture log;
    EXPECT_EQ(LevelConfig::GetProp("nothing"), 0);
    EXPECT_TRUE(log.Contains(LevelConfig::kUnknownProp));
}

TEST_F(LevelConfigTest, LevelFileNames) {
    const std::string name = "levels/" + CommonExtensions::Capitalize(GameConstants::kLevelFileName) + "_lv";
    // The number is padded to three digits: 7 becomes 007 and 120 stays as it is.
    EXPECT_EQ(LevelConfig::GetLvFileName(7), name + "007");
    EXPECT_EQ(LevelConfig::GetLvFileName(120), name + "120");
    LevelConfig::SetCurrentLevel(12);
    // Unlike GetLvFileName, this form has a leading slash and the .txt extension.
    EXPECT_EQ(LevelConfig::GetCurrentLevelFileName(), "/" + name + "012.txt");
    foundationtest::TempAssets assets;
    assets.Write(name + "003.txt", "level three");
    EXPECT_EQ(LevelConfig::LoadLvData(3), "level three");
    EXPECT_FALSE(LevelConfig::LoadLvData(4));
}

}  // namespace
