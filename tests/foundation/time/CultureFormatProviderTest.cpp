/*
 * Checks that a format provider hands out date formatting for the default culture, and nothing for
 * number formats or an unknown culture name.
 */
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "foundation/time/CultureFormatProvider.h"

namespace {

TEST(CultureFormatProviderTest, AnswersOnlyTheDateTimeFormat) {
    CultureFormatProvider invariant;
    const DateTimeFormatInfo* info = invariant.GetFormat(CultureFormatProvider::FormatType::DateTime);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->shortDatePattern, "MM/dd/yyyy");
    EXPECT_EQ(info->monthNames[0], "January");
    EXPECT_EQ(invariant.GetFormat(CultureFormatProvider::FormatType::Number), nullptr);
    engine::LogCapture log;
    // The unknown culture still constructs; the null result comes with exactly one warning.
    EXPECT_EQ(CultureFormatProvider("xx-YY").GetFormat(CultureFormatProvider::FormatType::DateTime), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
}

}  // namespace
