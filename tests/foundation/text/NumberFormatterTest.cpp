/*
 * Checks, row by row, the exact text NumberFormatter gives for integers, floating-point values and
 * composite strings. Each table row holds an input, a format and the expected string, and one
 * parameterized test per table passes the row to Format or Composite. The remaining two tests feed
 * malformed formats, where the call must still return text while a LogCapture counts the errors it
 * logs.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "engine/Log.h"
#include "foundation/text/NumberFormatter.h"

namespace {

// One row of the integer table. An empty format asks for the default text.
struct IntCase {
    std::int64_t value;
    const char* format;
    const char* expected;
};

class NumberFormatterIntTest : public ::testing::TestWithParam<IntCase> {};

TEST_P(NumberFormatterIntTest, Formats) {
    const IntCase& c = GetParam();
    // The streamed value and format identify the row when it fails, since the generated test name
    // carries only its index.
    EXPECT_EQ(NumberFormatter::Format(c.value, c.format), c.expected) << c.value << " with " << c.format;
}

// D5 pads the digits without counting the minus, so -42 becomes -00042. X prints a negative value
// as 64-bit two's complement, hence sixteen F digits for -1. In custom patterns each comma
// directly before the decimal point, or at the end of the integer part, divides by 1000: "0,."
// turns 1234567 into 1234.567, shown as 1234.6, and two commas leave 1.23, shown as 1. A second
// section supplies its own sign, so -5 with "0;(0)" gives (5) and no minus. Digits fill a pattern
// from the right, which puts the dash of 5551234 before its last four.
INSTANTIATE_TEST_SUITE_P(
    Table, NumberFormatterIntTest,
    ::testing::Values(IntCase{0, "", "0"}, IntCase{-42, "", "-42"},
                      IntCase{std::numeric_limits<std::int64_t>::min(), "", "-9223372036854775808"},
                      IntCase{42, "D5", "00042"}, IntCase{-42, "D5", "-00042"}, IntCase{1234567, "N0", "1,234,567"},
                      IntCase{1234567, "N2", "1,234,567.00"}, IntCase{-1234, "N", "-1,234.00"},
                      IntCase{999, "N0", "999"}, IntCase{1234, "F1", "1234.0"}, IntCase{255, "X", "FF"},
                      IntCase{255, "x4", "00ff"}, IntCase{-1, "X", "FFFFFFFFFFFFFFFF"},
                      IntCase{12345, "E2", "1.23E+004"}, IntCase{12355, "e2", "1.24e+004"},
                      IntCase{12345, "G3", "1.23E+04"}, IntCase{12345, "G", "12345"}, IntCase{1, "P0", "100 %"},
                      IntCase{-1234, "C",
                              "(\xC2\xA4"
                              "1,234.00)"},
                      // custom patterns
                      IntCase{5, "000", "005"}, IntCase{1234567, "#,##0", "1,234,567"}, IntCase{5, "0,000", "0,005"},
                      IntCase{0, "#", ""}, IntCase{0, "0.##", "0"}, IntCase{1234567, "#,##0,,", "1"},
                      IntCase{1234567, "0,.0", "1234.6"}, IntCase{-5, "0;(0)", "(5)"}, IntCase{0, "0;(0);zero", "zero"},
                      IntCase{-5, "0", "-5"}, IntCase{5551234, "###-####", "555-1234"}, IntCase{12, "0'#'", "12#"},
                      IntCase{12, "\\#0", "#12"}, IntCase{1234, "0.0E+0", "1.2E+3"},
                      IntCase{1234, "00.0e0", "12.3e2"}));

// One row of the floating-point table. The value is stored as double in both cases, and asFloat
// decides whether it is narrowed before formatting.
struct FloatCase {
    double value;
    bool asFloat;
    const char* format;
    const char* expected;
};

class NumberFormatterFloatTest : public ::testing::TestWithParam<FloatCase> {};

TEST_P(NumberFormatterFloatTest, Formats) {
    const FloatCase& c = GetParam();
    // The cast selects formatting as float, whose exponent form starts earlier: 1e7 narrowed gives
    // 1E+07, while a double switches only at 1e15.
    const std::string text = c.asFloat ? NumberFormatter::Format(static_cast<float>(c.value), c.format)
                                       : NumberFormatter::Format(c.value, c.format);
    EXPECT_EQ(text, c.expected) << c.value << (c.asFloat ? "f" : "") << " with " << c.format;
}

// 1.005 is stored slightly below its decimal value, so F2 gives 1.00; 0.125 is an exact tie and
// goes to the even 0.12. The pattern "0.00" works on the decimal digits instead and gives 0.13.
// Negative zero differs too: -0.001 keeps its minus under F2, loses it under "0.00", and with
// three sections takes the zero section, because the section depends on the rounded value.
INSTANTIATE_TEST_SUITE_P(
    Table, NumberFormatterFloatTest,
    ::testing::Values(
        // default text: shortest round trip, exponent from 1e15 (double) or 1e7 (float)
        FloatCase{2.9, true, "", "2.9"}, FloatCase{2.9, false, "", "2.9"}, FloatCase{0.1, true, "", "0.1"},
        FloatCase{1e7, true, "", "1E+07"}, FloatCase{1234567, true, "", "1234567"}, FloatCase{1e15, false, "", "1E+15"},
        FloatCase{0.0001, false, "", "0.0001"}, FloatCase{0.00001, false, "", "1E-05"},
        FloatCase{-0.0, false, "", "-0"}, FloatCase{0, false, "R", "0"},
        // fixed point: the exact binary value, ties to even
        FloatCase{1.005, false, "F2", "1.00"}, FloatCase{0.125, false, "F2", "0.12"},
        FloatCase{0.375, false, "F2", "0.38"}, FloatCase{1234.5678, false, "N2", "1,234.57"},
        FloatCase{999.994, false, "N2", "999.99"}, FloatCase{999.995, false, "N2", "1,000.00"},
        FloatCase{-0.001, false, "F2", "-0.00"}, FloatCase{1.235, true, "N2", "1.24"}, FloatCase{0.5, false, "F0", "0"},
        FloatCase{1.5, false, "F0", "2"}, FloatCase{0.1234, false, "P1", "12.3 %"},
        FloatCase{1234.5, false, "E3", "1.234E+003"}, FloatCase{1234.5, false, "G3", "1.23E+03"},
        FloatCase{0.5, false, "C",
                  "\xC2\xA4"
                  "0.50"},
        // custom patterns: 15 (7 for floats) significant digits, then half away from zero
        FloatCase{0.125, false, "0.00", "0.13"}, FloatCase{2.675, false, "0.00", "2.68"},
        FloatCase{1.0, false, "0.##", "1"}, FloatCase{1.5, false, "0.##", "1.5"}, FloatCase{0.5, false, "#.##", ".5"},
        FloatCase{12.345678, true, "0.0", "12.3"}, FloatCase{0.256, false, "0%", "26%"},
        FloatCase{-0.001, false, "0.00", "0.00"}, FloatCase{-0.001, false, "0.00;-0.00;nil", "nil"},
        FloatCase{1.5, false, ".00", "1.50"}, FloatCase{1234.5, false, "#,##0.00", "1,234.50"},
        FloatCase{1234567.0, false, "#,0", "1,234,567"}, FloatCase{0.0, false, "#,##0.00", "0.00"},
        // not numbers
        FloatCase{std::numeric_limits<double>::quiet_NaN(), false, "N2", "NaN"},
        FloatCase{-std::numeric_limits<double>::infinity(), false, "", "-Infinity"}));

// D does not accept a fractional value, N123 has too large a precision and Q is no known
// specifier. Each call still returns the default text, and the three together log three errors.
TEST(NumberFormatterTest, BadStandardFormatFallsBackToDefaultTextWithAnError) {
    engine::LogCapture log;
    EXPECT_EQ(NumberFormatter::Format(2.5, "D2"), "2.5");
    EXPECT_EQ(NumberFormatter::Format(std::int64_t{7}, "N123"), "7");
    EXPECT_EQ(NumberFormatter::Format(std::int64_t{7}, "Q"), "7");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 3u);
}

// One composite row. The arguments are the same for the whole table: 0 is the integer 1234, 1 is
// 2.5f and 2 is the string "ab".
struct CompositeCase {
    const char* format;
    const char* expected;
};

class NumberFormatterCompositeTest : public ::testing::TestWithParam<CompositeCase> {};

TEST_P(NumberFormatterCompositeTest, Formats) {
    const CompositeCase& c = GetParam();
    EXPECT_EQ(NumberFormatter::Composite(c.format, 1234, 2.5f, std::string("ab")), c.expected) << c.format;
}

// A positive width pads on the left and a negative one on the right; the format applies first, so
// "{0,8:N1}" makes the seven characters 1,234.0 and adds one space. Doubled braces stand for
// literal ones, and a string argument ignores its number format.
INSTANTIATE_TEST_SUITE_P(Table, NumberFormatterCompositeTest,
                         ::testing::Values(CompositeCase{"{0}", "1234"}, CompositeCase{"{0:N0}", "1,234"},
                                           CompositeCase{"{1:N2}", "2.50"}, CompositeCase{"[{2,5}]", "[   ab]"},
                                           CompositeCase{"[{2,-5}]", "[ab   ]"}, CompositeCase{"{0,8:N1}", " 1,234.0"},
                                           CompositeCase{"{{{0}}}", "{1234}"}, CompositeCase{"{2:N2}", "ab"},
                                           CompositeCase{"{1}x{0}", "2.5x1234"}));

// The three faults are an index past the single argument, an unclosed brace and a lone closing
// brace. The capture has to exist before the calls to see their errors.
TEST(NumberFormatterTest, BadCompositeIsReportedAndReturnedAsItStands) {
    engine::LogCapture log;
    EXPECT_EQ(NumberFormatter::Composite("{3}", 1), "{3}");
    EXPECT_EQ(NumberFormatter::Composite("{0", 1), "{0");
    EXPECT_EQ(NumberFormatter::Composite("a}b", 1), "a}b");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 3u);
}

}  // namespace
