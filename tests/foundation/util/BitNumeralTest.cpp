/*
 * Checks the reading of a list of bits as a 32-bit signed number, with bad input giving 0.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Log.h"
#include "foundation/util/BitNumeral.h"

namespace {

TEST(BitNumeralTest, ReadsBitsLeastSignificantFirst) {
    const std::vector<bool> bits{true, false, true};
    // Bits 0 and 2 are set: 1 + 4 = 5. Read from index 1, bit 2 weighs only 2.
    EXPECT_EQ(BitNumeral::GetNumeral(bits, 0, 3), 5);
    EXPECT_EQ(BitNumeral::GetNumeral(bits, 1, 4), 2);  // bits past the end read 0
    EXPECT_EQ(BitNumeral::ToNumeral(bits), 5);
    std::vector<bool> all(32, true);
    // The 32nd bit is the sign.
    EXPECT_EQ(BitNumeral::ToNumeral(all), -1);
}

TEST(BitNumeralTest, ErrorsGiveZero) {
    engine::LogCapture log;
    EXPECT_EQ(BitNumeral::GetNumeral({true}, 0, 33), 0);
    EXPECT_EQ(BitNumeral::ToNumeral(std::vector<bool>(33, true)), 0);
    EXPECT_EQ(BitNumeral::ToNumeral(nullptr), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 3u);
}

}  // namespace
