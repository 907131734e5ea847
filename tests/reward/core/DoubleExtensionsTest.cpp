#include "reward/core/DoubleExtensions.h"

#include <gtest/gtest.h>

#include "foundation/FoundationTestUtil.h"
#include "reward/core/FrameConst.h"

namespace {

class DoubleExtensionsTest : public foundationtest::FoundationTest {};

TEST_F(DoubleExtensionsTest, AmountsAreTruncatedTowardZeroAndAbbreviatedByRange) {
    struct Case {
        double amount;
        const char* text;
    } cases[] = {
        {0, "0.00"},          {-3.5, "-3.50"},       {0.0005, "0.00"},        {0.0059, "0.005"},
        {0.999, "0.99"},      {12.345, "12.34"},     {999.999, "999.99"},     {1000, "1.00K"},
        {123456, "123.45K"},  {2.5e6, "2.50M"},      {7.891e9, "7.89B"},      {1.5e12, "1.50T"},
        {3e15, "3.00P"},      {4.2e18, "4.20E"},
    };
    for (const Case& c : cases) EXPECT_EQ(DoubleExtensions::ToCurrencyString(c.amount, true), c.text) << c.amount;
}

TEST_F(DoubleExtensionsTest, RupiahAccountsGetTheGroupedFormatOnlyWhenAdjusted) {
    LoginInfo login;
    login.accountDto.currency = "IDR";
    FrameConst::loginInfo() = login;
    EXPECT_EQ(DoubleExtensions::ToCurrencyString(0.5, true), "0,50");
    EXPECT_EQ(DoubleExtensions::ToCurrencyString(1234567.0 / 10, true), "123.456");
    EXPECT_EQ(DoubleExtensions::ToCurrencyString(2345678, true), "2,34Jt");
    EXPECT_EQ(DoubleExtensions::ToCurrencyString(3.456e9, true), "3,45M");
    EXPECT_EQ(DoubleExtensions::ToCurrencyString(2345678, false), "2.34M");
    FrameConst::loginInfo().reset();
}

TEST_F(DoubleExtensionsTest, ParseReadsOneNumberAndRefusesTheRest) {
    double value = -1;
    EXPECT_TRUE(DoubleExtensions::ParseToDouble("12.5", value));
    EXPECT_EQ(value, 12.5);
    for (const char* bad : {"", "12,5", "1.2.3", "abc", "3 "}) {
        value = -1;
        EXPECT_FALSE(DoubleExtensions::ParseToDouble(bad, value)) << bad;
        EXPECT_EQ(value, -1);
    }
}

}  // namespace
