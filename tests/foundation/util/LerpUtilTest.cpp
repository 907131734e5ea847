/*
 * Checks interpolation with a clamped factor and angles measured from 0 to 360 degrees.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "foundation/util/LerpUtil.h"

namespace {

TEST(LerpUtilTest, ClampsAndRoundsToEven) {
    EXPECT_EQ(LerpUtil::Lerp(0, 10, 1.5f), 10);
    // The difference of these bounds does not fit in 32 bits.
    EXPECT_EQ(LerpUtil::Lerp(INT32_MIN, INT32_MAX, 1.f), INT32_MAX);
    EXPECT_EQ(LerpUtil::Lerp(INT32_MAX, INT32_MIN, 1.f), INT32_MIN);
    EXPECT_EQ(LerpUtil::Lerp(0, 10, -1.f), 0);
    // Halves go to the even neighbour: 2.5 to 2, 3.5 to 4, 7.5 to 8.
    EXPECT_EQ(LerpUtil::Lerp(0, 5, 0.5f), 2);
    EXPECT_EQ(LerpUtil::Lerp(0, 7, 0.5f), 4);
    EXPECT_EQ(LerpUtil::Lerp(10, 0, 0.25f), 8);
    EXPECT_EQ(LerpUtil::Lerp(std::int64_t{1000000000000}, std::int64_t{1000000000100}, 0.5f), 1000000000050);
    EXPECT_DOUBLE_EQ(LerpUtil::Lerp(1.0, 3.0, 0.25f), 1.5);
}

TEST(LerpUtilTest, FullAngles) {
    EXPECT_FLOAT_EQ(LerpUtil::GetFullAngleOX({1, 0}), 0.f);
    EXPECT_FLOAT_EQ(LerpUtil::GetFullAngleOX({0, 1}), 90.f);
    EXPECT_FLOAT_EQ(LerpUtil::GetFullAngleOX({-1, 0}), 180.f);
    // Downwards is 270, not -90.
    EXPECT_FLOAT_EQ(LerpUtil::GetFullAngleOX({0, -1}), 270.f);
    EXPECT_FLOAT_EQ(LerpUtil::GetFullAngleOX({0, 0}), 0.f);
}

}  // namespace
