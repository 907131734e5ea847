#include <gtest/gtest.h>

#include <cmath>

#include "engine/Log.h"
#include "engine/Time.h"
#include "slot/core/EvaluationFixture.h"
#include "slot/core/SlotController.h"
#include "slot/core/Triple.h"

namespace {

using evaltest::Machine;
using evaltest::Row;
using evaltest::Scatter;

class SlotControllerToolsTest : public evaltest::EvaluationTest {
protected:
    // A machine small enough to count by hand. Reels 1-3 alternate cherry (0) and lemon (1): a stop
    // shows 0, 1, 0 or 1, 0, 1 from the top, so each line's cell is a cherry half the time. Reels 4
    // and 5 hold one scatter (8) each: 2 or 1 in view. 32 combinations. Three cherries pay 10;
    // with lemonRow three lemons give 2 free spins.
    void MakeSmallMachine(bool lemonRow = false) {
        MakeMachine();
        for (int r = 0; r < 3; ++r) m.reels[static_cast<std::size_t>(r)]->symbOrder = {0, 1};
        for (int r = 3; r < 5; ++r) m.reels[static_cast<std::size_t>(r)]->symbOrder = {8, 1};
        slot->payTable = {Row({0, 0, 0, -1, -1}, 10, 0)};
        if (lemonRow) slot->payTable.push_back(Row({1, 1, 1, -1, -1}, 0, 2));
        slot->scatterPayTable = {Scatter(3, 5, 1)};
        slot->CreateFullPayTable();
    }
};

TEST_F(SlotControllerToolsTest, StreamsEveryCombinationFromAllZerosAndWritesTheTriplesTopDown) {
    MakeSmallMachine();
    std::vector<SlotController::TripleCombo> seen;
    const std::uint64_t count =
        slot->CreatTripleCombos([&](const SlotController::TripleCombo& combo) { seen.push_back(combo); });
    EXPECT_EQ(count, 32u);
    ASSERT_EQ(seen.size(), 32u);
    for (int r = 0; r < Machine::kReels; ++r) {
        EXPECT_EQ(seen.front()[static_cast<std::size_t>(r)], &m.reels[static_cast<std::size_t>(r)]->triples[0]);
        EXPECT_EQ(seen.back()[static_cast<std::size_t>(r)], &m.reels[static_cast<std::size_t>(r)]->triples[1]);
    }
    EXPECT_EQ(seen[1][4], &m.reels[4]->triples[1]);  // the last reel turns fastest

    Triple window({1, 2, 3});
    SlotController::TripleCombo combo(Machine::kReels, &window);
    slot->SetTriples(combo);
    for (int row = 0; row < Machine::kRows; ++row)
        EXPECT_EQ(m.reels[2]->rayCasters[static_cast<std::size_t>(row)]->ID(), 3 - row);  // top row first

    // A reel without a strip has no windows: nothing to visit.
    m.reels[3]->symbOrder.clear();
    int visits = 0;
    EXPECT_EQ(slot->CreatTripleCombos([&](const SlotController::TripleCombo&) { ++visits; }), 0u);
    EXPECT_EQ(visits, 0);
}

TEST_F(SlotControllerToolsTest, ExactPayoutOfTheSmallMachine) {
    MakeSmallMachine();
    const SlotController::PayoutFigures f = slot->CalcWin();
    // Reels 1-3 decide the lines: stops (1,1,1) pay the middle line, (0,0,0) top and bottom, (0,1,0)
    // both V lines, 10 each, and each pattern comes with 4 stop pairs of reels 4-5: 200 in all on 12
    // combinations. Reels 4-5 show 3 scatters on 2 of their 4 pairs: 16 combinations, 6 of them also
    // with a line win.
    EXPECT_EQ(f.combinations, 32u);
    EXPECT_EQ(f.winningCombinations, 22u);
    EXPECT_EQ(f.lines, 5);
    EXPECT_DOUBLE_EQ(f.lineWinSum, 200.0);
    EXPECT_DOUBLE_EQ(f.scatterPaySum, 16 * 5.0);
    EXPECT_DOUBLE_EQ(f.winSum, 280.0);
    EXPECT_DOUBLE_EQ(f.freeSpinsSum, 16.0);
    EXPECT_DOUBLE_EQ(f.payout, (200.0 / 5 + 80.0) / 32 * 100);
    EXPECT_DOUBLE_EQ(f.MeanWin(), 8.75);
    EXPECT_DOUBLE_EQ(f.ReturnToPlayer(false), 0.0875);
    // Half a free spin per spin doubles the return.
    EXPECT_DOUBLE_EQ(f.ReturnToPlayer(true), 0.175);

    // Three lemons: (0,0,0) on the middle line, (1,1,1) top and bottom, (1,0,1) both V lines, 2 free
    // spins a line: (1 + 2 + 2) lines x 2 x 4 pairs of reels 4-5 = 40 more. Free spins that never run out make the
    // return unbounded.
    slot->payTable.push_back(Row({1, 1, 1, -1, -1}, 0, 2));
    slot->CreateFullPayTable();
    const SlotController::PayoutFigures g = slot->CalcWin();
    EXPECT_DOUBLE_EQ(g.freeSpinsSum, 16.0 + 40.0);
    EXPECT_DOUBLE_EQ(g.winSum, 280.0);
    EXPECT_TRUE(std::isinf(g.ReturnToPlayer(true)));
}

TEST_F(SlotControllerToolsTest, RandomPayoutRepeatsWithItsSeed) {
    MakeSmallMachine();
    slot->scatterPayTable = {Scatter(3, 5, 0)};  // no free spins: every spin is paid
    const SlotController::TestWinFigures a = slot->TestWin(4000, 11u);
    const SlotController::TestWinFigures b = slot->TestWin(4000, 11u);
    const SlotController::TestWinFigures c = slot->TestWin(4000, 12u);
    EXPECT_EQ(a.spins, 4000);
    EXPECT_EQ(a.paidSpins, 4000);
    EXPECT_NEAR(a.betSum, 4000 * slot->testLineBet * 5, 1e-9);
    EXPECT_EQ(a.winningSpins, b.winningSpins);
    EXPECT_DOUBLE_EQ(a.winSum, b.winSum);
    EXPECT_DOUBLE_EQ(a.gameWinSum, b.gameWinSum);
    EXPECT_NE(a.gameWinSum, c.gameWinSum);
    // Near the exact 8.75 line bets per spin (sd of a spin about 8, so 3 sd is 0.4).
    EXPECT_NEAR(a.gameWinSum / a.spins, 8.75, 0.4);
    EXPECT_NEAR(a.ReturnToPlayer(), 0.0875, 0.004);
}

TEST_F(SlotControllerToolsTest, FreeSpinsInTheBankAreNotPaid) {
    MakeSmallMachine();
    // Reel 4 without scatters, reel 5 shows 2 or 1: half the spins win one free spin.
    slot->scatterPayTable = {Scatter(1, 0, 1)};
    m.reels[3]->symbOrder = {1, 1};
    const SlotController::TestWinFigures f = slot->TestWin(1000, 3u);
    // A spin is paid only with an empty bank; the bank holds at most one spin here, so about half
    // the spins are paid.
    EXPECT_EQ(f.spins, 1000);
    EXPECT_NEAR(f.paidSpins, 500, 60);
    EXPECT_NEAR(f.betSum, f.paidSpins * slot->testLineBet * 5, 1e-9);
}

TEST_F(SlotControllerToolsTest, ProbabilityAndPayTablesHaveOneRowPerReelAndPerPayRow) {
    MakeSmallMachine(true);
    const auto probabilities = slot->CreatePropabilityTable();
    ASSERT_EQ(probabilities.size(), 6u);
    ASSERT_EQ(probabilities[0].size(), 11u);
    EXPECT_EQ(probabilities[0][0], SlotController::kProbabilityCorner);
    EXPECT_EQ(probabilities[0][1], "s0");
    EXPECT_EQ(probabilities[0][10], "s9");
    EXPECT_EQ(probabilities[1][0], "reel 1");
    EXPECT_EQ(probabilities[1][1], "0.5");
    EXPECT_EQ(probabilities[1][3], "0");
    EXPECT_EQ(probabilities[5][9], "0.5");

    float sum = 0, withFreeSpins = 0;
    const auto pays = slot->CreatePayTable(sum, withFreeSpins);
    ASSERT_EQ(pays.size(), slot->fullPayTable.size() + 1);
    ASSERT_EQ(pays[0].size(), 8u);
    EXPECT_EQ(pays[0][1], "reel 1");
    EXPECT_EQ(pays[0][6], SlotController::kPayHeader);
    EXPECT_EQ(pays[1][0], "row 1");
    EXPECT_EQ(pays[1][1], "s0");
    EXPECT_EQ(pays[1][4], PayLine::kAnyLabel);
    EXPECT_EQ(pays[1][6], "10");
    EXPECT_EQ(pays[1][7], "125.0000");
    // Only cherries and lemons are on the reels: every wild variant has probability 0.
    EXPECT_FLOAT_EQ(sum, 125.f);
    // The lemon row gives 2 free spins with probability 1/8.
    EXPECT_FLOAT_EQ(withFreeSpins, 125.f + 125.f * 0.125f * 2.f);
}

TEST_F(SlotControllerToolsTest, MeasureAndTestRunWithoutAnAutoSpinButton) {
    MakeSmallMachine();
    engine::LogCapture log;
    int runs = 0;
    EXPECT_GE(slot->Measure("timed", [&] { ++runs; }), 0.0);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(log.Contains("timed : 00:00:00."));
    slot->Test(5);
    EXPECT_TRUE(log.Contains(SlotController::kNoTestRun));
    EXPECT_EQ(engine::Time::timeScale(), 1.f);
}

}  // namespace
