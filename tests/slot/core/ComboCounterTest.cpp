/*
 * Exercises two counters that step through combinations held in digits, and the text form of a
 * triple. Each counter already holds a combination when constructed, and NextCombo returns false
 * once none is left.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "slot/SlotTestUtil.h"
#include "slot/core/Triple.h"
#include "slot/core/TripleComboCounter.h"
#include "slot/core/WildComboCounter.h"

namespace {

using ComboCounterTest = slottest::SlotTest;

TEST_F(ComboCounterTest, WildCounterCountsBinaryWithTheLastPositionFastest) {
    WildComboCounter counter({1, 3, 4});
    EXPECT_EQ(counter.digits, (std::vector<int>{0, 0, 0}));
    std::vector<std::vector<int>> seen;
    while (counter.NextCombo()) seen.push_back(counter.digits);
    // Three positions give 2^3 - 1 = 7 steps, because the all-zero start is not among them.
    const std::vector<std::vector<int>> expected{{0, 0, 1}, {0, 1, 0}, {0, 1, 1}, {1, 0, 0},
                                                 {1, 0, 1}, {1, 1, 0}, {1, 1, 1}};
    EXPECT_EQ(seen, expected);
    // An exhausted counter keeps its last combination instead of wrapping to zeros.
    EXPECT_FALSE(counter.NextCombo());
    EXPECT_EQ(counter.digits, (std::vector<int>{1, 1, 1}));
    EXPECT_FALSE(WildComboCounter({}).NextCombo());
}

TEST_F(ComboCounterTest, TripleCounterVisitsEveryCombinationOnce) {
    std::vector<engine::Ref<SlotGroupBehavior>> reels;
    for (int count : {2, 3}) {
        auto* reel = engine::GameObject::Create("Reel")->AddComponent<SlotGroupBehavior>();
        // Only the number of triples matters here, so identical ones still count separately: 2 * 3
        // = 6 combinations.
        reel->triples.assign(static_cast<std::size_t>(count), Triple({0, 0, 0}));
        reels.emplace_back(reel);
    }
    TripleComboCounter counter(reels);
    // Seeded with the starting digits, which the loop would miss; a repeated combination fails the
    // insert and ends the test.
    std::set<std::vector<int>> seen{counter.digits};
    while (counter.NextCombo()) ASSERT_TRUE(seen.insert(counter.digits).second);
    EXPECT_EQ(seen.size(), 6u);
    EXPECT_TRUE(seen.count({0, 0}));
    EXPECT_TRUE(seen.count({1, 2}));

    // Limits are plain ints: a reel of 300 triples counts all of them.
    reels[0]->triples.assign(300, Triple({0, 0, 0}));
    reels.resize(1);
    TripleComboCounter longStrip(reels);
    // Starts at 1 for the combination held before the first step, so 299 steps make 300.
    int combinations = 1;
    while (longStrip.NextCombo()) ++combinations;
    EXPECT_EQ(combinations, 300);
}

TEST_F(ComboCounterTest, TripleText) {
    EXPECT_EQ(Triple({4, 0, 7}).ToString(), std::string(Triple::kStartText) + "4" + std::string(Triple::kSeparator) +
                                                "0" + std::string(Triple::kSeparator) + "7");
}

}  // namespace
