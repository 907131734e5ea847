/*
 * Checks the static store of spin records and the records themselves. Records go in through Add,
 * which also feeds a histogram of win sizes, and the tests read back the list, the histogram and
 * the logged text. The exact counts expected hold only if a test starts with an empty store.
 */
#include "slot/core/SpinStatistics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "foundation/data/LevelConfig.h"
#include "slot/core/EvaluationFixture.h"
#include "slot/core/StatisticData.h"

namespace {

class SpinStatisticsTest : public evaltest::EvaluationTest {
protected:
    void TearDown() override {
        // The test mode switched on by SetACC is static and would outlive the fixture, so the
        // config is reset after each test.
        LevelConfig::Reset();
        EvaluationTest::TearDown();
    }
    static StatisticData WinOf(double coins) { return StatisticData(100.0, coins, false, {}, nullptr, nullptr); }
    // Counts log entries, not occurrences: an entry holding the text twice adds one.
    static int CountLogs(const engine::LogCapture& log, std::string_view text) {
        int n = 0;
        for (const auto& entry : log.Entries()) {
            if (entry.message.find(text) != std::string::npos) ++n;
        }
        return n;
    }
};

TEST_F(SpinStatisticsTest, TheStoreKeepsTheLatestRecords) {
    EXPECT_TRUE(SpinStatistics::Get().empty());
    EXPECT_TRUE(SpinStatistics::Loaded());
    // Adds 10001 records with bets 0 to 10000, one over the limit. The oldest, bet 0, is dropped,
    // so the front becomes 1.
    for (int i = 0; i < SpinStatistics::kMaxRecords + 1; ++i)
        SpinStatistics::Add(StatisticData(static_cast<double>(i), false));
    ASSERT_EQ(SpinStatistics::Get().size(), static_cast<std::size_t>(SpinStatistics::kMaxRecords));
    EXPECT_EQ(SpinStatistics::Get().front().bet, 1.0);
    EXPECT_EQ(SpinStatistics::Get().back().bet, 10000.0);
    // The histogram is never trimmed: every loss counts under key 0.
    ASSERT_EQ(SpinStatistics::WinHistogram().size(), 1u);
    EXPECT_EQ(SpinStatistics::WinHistogram()[0], (std::pair<int, int>{0, 10001}));
}

TEST_F(SpinStatisticsTest, WinsAreCountedInHundredthsAndTheHistogramPrintsEvery20thWinInTestMode) {
    // A win of 0.005 is under one hundredth and lands on key 0 with the losses, so WinCount stays
    // at 1 after both adds; 12.34 becomes key 1234.
    SpinStatistics::Add(WinOf(0.005));
    SpinStatistics::Add(WinOf(12.34));
    EXPECT_EQ(SpinStatistics::WinHistogram(), (std::vector<std::pair<int, int>>{{0, 1}, {1234, 1}}));
    EXPECT_EQ(SpinStatistics::WinCount(), 1);

    engine::LogCapture log;
    // Brings the win count from 1 to 39, passing the 20th with test mode off and stopping one
    // short of the 40th.
    for (int i = 0; i < 38; ++i) SpinStatistics::Add(WinOf(1.0));
    EXPECT_EQ(CountLogs(log, SpinStatistics::kHistogramWin), 0);  // test mode off
    LevelConfig::SetACC(true);
    SpinStatistics::Add(WinOf(1.0));                                      // the 40th win
    EXPECT_EQ(CountLogs(log, SpinStatistics::kHistogramWin), 3);          // one line per key
    EXPECT_EQ(CountLogs(log, "win: 12.34; count: 1; share %: 2.44"), 1);  // 1 of 41 records
}

TEST_F(SpinStatisticsTest, RecordsKeepIdsNotObjects) {
    MakeMachine();
    // The record's marked flags come from sprite names, so symbol 0, which is on the winning line,
    // has to be renamed before the record is built.
    slot->slotIcons[0].iconSprite->name = StatisticData::kMarkedSymbolA;
    jackPot->symbolsCount = 3;
    Spin({3, 3, 2, 3, 7});  // line 3 wins on 0 0 W 0
    ASSERT_EQ(win->GetWinLines().size(), 1u);
    std::vector<engine::Ref<JackPot>> jackPots{jackPot};
    SpinStatistics::Add(StatisticData(500.0, 40.0, false, win->GetWinLines(), win->scatterWin(), &jackPots));
    const StatisticData& record = SpinStatistics::Get().back();
    EXPECT_TRUE(record.isWin);
    EXPECT_TRUE(record.hasMarkedSymbolA);
    EXPECT_FALSE(record.hasMarkedSymbolB);
    ASSERT_EQ(record.lineWins->size(), 1u);
    // Both references point into the store, so adding another record while they are in use could
    // leave them dangling.
    const LineWin& kept = (*record.lineWins)[0];
    EXPECT_FALSE(kept.Symbols());
    EXPECT_FALSE(kept.WinEvent());
    EXPECT_EQ(kept.SymbolsIDs(), (std::vector<int>{0, 0, 9, 0}));
    EXPECT_EQ(kept.Pay(), 40);
    ASSERT_EQ(record.jackPotWins->size(), 1u);
    EXPECT_EQ((*record.jackPotWins)[0].Pay(), 1010);
    EXPECT_EQ((*record.jackPotWins)[0].PayMult(), 0);
    EXPECT_FALSE(record.scatterWin);

    // A strip switch destroys the tiles; the record reads the same.
    engine::Destroy(m.reels[0]->TilesGroup()->gameObject());
    Frames(1);
    // Copying the line win must also work from the stored ids, because the tiles it came from are
    // gone.
    EXPECT_EQ(LineWin(kept).SymbolsIDs(), (std::vector<int>{0, 0, 9, 0}));

    // A win record without winning lines.
    const StatisticData empty(100.0, 5.0, true, {}, nullptr, nullptr);
    EXPECT_TRUE(empty.lineWins->empty());
    EXPECT_TRUE(empty.jackPotWins->empty());
    EXPECT_FALSE(empty.hasMarkedSymbolA || empty.hasMarkedSymbolB);
    // A loss leaves the win pointers null, whereas a win without lines holds empty lists, so
    // readers must test the pointer before using it.
    const StatisticData loss(100.0, true);
    EXPECT_FALSE(loss.lineWins || loss.jackPotWins || loss.scatterWin || loss.isWin);
    EXPECT_EQ(loss.winCoins, 0.0);
}

TEST_F(SpinStatisticsTest, TheSummaryOfAnEmptyStoreHasNoNaN) {
    engine::LogCapture log;
    SpinStatistics::PrintStatistic(true);
    ASSERT_EQ(CountLogs(log, SpinStatistics::kCoins), 1);
    EXPECT_EQ(CountLogs(log, "NaN"), 0);
    EXPECT_EQ(CountLogs(log, "; return %: 0.00; spins: 0; wins: 0; wins %: 0.00"), 1);

    SpinStatistics::Add(StatisticData(200.0, false));
    SpinStatistics::Add(WinOf(300.0));
    SpinStatistics::PrintStatistic(false);
    // Bets 200 + 100 and a win of 300 give a 100% return, and one win in two spins gives 50%.
    EXPECT_EQ(CountLogs(log, "; total bet: 300; total win: 300; return %: 100.00; spins: 2; wins: 1; wins %: 50.00"),
              1);
}

}  // namespace
