/*
 * Checks TextFormatUtil's fixed-width padding and its helpers for arrays.
 */
#include <gtest/gtest.h>

#include <vector>

#include "foundation/text/TextFormatUtil.h"

namespace {

using Allign = TextFormatUtil::FieldAllign;

// Centring "ab" in 5 leaves three spare places, one before and two after. Text longer than the
// field is not cut, and a negative width pads on the right.
TEST(TextFormatUtilTest, FieldsOfFixedWidth) {
    EXPECT_EQ(TextFormatUtil::ToString("ab", 5, Allign::Center), "*ab**");
    EXPECT_EQ(TextFormatUtil::ToString("ab", 5, Allign::Left), "ab***");
    EXPECT_EQ(TextFormatUtil::ToString("ab", 5, Allign::Right), "   ab");
    EXPECT_EQ(TextFormatUtil::ToString("abcdefg", 5, Allign::Center), "abcdefg");
    EXPECT_EQ(TextFormatUtil::ToString("ab", -5), "ab   ");
    EXPECT_EQ(TextFormatUtil::ToString(3.14159f, "F2", 6), "  3.14");
}

// JoinAll puts the separator after the last element too. MultiplyEach gives no result when the
// lengths differ.
TEST(TextFormatUtilTest, ArrayHelpers) {
    EXPECT_EQ(TextFormatUtil::JoinAll(std::vector<int>{1, 2}), "1, 2, ");
    EXPECT_EQ(TextFormatUtil::JoinAll(std::vector<int>{}), "");
    EXPECT_EQ(TextFormatUtil::MultiplyEach({1, 2}, {1, 2, 3}), std::nullopt);
    EXPECT_EQ(TextFormatUtil::MultiplyEach({1.5f, 2}, {2, 3}), (std::vector<float>{3, 6}));
}

}  // namespace
