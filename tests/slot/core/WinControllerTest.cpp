#include "slot/core/WinController.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "slot/core/EvaluationFixture.h"
#include "slot/core/JackPot.h"
#include "slot/core/LineBehavior.h"
#include "slot/core/SlotSymbol.h"

namespace {

using evaltest::Row;
using evaltest::Scatter;

class WinControllerTest : public evaltest::EvaluationTest {};

struct Pays {
    int pay;
    int freeSpins;
    friend bool operator==(const Pays&, const Pays&) = default;
};

struct Case {
    const char* name;
    std::array<int, 5> stops;
    std::map<int, Pays> lineWins;  // by line number; the others do not win
    std::int64_t lineCoins, scatterCoins, payMult, winSpins, freeSpinsMult;
    int scatterSymbols;
    bool jackPotWins;
};

TEST_F(WinControllerTest, StopSetsAreEvaluated) {
    MakeMachine();
    const Case cases[] = {
        // Five zeros replace the rows for three and four; a multiplying and a free-spins line.
        {"rows replace shorter rows",
         {3, 3, 3, 3, 3},
         {{1, {0, 5}}, {2, {20, 0}}, {3, {100, 0}}},
         120,
         0,
         2,
         5,
         2,
         0,
         false},
        {"four of five", {3, 3, 3, 3, 7}, {{1, {0, 5}}, {2, {20, 0}}, {3, {40, 0}}}, 60, 0, 2, 5, 2, 0, false},
        {"a wild stands in", {3, 3, 2, 3, 7}, {{3, {40, 0}}}, 40, 0, 1, 0, 1, 0, false},
        // Line multipliers 3 and 2 multiply each other; the scatter's 1 leaves them.
        {"multipliers and three scatters", {5, 5, 5, 3, 3}, {{2, {15, 0}}, {3, {20, 0}}}, 35, 5, 6, 10, 1, 3, false},
        {"four scatters pay no row", {4, 5, 6, 4, 3}, {}, 0, 0, 1, 0, 1, 0, false},
        {"five scatters", {4, 5, 6, 4, 5}, {}, 0, 50, 1, 15, 1, 5, false},
        {"three jackpot symbols", {7, 8, 9, 3, 3}, {}, 0, 0, 1, 0, 1, 0, true},
        {"four jackpot symbols", {7, 8, 9, 7, 3}, {}, 0, 0, 1, 0, 1, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Spin(c.stops);
        std::map<int, Pays> found;
        for (const auto& line : lines->Lines()) {
            if (line->win) found[line->number] = {line->win->Pay(), line->win->FreeSpins()};
        }
        EXPECT_EQ(found, c.lineWins);
        EXPECT_EQ(win->GetLineWinCoins(), c.lineCoins);
        EXPECT_EQ(win->GetScatterWinCoins(), c.scatterCoins);
        EXPECT_EQ(win->GetWinCoins(), c.lineCoins + c.scatterCoins);
        EXPECT_EQ(win->GetPayMultiplier(), c.payMult);
        EXPECT_EQ(win->GetWinSpins(), c.winSpins);
        EXPECT_EQ(win->GetFreeSpinsMultiplier(), c.freeSpinsMult);
        EXPECT_EQ(win->GetWinFreeSpins(), c.winSpins * c.freeSpinsMult);
        EXPECT_EQ(win->GetWinLinesCount(), static_cast<int>(c.lineWins.size()));
        ASSERT_TRUE(win->scatterSymbols());
        EXPECT_EQ(static_cast<int>(win->scatterSymbols()->size()), c.scatterSymbols);

        bool lineWin = false;
        bool scatterWin = false;
        std::vector<engine::Ref<JackPot>> jackPots;
        const bool any = win->HasAnyWin(lineWin, scatterWin, jackPots);
        EXPECT_EQ(lineWin, !c.lineWins.empty());
        EXPECT_EQ(scatterWin, c.scatterCoins > 0);
        EXPECT_EQ(jackPots.size(), c.jackPotWins ? 1u : 0u);
        EXPECT_EQ(any, lineWin || scatterWin || c.jackPotWins);
    }
}

TEST_F(WinControllerTest, AWinHoldsItsSymbolsAndIsClearedBeforeTheNextSpin) {
    MakeMachine();
    Spin({3, 3, 2, 3, 7});
    const LineWin& lineWin = *Line(3)->win;
    EXPECT_EQ(lineWin.SymbolsIDs(), (std::vector<int>{0, 0, 9, 0}));  // only the positions the row constrains
    EXPECT_EQ(lineWin.ToString(), "Symbols: s0 s0 s9 s0");
    EXPECT_TRUE(lineWin.IsSymbol("s9"));
    EXPECT_FALSE(lineWin.IsSymbol("s8"));
    ASSERT_EQ(win->GetWinLines().size(), 1u);
    EXPECT_EQ(win->GetWinLines()[0], Line(3));

    Spin({5, 5, 5, 3, 3});
    jackPot->SearchWin();
    win->ResetWin();
    for (const auto& line : lines->Lines()) EXPECT_FALSE(line->win);
    EXPECT_FALSE(win->scatterWin());
    EXPECT_FALSE(win->scatterSymbols());
    EXPECT_FALSE(jackPot->WinSymbols());
    EXPECT_EQ(win->GetWinCoins(), 0);
}

// Searches reuse the storage of the last results, but a record or list someone kept stays as it was.
TEST_F(WinControllerTest, KeptRecordsOutliveTheNextSearches) {
    MakeMachine();
    Spin({5, 5, 5, 3, 3});
    ASSERT_TRUE(Line(2)->win);
    const LineWin kept = *Line(2)->win;  // shares the symbol list
    const std::vector<int> keptIds = kept.SymbolsIDs();
    const LineWin::SymbolList keptSymbols = *kept.Symbols();
    const std::shared_ptr<LineWin::SymbolList> keptScatters = win->scatterSymbols();
    ASSERT_EQ(keptScatters->size(), 3u);
    for (const std::array<int, 5>& stops :
         {std::array<int, 5>{3, 3, 3, 3, 3}, std::array<int, 5>{0, 1, 2, 6, 7}, std::array<int, 5>{5, 5, 5, 3, 3}}) {
        Spin(stops);
        EXPECT_EQ(*kept.Symbols(), keptSymbols);
        EXPECT_EQ(kept.SymbolsIDs(), keptIds);
        EXPECT_EQ(keptScatters->size(), 3u);
    }
    // The last spin repeats the first stops: the same results again.
    ASSERT_TRUE(Line(2)->win);
    EXPECT_EQ(Line(2)->win->SymbolsIDs(), keptIds);
    EXPECT_EQ(win->scatterSymbols()->size(), 3u);
    EXPECT_EQ(win->GetScatterWinCoins(), 5);
}

TEST_F(WinControllerTest, TheFirstMatchStaysUnlessALaterOnePaysOrGivesMore) {
    MakeMachine();
    slot->useWild = false;
    struct Order {
        const char* name;
        std::vector<PayLine> rows;
        int pay, freeSpins, payMult;
    };
    const Order orders[] = {
        {"more free spins win over more coins",
         {Row({0, 0, 0, -1, -1}, 10, 0), Row({0, 0, -1, -1, -1}, 5, 3)},
         5,
         3,
         1},
        {"an equal later row does not replace",
         {Row({0, 0, 0, -1, -1}, 10, 0), Row({0, 0, 0, 0, -1}, 10, 0, 5)},
         10,
         0,
         1},
        // Rows that take any first symbol and rows that ask for it keep their order between them.
        {"rows open at the start interleave with the others",
         {Row({-1, 0, 0, -1, -1}, 5, 0, 2), Row({0, 0, 0, -1, -1}, 5, 0, 3), Row({-1, -1, 0, 0, -1}, 6, 0, 4),
          Row({1, 0, 0, -1, -1}, 50, 0), Row({0, 0, 0, 0, -1}, 6, 0, 5)},
         6,
         0,
         4},
        {"a row of any symbols matches every line", {Row({-1, -1, -1, -1, -1}, 1, 0)}, 1, 0, 1},
    };
    for (const Order& o : orders) {
        SCOPED_TRACE(o.name);
        slot->payTable = o.rows;
        slot->CreateFullPayTable();
        Spin({3, 3, 3, 3, 3});
        LineBehavior* bottom = Line(3);
        ASSERT_TRUE(bottom->win);
        EXPECT_EQ(bottom->win->Pay(), o.pay);
        EXPECT_EQ(bottom->win->FreeSpins(), o.freeSpins);
        EXPECT_EQ(bottom->win->PayMult(), o.payMult);
    }
    // The any-symbol row wins on every line, without symbols.
    ASSERT_TRUE(Line(4)->win);
    EXPECT_TRUE(Line(4)->win->Symbols()->empty());

    // A row shorter than the line never matches, in both searches.
    PayLine shortRow = Row({0, 0, 0, -1, -1}, 7, 0);
    shortRow.line = {0, 0, 0};
    slot->fullPayTable = {shortRow};
    Spin({3, 3, 3, 3, 3});
    EXPECT_FALSE(Line(3)->win);
    for (const auto& reel : m.reels) {
        for (const auto& caster : reel->rayCasters) caster->SetID(0);
    }
    win->SearchWinCalc();
    EXPECT_FALSE(Line(3)->winCalc);
}

TEST_F(WinControllerTest, MultipliersCountAsSpecified) {
    MakeMachine();
    struct Mults {
        const char* name;
        int bottomPayMult, topPayMult, bottomSpinsMult;
        int scatterPayMult, scatterSpinsMult;
        std::int64_t payMult, spinsMult;
    };
    // Bottom line: five zeros (pay 100, 2 free spins); top line: five ones (pay 20, 1 free spin);
    // no scatter in view, so the scatter multipliers are not used.
    const Mults cases[] = {
        {"lines multiply", 2, 3, 1, 1, 1, 6, 1},
        {"0 and 1 leave the pay", 0, 1, 1, 1, 1, 1, 1},
        {"a line's free-spins 0 counts 1", 1, 1, 0, 1, 1, 1, 1},
        {"a negative product gives no free spins", 1, 1, -2, 1, 1, 1, 0},
    };
    for (const Mults& c : cases) {
        SCOPED_TRACE(c.name);
        slot->useWild = false;
        slot->payTable = {Row({0, 0, 0, 0, 0}, 100, 2, c.bottomPayMult, c.bottomSpinsMult),
                          Row({1, 1, 1, 1, 1}, 20, 1, c.topPayMult, 1)};
        slot->CreateFullPayTable();
        Spin({3, 3, 3, 3, 3});
        EXPECT_EQ(win->GetPayMultiplier(), c.payMult);
        EXPECT_EQ(win->GetFreeSpinsMultiplier(), c.spinsMult);
        EXPECT_EQ(win->GetWinFreeSpins(), 3 * c.spinsMult);
        EXPECT_EQ(win->GetWinCoins(), 120);  // never scaled by the multipliers
    }
    // The scatter: every value below 2 counts 1, both for pay and free spins.
    slot->payTable = {};
    slot->CreateFullPayTable();
    for (int v : {-3, 0, 1}) {
        slot->scatterPayTable = {Scatter(3, 5, 10, v, v)};
        Spin({5, 5, 5, 3, 3});
        EXPECT_EQ(win->GetPayMultiplier(), 1) << v;
        EXPECT_EQ(win->GetFreeSpinsMultiplier(), 1) << v;
    }
    slot->scatterPayTable = {Scatter(3, 5, 10, 4, 3)};
    Spin({5, 5, 5, 3, 3});
    EXPECT_EQ(win->GetPayMultiplier(), 4);
    EXPECT_EQ(win->GetWinFreeSpins(), 30);
}

TEST_F(WinControllerTest, ScatterRules) {
    MakeMachine();
    // Two rows for the same count: the later pays.
    slot->scatterPayTable = {Scatter(3, 5, 10), Scatter(3, 7, 1), Scatter(0, 99, 99)};
    Spin({5, 5, 5, 3, 3});
    ASSERT_TRUE(win->scatterWin());
    EXPECT_EQ(win->scatterWin()->Pay(), 7);
    EXPECT_EQ(win->scatterWin()->Symbols(), win->scatterSymbols());  // the same list
    EXPECT_EQ(win->scatterWin()->SymbolsIDs(), (std::vector<int>{8, 8, 8}));

    // A count of 0 never pays, even with no scatter in view.
    Spin({3, 3, 3, 3, 3});
    EXPECT_FALSE(win->scatterWin());

    // With scatters off nothing is set and HasAnyWin reports no scatter win.
    slot->useScatter = false;
    win->InitFromSlot();
    slot->payTable = {};
    slot->CreateFullPayTable();
    Spin({5, 5, 5, 3, 3});
    bool lineWin = true;
    bool scatterWin = true;
    std::vector<engine::Ref<JackPot>> jackPots;
    EXPECT_FALSE(win->HasAnyWin(lineWin, scatterWin, jackPots));
    EXPECT_FALSE(scatterWin);
    EXPECT_EQ(win->GetScatterWinCoins(), 0);
}

TEST_F(WinControllerTest, OnlySelectedLinesAreSearchedButEveryActiveLineIsCalculated) {
    MakeMachine();
    controls->SetSelectedLinesCount(2, false);
    Spin({3, 3, 3, 3, 3});
    EXPECT_TRUE(Line(2)->win);
    EXPECT_FALSE(Line(3)->win);  // not selected

    for (const auto& reel : m.reels) {
        for (const auto& caster : reel->rayCasters) caster->SetID(caster->Symbol()->IconID);
    }
    Line(5)->gameObject()->SetActive(false);
    Line(4)->winCalc = WinCalcData(1, 0, 99, 1);  // left from before: an active line's search replaces it
    win->SearchWinCalc();
    EXPECT_TRUE(Line(3)->winCalc);
    EXPECT_EQ(Line(3)->winCalc->Pay(), 100);
    EXPECT_EQ(Line(3)->winCalc->Symbols(), 5);
    EXPECT_FALSE(Line(4)->winCalc);
    EXPECT_FALSE(Line(5)->winCalc);  // inactive: not searched
    EXPECT_EQ(win->GetLineWinCoinsCalc(), 120);
    EXPECT_EQ(win->GetLineWinSpinsCalc(), 5);
    EXPECT_EQ(win->GetWinLinesCountCalc(), 3);
    EXPECT_EQ(win->GetLinePayMultiplierCalc(), 2);

    // A line switched off after a calculation drops out of the next one.
    Line(3)->gameObject()->SetActive(false);
    win->SearchWinCalc();
    EXPECT_FALSE(Line(3)->winCalc);
    EXPECT_EQ(win->GetLineWinCoinsCalc(), 20);
}

TEST_F(WinControllerTest, JackpotsAreNeverPartOfTheCoinsAndWinsReachPast32Bits) {
    MakeMachine();
    jackPot->SetCount(5'000'000);
    Spin({7, 8, 9, 3, 3});
    bool lineWin = false;
    bool scatterWin = false;
    std::vector<engine::Ref<JackPot>> jackPots;
    ASSERT_TRUE(win->HasAnyWin(lineWin, scatterWin, jackPots));
    EXPECT_EQ(win->GetWinCoins(), 0);

    // Five lines of the largest int pay past 2^31 without wrapping.
    slot->useWild = false;
    slot->payTable = {Row({-1, -1, -1, -1, -1}, INT_MAX, 0, 2)};
    slot->CreateFullPayTable();
    Spin({3, 3, 3, 3, 3});
    EXPECT_EQ(win->GetLineWinCoins(), 5LL * INT_MAX);
    EXPECT_EQ(win->GetPayMultiplier(), 32);
}

TEST_F(WinControllerTest, LineEventsRunForWinningLinesInOrder) {
    MakeMachine();
    std::vector<int> raised;
    slot->useWild = false;
    slot->payTable = {Row({0, 0, 0, 0, 0}, 100, 0), Row({1, 1, 1, 1, 1}, 20, 0)};
    slot->payTable[0].winEvent.AddListener([&raised] { raised.push_back(0); });
    slot->payTable[1].winEvent.AddListener([&raised] { raised.push_back(1); });
    slot->CreateFullPayTable();
    Spin({3, 3, 3, 3, 3});
    win->StartLineEvents();
    EXPECT_EQ(raised, (std::vector<int>{1, 0}));  // line 2 (top, ones) before line 3 (bottom, zeros)
}

}  // namespace
