/*
 * Scripts the random source so that the index a weighted pick returns can be checked exactly.
 * PickAt turns a wanted integer draw into a unit value before calling GetNext; the last test
 * covers picks that have no valid entry, which return -1 and log a warning.
 */
#include "foundation/data/WeightedPicker.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/Log.h"
#include "engine/Random.h"
#include "foundation/FoundationTestUtil.h"
#include "foundation/util/GameLog.h"

namespace {

class WeightedPickerTest : public foundationtest::FoundationTest {
protected:
    void TearDown() override {
        // The script is static state, so values left over here could reach later tests.
        engine::Random::ClearScript();
        FoundationTest::TearDown();
    }
    // The pick for a draw r of total: a scripted unit value landing on r.
    static int PickAt(const WeightedPicker& picker, int r, int total, int minCnt = -1) {
        // The half keeps the draw off the boundary: r = 3 of 5 scripts 0.7, which scales back to
        // 3.5 and truncates to 3.
        engine::Random::Script({(r + 0.5) / total});
        return picker.GetNext(minCnt);
    }
};

TEST_F(WeightedPickerTest, ZeroWeightsAreNeverPicked) {
    const WeightedPicker picker({3, 0, 2});
    EXPECT_EQ(picker.Cumulative(), (std::vector<std::int32_t>{3, 3, 5}));
    const int expected[] = {0, 0, 0, 2, 2};
    for (int r = 0; r < 5; ++r) EXPECT_EQ(PickAt(picker, r, 5), expected[r]) << r;
}

TEST_F(WeightedPickerTest, CapsLimitTheEligibleEntries) {
    const WeightedPicker picker({1, 1, 1}, std::vector<std::int32_t>{0, 5, 10});
    // The total must sum only the eligible weights: count 7 admits caps 0 and 5 but not 10,
    // leaving 2.
    EXPECT_EQ(PickAt(picker, 1, 2, 7), 1);   // entries 0..1 eligible
    EXPECT_EQ(PickAt(picker, 2, 3, 10), 2);  // all eligible
    EXPECT_EQ(PickAt(picker, 2, 3, -1), 2);  // no count: all eligible
}

TEST_F(WeightedPickerTest, NothingToPickGivesMinusOneAndAWarning) {
    engine::LogCapture log;
    EXPECT_EQ(WeightedPicker({0, 0}).GetNext(-1), -1);
    EXPECT_EQ(WeightedPicker({}).GetNext(-1), -1);
    EXPECT_EQ(WeightedPicker({1, 1}, std::vector<std::int32_t>{5, 6}).GetNext(2), -1);  // below the first cap
    // The weights sum to -2, which leaves no range to draw from.
    EXPECT_EQ(WeightedPicker({-3, 1}).GetNext(-1), -1);
    EXPECT_EQ(log.Entries().size(), 4u);
    EXPECT_TRUE(log.Contains(std::string(GameLog::kWarningPrefix) + std::string(WeightedPicker::kEmptyPick)));
}

}  // namespace
