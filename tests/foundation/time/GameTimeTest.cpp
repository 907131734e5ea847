/*
 * Checks the game clock, which is set once from a server stamp and then moves on with elapsed real
 * time, and the date helpers built around it. Two notions of a day are kept apart: day numbers
 * change at midnight in UTC+8, while the next-day check follows the device's local date. Stamps
 * are in milliseconds where they are set or compared, but the text form and the current date stamp
 * hold whole seconds.
 */
#include "foundation/time/GameTime.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "foundation/FoundationTestUtil.h"
#include "foundation/ZoneClock.h"

namespace {

using foundationtest::kMar6Utc;
constexpr std::int64_t kHour = 3600000;
constexpr std::int64_t kMinute = 60000;

class GameTimeTest : public foundationtest::FoundationTest {};

// Day numbers follow UTC+8 midnight (16:00 UTC) whatever the device's zone.
TEST_F(GameTimeTest, DaysChangeAt1600UtcInEveryZone) {
    for (const char* tz :
         {"America/New_York", "UTC", "Europe/London", "Asia/Kolkata", "Asia/Shanghai", "Pacific/Kiritimati"}) {
        foundationtest::ScopedZone zone(tz, kMar6Utc);
        GameTime::SetServerTime(kMar6Utc + 16 * kHour - 1000);
        EXPECT_EQ(GameTime::GetCurDays(), 0) << tz;
        GameTime::SetServerTime(kMar6Utc + 16 * kHour);
        EXPECT_EQ(GameTime::GetCurDays(), 1) << tz;
        // Only 16 hours have passed since the start stamp, but it lies at 08:00 in UTC+8 and
        // midnight has been crossed, so the answer is 1.
        EXPECT_EQ(GameTime::GetCurDaysFrom(kMar6Utc), 1) << tz;
        // Calendar days are counted, not spans of 24 hours: one minute across the boundary gives
        // 1, while the next line's 22 hours, from 01:00 to 23:00 in UTC+8, give 0.
        EXPECT_EQ(GameTime::GetTimeStampOffset(kMar6Utc + 16 * kHour, kMar6Utc + 16 * kHour - kMinute), 1) << tz;
        EXPECT_EQ(GameTime::GetTimeStampOffset(kMar6Utc + 15 * kHour, kMar6Utc - 7 * kHour), 0) << tz;
    }
}

TEST_F(GameTimeTest, ClockAdvancesWithRealTimeNotWithTheDeviceClock) {
    // Before the first server time the clock reads zero.
    EXPECT_EQ(GameTime::GetRealTimeStamp(), 0.0);
    // The 999 ms are dropped when set; otherwise the fractional stamp below would be near 10.999
    // and not 10.
    GameTime::SetServerTime(kMar6Utc + 999);  // whole seconds kept
    Frames(600);                              // 10 s
    clock->SetUtcMs(kMar6Utc + 48 * kHour);   // the device clock jumps; the game clock does not
    EXPECT_EQ(GameTime::GetRealDateTimeStamp(), kMar6Utc / 1000 + 10);
    EXPECT_NEAR(GameTime::GetRealTimeStamp(), kMar6Utc / 1000.0 + 10.0, 1e-3);
    EXPECT_NEAR(GameTime::GetRealtimeSinceStartup(), 10.0, 1e-3);
}

TEST_F(GameTimeTest, IsNextDayFiresOnceWhenTheLocalDayOfMonthChanges) {
    EXPECT_FALSE(GameTime::IsNextDay());  // never synced
    clock->SetOffsetSeconds(8 * 3600);
    GameTime::SetServerTime(kMar6Utc + 16 * kHour - 2000);  // 23:59:58 local
    EXPECT_FALSE(GameTime::IsNextDay());
    // 23:59:58 plus 3 s is 00:00:01 on the 7th. The first check reports the change and remembers
    // the new day, so the second gives false.
    Frames(180);  // 3 s
    EXPECT_TRUE(GameTime::IsNextDay());
    EXPECT_FALSE(GameTime::IsNextDay());
    EXPECT_EQ(GameTime::GetRealDateTime().Day(), 7);
}

TEST_F(GameTimeTest, IsOtherDayComparesWithTheStoredMarker) {
    GameTime::SetServerTime(kMar6Utc);
    // No marker is stored yet, which counts as another day. The call also writes today's day of
    // the month, so asking again gives false.
    EXPECT_TRUE(GameTime::IsOtherDay());
    EXPECT_EQ(engine::Prefs::GetInt(GameTime::kOtherDayKey), 6);
    EXPECT_FALSE(GameTime::IsOtherDay());
}

TEST_F(GameTimeTest, TimeStampsGoThroughUtcWhereTheZoneOffsetChangedSince1970) {
    // London kept UTC+1 all through 1970 and has summer time now; both must not leak into stamps.
    const std::int64_t winterNoonUtc = 1610712000000;  // 2021-01-15 12:00 UTC
    const std::int64_t summerNoonUtc = 1626350400000;  // 2021-07-15 12:00 UTC
    for (const char* tz : {"Europe/London", "America/New_York", "Asia/Shanghai"}) {
        foundationtest::ScopedZone zone(tz, winterNoonUtc);
        for (std::int64_t utc : {winterNoonUtc, summerNoonUtc}) {
            // The text holds seconds while GetTimeStamp returns milliseconds, hence the division
            // here and the full value below.
            const DateTime local = GameTime::StampToDateTime(std::to_string(utc / 1000));
            EXPECT_EQ(local.Kind(), DateTimeKind::Local);
            EXPECT_EQ(GameTime::GetTimeStamp(local), utc) << tz;
            EXPECT_EQ(GameTime::GetTimeStamp(DateTime::FromUnixMs(utc)), utc) << tz;
        }
    }
    foundationtest::ScopedZone london("Europe/London", summerNoonUtc);
    const DateTime summer = GameTime::StampToDateTime(std::to_string(summerNoonUtc / 1000));
    // 12:00 UTC is 13:00 in London's summer time.
    EXPECT_EQ(summer.Hour(), 13);
    // Texts are read as local time under the offset of their own date: noon in January is 12:00
    // UTC, and 13:00 in July is 12:00 UTC too. The seconds may be left out.
    EXPECT_EQ(GameTime::StrToTimeStamp("2021-01-15 12:00:00"), winterNoonUtc);
    EXPECT_EQ(GameTime::StrToTimeStamp("2021-07-15 13:00"), summerNoonUtc);
}

TEST_F(GameTimeTest, DateTextsThatDoNotReadGiveTheZeroDate) {
    engine::LogCapture log;
    // Empty text gives the zero date without a log entry, while unreadable text is logged together
    // with the text itself.
    EXPECT_TRUE(GameTime::StrToDate("").IsZero());
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_TRUE(GameTime::StrToDate("someday").IsZero());
    EXPECT_TRUE(log.Contains(std::string(GameTime::kBadDateLog) + "someday"));
    // A day that does not exist is refused, not carried over into March.
    EXPECT_TRUE(GameTime::StrToDate("2021-02-30").IsZero());
    const DateTime date = GameTime::StrToDate(" 2021/03/06 07:08:09 ");
    EXPECT_EQ(date.Format("yyyy-MM-dd HH:mm:ss"), "2021-03-06 07:08:09");
}

TEST_F(GameTimeTest, WeekAndMonthHelpers) {
    const DateTime saturday = DateTime::FromFields(2021, 3, 6, 15, 30, 0, 0, DateTimeKind::Local);
    const DateTime sunday = saturday.AddDays(1);
    // 6 March 2021 is a Saturday, so it closes the Sunday-first week that began on 28 February.
    // The time of day is cut to midnight.
    EXPECT_EQ(GameTime::GetWeekFirstDaySun(saturday).Format("yyyy-MM-dd HH:mm"), "2021-02-28 00:00");
    EXPECT_EQ(GameTime::GetWeekLastDaySat(saturday).Format("yyyy-MM-dd HH:mm"), "2021-03-06 00:00");
    EXPECT_EQ(GameTime::GetWeekFirstDayMon(saturday), "2021-03-01");
    EXPECT_EQ(GameTime::GetWeekLastDaySun(saturday), "2021-03-07");
    // In a Monday-first week Sunday is the last day, so 7 March still belongs to the week of 1
    // March.
    EXPECT_EQ(GameTime::GetWeekFirstDayMon(sunday), "2021-03-01");
    EXPECT_EQ(GameTime::GetWeekLastDaySun(sunday), "2021-03-07");
    const DateTime february = DateTime::FromFields(2024, 2, 10, 13, 0);
    // 2024 is a leap year, so February ends on the 29th.
    EXPECT_EQ(GameTime::GetCurrentMonthLastDay(february).Format("yyyy-MM-dd HH:mm"), "2024-02-29 00:00");
}

}  // namespace
