/*
 * Runs the date helpers against a test clock whose UTC time and zone offset are set by hand, so
 * the expected texts are exact. Tests that need real daylight saving rules put a named zone in
 * place for their own scope instead.
 */
#include "foundation/time/DateUtil.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "foundation/FoundationTestUtil.h"
#include "foundation/ZoneClock.h"

namespace {

using foundationtest::kMar6Utc;
constexpr std::int64_t kHour = 3600000;

class DateUtilTest : public foundationtest::FoundationTest {};

TEST_F(DateUtilTest, DeviceClockTexts) {
    clock->SetUtcMs(kMar6Utc + 20 * kHour);
    // 20:00 UTC plus 8 hours is 04:00 on Sunday 7 March, so weekday 0 is Sunday.
    clock->SetOffsetSeconds(8 * 3600);  // already 7 March locally
    EXPECT_EQ(DateUtil::GetCurDate(), "2021-03-07");
    EXPECT_EQ(DateUtil::GetOnTheDay(), "2021-03-06");
    EXPECT_EQ(DateUtil::GetDayOfWeek(), 0);
    EXPECT_EQ(DateUtil::GetCurSysTime_Ms(), std::to_string(kMar6Utc + 20 * kHour));
    EXPECT_EQ(DateUtil::GetCurSysTime_Ms_Diff(std::to_string(kMar6Utc)),
              std::string(DateUtil::kMsDiffPrefix) + std::to_string(20 * kHour));
}

TEST_F(DateUtilTest, UnixStampsInSecondsOrMillisecondsBecomeLocalDates) {
    clock->SetOffsetSeconds(-5 * 3600);
    // Midnight UTC less 5 hours is 19:00 on 5 March. The second argument gives the unit: 1 for
    // seconds, 0 for milliseconds.
    EXPECT_EQ(DateUtil::UnixToString(kMar6Utc / 1000, 1), "2021-03-05");
    EXPECT_EQ(DateUtil::UnixToString(kMar6Utc, 0), "2021-03-05");
    EXPECT_EQ(DateUtil::UnixToDateTime(kMar6Utc, 0).Hour(), 19);
}

TEST_F(DateUtilTest, SecondsUntilATimeOfDayCountRealSecondsAcrossADaylightSavingChange) {
    // New York, 14 March 2021, 01:00 local: clocks jump from 02:00 to 03:00 tonight.
    foundationtest::ScopedZone zone("America/New_York", 1615701600000);  // 06:00 UTC
    // From 01:00 to 04:00 the wall clock moves three hours, but the skipped hour leaves two real
    // ones. A time already past gives a negative count.
    EXPECT_EQ(DateUtil::GetToDayTotalSeconds(4, 0), 2 * 3600);
    EXPECT_EQ(DateUtil::GetToDayTotalSeconds(0, 30), -30 * 60);
}

// Leftover seconds are dropped, not rounded: 90061 is 86400 + 3600 + 60 + 1 and reads "1d 1h 1m".
TEST_F(DateUtilTest, SecondToDayPicksItsFormByTheSize) {
    struct Case {
        std::int64_t seconds;
        const char* text;
    } cases[] = {
        {59, "0m"}, {3599, "59m"}, {3600, "1h 0m"}, {86399, "23h 59m"}, {90061, "1d 1h 1m"},
    };
    for (const Case& c : cases) EXPECT_EQ(DateUtil::SecondToDay(c.seconds), c.text) << c.seconds;
}

TEST_F(DateUtilTest, LocalClockRecord) {
    clock->SetUtcMs(kMar6Utc + 7 * kHour + 8 * 60000 + 9000);
    SystemTimeRecord st;
    DateUtil::GetLocalTime(st);
    EXPECT_EQ(st.ToString(), "2021-03-06 07:08:09");
    EXPECT_EQ(st.dayOfWeek, 6);
    DateUtil::SetLocalDate("2020-01-01");  // not supported: changes nothing
    DateUtil::GetLocalTime(st);
    EXPECT_EQ(st.year, 2021);
}

}  // namespace
