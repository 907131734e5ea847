/*
 * Exercises a pay table row, from the shape of its line to what it yields on a machine. Entries
 * are icon ids by reel, with -1 for any symbol, and the constructor brings a line to five of them.
 * The fixture gives each test a fresh machine with wilds on; the tests then change its settings,
 * icons, reels or strips and check that wild variants, probabilities and names follow. One test
 * goes a step further and lets the controller expand its whole pay table into such variants.
 */
#include "slot/core/PayLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/JsonUtility.h"
#include "slot/SlotTestUtil.h"
#include "slot/core/ListWrapper.h"

namespace {

class PayLineTest : public slottest::SlotTest {
protected:
    void SetUp() override {
        SlotTest::SetUp();
        machine = slottest::Machine::Make();
        machine.slot->useWild = true;
    }
    // Reduces rows to their lines so that a whole set of variants compares in one step, order
    // included.
    static std::vector<std::vector<int>> Lines(const std::vector<PayLine>& rows) {
        std::vector<std::vector<int>> lines;
        for (const PayLine& row : rows) lines.push_back(row.line);
        return lines;
    }
    slottest::Machine machine;
};

TEST_F(PayLineTest, RebuildAndClampGiveFiveEntries) {
    PayLine shortRow({1, 2, 3}, 5, 1);
    EXPECT_EQ(shortRow.line, (std::vector<int>{1, 2, 3, -1, -1}));
    PayLine longRow({1, 2, 3, 4, 5, 6, 7}, 5, 1);
    EXPECT_EQ(longRow.line, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(PayLine().line, (std::vector<int>(5, -1)));
    PayLine row({1, 2, 3, 4, 5}, 0, 0);
    row.ClampLine(3);
    EXPECT_EQ(row.line, (std::vector<int>{1, 2, 3, -1, -1}));
    // Direct assignment bypasses the padding of the constructor, so ClampLine has to do it. A
    // count of 7 must not make the line longer than five.
    row.line = {4, 4};
    row.ClampLine(7);
    EXPECT_EQ(row.line, (std::vector<int>{4, 4, -1, -1, -1}));
}

TEST_F(PayLineTest, CopyTakesTheRowWithAFreshLine) {
    PayLine source({3, 3, 3, 3, 3}, 50, 2);
    source.payMult = 2;
    source.freeSpinsMult = 3;
    int raised = 0;
    source.winEvent.AddListener([&raised] { ++raised; });
    PayLine copy = PayLine::CopyOf(source);
    copy.line[0] = 9;
    EXPECT_EQ(source.line[0], 3);
    EXPECT_EQ(copy.pay, 50);
    EXPECT_EQ(copy.freeSpins, 2);
    EXPECT_EQ(copy.payMult, 2);
    EXPECT_EQ(copy.freeSpinsMult, 3);
    // The listener was added to the source alone, so a count of 1 shows that the copy carries it
    // along.
    copy.winEvent.Invoke();
    EXPECT_EQ(raised, 1);
    PayLine lineless;
    // A source without a line counts as no row at all: its copy is a default row, and the pay of 7
    // is dropped.
    lineless.line.clear();
    lineless.pay = 7;
    EXPECT_EQ(PayLine::CopyOf(lineless).pay, 0);
    EXPECT_EQ(PayLine::CopyOf(lineless).line, (std::vector<int>(5, -1)));
}

TEST_F(PayLineTest, WildVariants) {
    struct Case {
        std::vector<int> line;
        // When off, the position left out is the first replaceable one, not reel 0. In {-1, 9, 2,
        // 3, -1} positions 2 and 3 qualify, 2 is left out and just 3 turns wild.
        bool wildFirst;
        std::vector<std::vector<int>> variants;
    };
    // Variants come in the order of a binary count over the replaceable positions, the rightmost
    // being the lowest bit. The row itself is not among them, and neither is the line with a wild
    // in every position once the first takes part: {0, 1} gives {0, 9} and {9, 1} but not {9, 9}.
    const Case cases[] = {
        {{0, 1, -1, -1, -1}, false, {{0, 9, -1, -1, -1}}},
        {{0, 1, -1, -1, -1}, true, {{0, 9, -1, -1, -1}, {9, 1, -1, -1, -1}}},
        // -1 and wild entries are never positions.
        {{-1, 9, 2, 3, -1}, false, {{-1, 9, 2, 9, -1}}},
        {{0, 0, 0, -1, -1}, false, {{0, 0, 9, -1, -1}, {0, 9, 0, -1, -1}, {0, 9, 9, -1, -1}}},
        {{9, 9, 9, 9, 9}, true, {}},
    };
    for (const Case& c : cases) {
        machine.slot->useWildInFirstPosition = c.wildFirst;
        PayLine row(c.line, 10, 0);
        EXPECT_EQ(Lines(row.GetWildLines(machine.slot)), c.variants);
    }

    // An icon that refuses substitution is never replaced.
    machine.slot->useWildInFirstPosition = false;
    // This leaves position 0 as the single candidate, and with the first-position setting off that
    // one drops out too.
    machine.slot->slotIcons[1].useWildSubstitute = false;
    EXPECT_TRUE(PayLine({0, 1, -1, -1, -1}, 10, 0).GetWildLines(machine.slot).empty());
    // Positions from the reel count on are ignored.
    machine.slot->slotGroupsBeh.resize(2);
    // Two reels leave positions 0 and 1, and the first is excluded, so one variant remains. The
    // entries past the reels keep icon 2 instead of turning into -1.
    EXPECT_EQ(Lines(PayLine({0, 2, 2, 2, 2}, 10, 0).GetWildLines(machine.slot)),
              (std::vector<std::vector<int>>{{0, 9, 2, 2, 2}}));
}

TEST_F(PayLineTest, WildsOffGiveNothingAndLeaveTheRowAlone) {
    machine.slot->useWildInFirstPosition = true;
    PayLine row({0, 1, 2, -1, -1}, 10, 0);
    row.GetWildLines(machine.slot);  // takes the first-position setting
    machine.slot->useWild = false;
    machine.slot->useWildInFirstPosition = false;
    EXPECT_TRUE(row.GetWildLines(machine.slot).empty());
    // Position 0 is still listed although the slot's setting is now off: the row keeps the value
    // it took in the first call, and the call with wilds off did not replace it. Otherwise the
    // result would be {1, 2}.
    EXPECT_EQ(row.GetWildPositions(9, machine.slot), (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(row.GetWildLines(nullptr).empty());
}

TEST_F(PayLineTest, FullPayTableRowCount) {
    struct Case {
        bool useWild;
        bool wildFirst;
        int reels;
        std::size_t rows;
    };
    // Rows [0,0,0,*,*], [1,1,1,1,*], [2,2,2,2,2] with 2, 3 and 4 replaceable positions (one more
    // each with the first position): 1 + 3 + 1 + 7 + 1 + 15 and 1 + 6 + 1 + 14 + 1 + 30. With three
    // reels every row is clamped to [s,s,s,*,*].
    const Case cases[] = {{false, false, 5, 3}, {true, false, 5, 28}, {true, true, 5, 53}, {true, false, 3, 12}};
    for (const Case& c : cases) {
        slottest::Machine m = slottest::Machine::Make(slottest::Machine::kStrip, c.reels);
        m.slot->useWild = c.useWild;
        m.slot->useWildInFirstPosition = c.wildFirst;
        m.slot->CreateFullPayTable();
        EXPECT_EQ(m.slot->fullPayTable.size(), c.rows) << c.useWild << c.wildFirst << c.reels;
        // A source row comes before its own variants. This holds with three reels too, because
        // clamping leaves a row that already ends in two any entries as it is.
        EXPECT_EQ(m.slot->fullPayTable.front().line, m.slot->payTable.front().line);
    }
}

TEST_F(PayLineTest, ProbabilityAndPayoutShare) {
    // Each reel's strip holds every id once: 1/10 per fixed entry.
    PayLine three({0, 0, 0, -1, -1}, 20, 0);
    EXPECT_FLOAT_EQ(three.GetProbability(machine.slot), 0.001f);
    // The share is a percentage: 0.001 * 100 * 20 = 2.
    EXPECT_FLOAT_EQ(three.GetPayOutProb(machine.slot), 0.001f * 100.f * 20.f);
    EXPECT_FLOAT_EQ(PayLine().GetProbability(machine.slot), 1.f);
    // Icon 0 now fills two of four stops on reel 1, so that factor rises from 0.1 to 0.5. The
    // strip is read at each call, so the same row gives the new value.
    machine.reels[1]->symbOrder = {0, 0, 5, 5};
    EXPECT_FLOAT_EQ(three.GetProbability(machine.slot), 0.1f * 0.5f * 0.1f);

    PayLine shortLine;
    // Three entries do not cover five reels. The result is 0, not the product of the entries
    // present, 0.1 * 0.5 * 0.1.
    shortLine.line = {0, 0, 0};
    EXPECT_EQ(shortLine.GetProbability(machine.slot), 0.f);
    EXPECT_EQ(shortLine.GetPayOutProb(machine.slot), 0.f);
    EXPECT_EQ(three.GetProbability(nullptr), 0.f);
    EXPECT_EQ(PayLine({42, -1, -1, -1, -1}, 1, 0).GetProbability(machine.slot), 0.f);  // no such icon
}

TEST_F(PayLineTest, EqualityNamesAndText) {
    PayLine a({1, 2, 3, -1, -1}, 1, 0);
    // Pads to the same five entries as a. The other pay and free spins do not matter, since
    // equality looks at the line alone.
    PayLine b({1, 2, 3}, 9, 9);
    PayLine c({1, 2, 4}, 1, 0);
    EXPECT_TRUE(a.IsEqual(&b));
    EXPECT_FALSE(a.IsEqual(&c));
    EXPECT_FALSE(a.IsEqual(nullptr));
    // The match sits second, so the search has to go on past a row that differs.
    const std::vector<PayLine> list{c, b};
    EXPECT_TRUE(PayLine::ContainsLine(&list, &a));
    EXPECT_FALSE(PayLine::ContainsLine(nullptr, &a));
    EXPECT_FALSE(PayLine::ContainsLine(&list, nullptr));

    const std::string any(PayLine::kAnyLabel);
    const std::string missing(PayLine::kMissingLabel);
    // The count of 4 cuts off the last entry. An any entry and an id without an icon get different
    // labels.
    EXPECT_EQ(PayLine({1, -1, 42, 2, -1}, 1, 0).Names(machine.slot->slotIcons, 4),
              (std::vector<std::string>{"s1", any, missing, "s2"}));
    std::vector<std::shared_ptr<engine::Sprite>> sprites{slottest::MakeSprite("a"), slottest::MakeSprite("b")};
    const std::string sep(PayLine::kSeparator);
    EXPECT_EQ(PayLine({0, 1, -1, -1, 1}, 1, 0).ToString(sprites, 5),
              "a" + sep + "b" + sep + any + sep + any + sep + "b");
}

TEST_F(PayLineTest, PayTableTextRoundTrip) {
    std::vector<PayLine> rows{PayLine({0, 0, 0, -1, -1}, 10, 1), PayLine({2, 2, 2, 2, 2}, 200, 3)};
    rows[1].payMult = 4;
    const std::string text = engine::JsonUtility::ToJson(ListWrapper<PayLine>(rows));
    ListWrapper<PayLine> back;
    ASSERT_TRUE(engine::JsonUtility::FromJsonOverwrite(text, back));
    ASSERT_EQ(back.list.size(), 2u);
    EXPECT_EQ(back.list[1].line, rows[1].line);
    EXPECT_EQ(back.list[1].pay, 200);
    EXPECT_EQ(back.list[1].freeSpins, 3);
    EXPECT_EQ(back.list[1].payMult, 4);
    EXPECT_EQ(ScatterPay().scattersCount, 3);
    EXPECT_EQ(ScatterPay().payMult, 1);
}

}  // namespace
