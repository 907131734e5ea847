/*
 * Checks a static random source that first uses up the values queued by Script and then draws from
 * a seeded generator. Exact results are tested with scripted values, and bounds with many
 * generated ones. Queue and generator are shared by the whole program, so the fixture clears and
 * reseeds them before each test.
 */
#include "engine/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

namespace engine {
namespace {

class RandomTest : public ::testing::Test {
protected:
    void SetUp() override {
        Random::ClearScript();
        Random::InitState(1234);
    }
    // A test may end with values still queued, as the empty range test does, and they would feed
    // the next user of Random.
    void TearDown() override { Random::ClearScript(); }
};

TEST_F(RandomTest, SameSeedGivesSameSequence) {
    // Mixes all three kinds of draw, so each must advance the generator repeatably.
    auto draw = [] {
        std::vector<double> values;
        for (int i = 0; i < 20; ++i) {
            values.push_back(Random::Value());
            values.push_back(Random::Range(0, 1000));
            values.push_back(Random::Range(-1.f, 1.f));
        }
        return values;
    };
    Random::InitState(42);
    const auto first = draw();
    Random::InitState(42);
    EXPECT_EQ(draw(), first);
    Random::InitState(43);
    EXPECT_NE(draw(), first);
}

TEST_F(RandomTest, EmptyIntRangeGivesMinWithoutUsingAValue) {
    Random::Script({0.9});
    EXPECT_EQ(Random::Range(5, 5), 5);
    // A max below min counts as empty too, and the queued 0.9 is still there after both calls.
    EXPECT_EQ(Random::Range(5, 2), 5);
    EXPECT_EQ(Random::ScriptedLeft(), 1u);
}

struct IntCase {
    double u;
    int min;
    int max;
    int expected;
};

TEST_F(RandomTest, ScriptedValuesMapOntoIntRanges) {
    // max is exclusive: 0.25 in [-4, 4) gives -4 + 0.25 * 8 = -2, and 1.0 in [0, 10) is held at 9.
    // The span from INT_MIN to INT_MAX does not fit an int, so it needs wider arithmetic.
    const IntCase cases[] = {
        {0.0, 0, 10, 0},
        {0.5, 0, 10, 5},
        {0.999, 0, 10, 9},
        {1.0, 0, 10, 9},
        {0.25, -4, 4, -2},
        {0.0, INT_MIN, INT_MAX, INT_MIN},
        {1.0, INT_MIN, INT_MAX, INT_MAX - 1},
        {-0.5, 3, 6, 3},  // clamped to 0
        {7.0, 3, 6, 5},   // clamped to 1
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.u << " in [" << c.min << ", " << c.max << ")");
        Random::Script({c.u});
        EXPECT_EQ(Random::Range(c.min, c.max), c.expected);
    }
}

TEST_F(RandomTest, ScriptedValuesMapOntoFloatRangesAndValue) {
    // Float ranges include max: 1.0 gives 4, and 0.5 gives 2 + 0.5 * 2 = 3.
    Random::Script({0.0, 1.0, 0.5, 0.25});
    EXPECT_EQ(Random::Range(2.f, 4.f), 2.f);
    EXPECT_EQ(Random::Range(2.f, 4.f), 4.f);
    EXPECT_FLOAT_EQ(Random::Range(2.f, 4.f), 3.f);
    EXPECT_FLOAT_EQ(Random::Value(), 0.25f);
    EXPECT_EQ(Random::ScriptedLeft(), 0u);
}

TEST_F(RandomTest, ScriptIsUsedInOrderBeforeTheGenerator) {
    Random::InitState(7);
    const float unscripted = Random::Value();
    Random::InitState(7);
    Random::Script({0.1, 0.2});
    Random::Script({0.3});  // appends
    EXPECT_FLOAT_EQ(Random::Value(), 0.1f);
    EXPECT_FLOAT_EQ(Random::Value(), 0.2f);
    EXPECT_FLOAT_EQ(Random::Value(), 0.3f);
    EXPECT_EQ(Random::Value(), unscripted);  // the generator was not advanced by the script
}

TEST_F(RandomTest, GeneratedValuesStayInRangeAndReachTheEnds) {
    // Collects the drawn integers to show that both ends, -1 and 1, really occur.
    std::set<int> ints;
    for (int i = 0; i < 2000; ++i) {
        const int n = Random::Range(-1, 2);
        ASSERT_GE(n, -1);
        ASSERT_LT(n, 2);
        ints.insert(n);
        const float f = Random::Range(-2.f, 3.f);
        ASSERT_GE(f, -2.f);
        ASSERT_LE(f, 3.f);
        const float v = Random::Value();
        ASSERT_GE(v, 0.f);
        ASSERT_LE(v, 1.f);
    }
    EXPECT_EQ(ints, (std::set<int>{-1, 0, 1}));
}

}  // namespace
}  // namespace engine
