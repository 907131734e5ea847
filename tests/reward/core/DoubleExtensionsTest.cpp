#include "reward/core/DoubleExtensions.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>

#include "foundation/FoundationTestUtil.h"
#include "reward/core/FrameConst.h"

namespace {

class DoubleExtensionsTest : public foundationtest::FoundationTest {
protected:
    static void LogInWithCurrency(const std::string& currency) {
        LoginInfo login;
        login.accountDto.currency = currency;
        FrameConst::loginInfo() = login;
    }
};

struct MoneyCase {
    double amount;
    const char* text;
};

TEST_F(DoubleExtensionsTest, GeneralTableTruncatesTowardZeroAndAbbreviates) {
    LogInWithCurrency("USD");
    const MoneyCase cases[] = {
        // Binary products just below the cents must not lose a cent.
        {0.29, "0.29"},
        {1.15, "1.15"},
        {4.35, "4.35"},
        {0.57, "0.57"},
        {0.999, "0.99"},
        {999.999, "999.99"},
        {0.019, "0.01"},
        {0.0056, "0.005"},
        {0.001, "0.001"},
        {0.0009, "0.00"},
        {0, "0.00"},
        {-3.5, "-3.50"},
        {1.5, "1.50"},
        {1000, "1.00K"},
        {999999, "999.99K"},
        {1234567, "1.23M"},
        {2500000000.0, "2.50B"},
        {7.891e12, "7.89T"},
        {4.2e15, "4.20Qa"},
        {3e18, "3.00Qi"},
        // The millionth rounding may carry an amount into the next row.
        {999.9999996, "1.00K"},
    };
    for (const MoneyCase& c : cases) EXPECT_EQ(DoubleExtensions::ToCurrencyString(c.amount, true), c.text) << c.amount;
}

TEST_F(DoubleExtensionsTest, RupiahTableOnlyWithIsAdjust) {
    LogInWithCurrency("IDR");
    const MoneyCase cases[] = {
        {0.5, "0,50"},
        {150000, "150.000"},
        {999999.99, "999.999"},
        {1234567, "1,23jt"},
        {2500000000.0, "2,5M"},
    };
    for (const MoneyCase& c : cases) EXPECT_EQ(DoubleExtensions::ToCurrencyString(c.amount, true), c.text) << c.amount;
    EXPECT_EQ(DoubleExtensions::ToCurrencyString(150000, false), "150.00K");
    EXPECT_EQ(DoubleExtensions::ToIDRString(4.35 * 1000), "4.350");
}

TEST_F(DoubleExtensionsTest, WithoutLoginIsAdjustUsesTheGeneralTable) {
    FrameConst::loginInfo().reset();
    EXPECT_EQ(DoubleExtensions::ToCurrencyString(150000, true), "150.00K");
}

TEST_F(DoubleExtensionsTest, TextsFollowTheDeviceCulture) {
    LogInWithCurrency("EUR");
    EXPECT_EQ(DoubleExtensions::CurrentCulture().decimalSeparator, '.');
    DoubleExtensions::SetCurrentCulture(DoubleExtensions::CultureByName(DoubleExtensions::kIdCultureName));
    EXPECT_EQ(DoubleExtensions::ToCurrencyString(1.15, true), "1,15");
    EXPECT_EQ(DoubleExtensions::ToCurrencyString(1234567, true), "1,23M");
    engine::Engine::Reset();
    EXPECT_EQ(DoubleExtensions::ToCurrencyString(1.15, true), "1.15");
}

TEST_F(DoubleExtensionsTest, ParseToDoubleReadsTheParsingCulture) {
    EXPECT_DOUBLE_EQ(DoubleExtensions::ParseToDouble("1,234.5"), 1234.5);
    EXPECT_DOUBLE_EQ(DoubleExtensions::ParseToDouble("  -0.25 "), -0.25);
    EXPECT_DOUBLE_EQ(DoubleExtensions::ParseToDouble("+7"), 7);
    EXPECT_DOUBLE_EQ(DoubleExtensions::ParseToDouble(".5"), 0.5);
    EXPECT_DOUBLE_EQ(DoubleExtensions::ParseToDouble("2e3"), 2000);
    EXPECT_DOUBLE_EQ(DoubleExtensions::ParseToDouble("1e-400"), 0);
    for (const char* bad : {"", "  ", "abc", "1.2.3", "1,,2", ",5", "1e", "--1", "12a", "1 2", "."})
        EXPECT_THROW(DoubleExtensions::ParseToDouble(bad), std::invalid_argument) << bad;
    EXPECT_THROW(DoubleExtensions::ParseToDouble("1e400"), std::out_of_range);
}

}  // namespace
