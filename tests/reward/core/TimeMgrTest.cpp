/*
 * These tests cover a server clock, a day comparison against a stored time, and conversions
 * between Unix time, device time and zones. SyncTime gives the clock a starting point, and NowTime
 * adds the real time the engine has run since then. The tests move that time with engine ticks,
 * while the fake device clock and its offset are set separately, so each source can be shown to
 * matter or not. The day comparison keeps its first time in the preferences, so the order of calls
 * within a test matters.
 */
#include "reward/core/TimeMgr.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>

#include <unistd.h>

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Time.h"
#include "engine/TimeZoneDb.h"
#include "engine/TimeZoneFile.h"
#include "foundation/FoundationTestUtil.h"
#include "reward/core/TimeUtil.h"

namespace {

using TimeMgrTest = foundationtest::FoundationTest;

// Milliseconds are part of the text, so a small rounding error in the clock shows up in the
// comparison.
std::string Text(const DateTime& dt) { return dt.Format("yyyy-MM-dd HH:mm:ss.fff"); }

// Unix seconds of a UTC wall time.
std::int64_t Seconds(int year, int month, int day, int hour, int minute) {
    // ToUnixMs gives milliseconds, and the division yields the whole seconds that SyncTime and
    // IsFirstDay take.
    return DateTime::FromFields(year, month, day, hour, minute, 0, 0, DateTimeKind::Utc).ToUnixMs() / 1000;
}

TEST_F(TimeMgrTest, TheServerClockRunsOnRealTimeWhateverTheDeviceClockOrTimeScaleDo) {
    TimeMgr& clockOfServer = TimeMgr::Instance();
    // The explicit 64-bit type picks the overload for Unix seconds; the other one takes a
    // DateTime.
    clockOfServer.SyncTime(std::int64_t{1700000000});
    EXPECT_EQ(Text(clockOfServer.NowTime()), "2023-11-14 22:13:20.000");
    EXPECT_EQ(clockOfServer.NowTime().Kind(), DateTimeKind::Unspecified);
    Frames(1800);  // 30 s
    EXPECT_EQ(Text(clockOfServer.NowTime()), "2023-11-14 22:13:50.000");
    // The device clock jumps and game time stops, yet 60 frames still add exactly one second:
    // 22:13:50 becomes 22:13:51.
    clock->SetUtcMs(foundationtest::kMar6Utc + 86400000LL * 400);  // the player moves the device clock
    engine::Time::SetTimeScale(0.f);
    Frames(60);
    engine::Time::SetTimeScale(1.f);
    EXPECT_EQ(Text(clockOfServer.NowTime()), "2023-11-14 22:13:51.000");

    // A second synchronisation replaces the first entirely.
    clockOfServer.SyncTime(DateTime::FromFields(2024, 2, 29, 12));
    EXPECT_EQ(Text(clockOfServer.NowTime()), "2024-02-29 12:00:00.000");

    // Without the net time the device's local time is the clock.
    clock->SetOffsetSeconds(7200);
    // The two-hour offset set just before makes local time differ from UTC, so the comparison
    // shows that local time is used.
    clockOfServer.isUseNetTime = false;
    EXPECT_EQ(clockOfServer.NowTime(), DateTime::Now());
}

TEST_F(TimeMgrTest, TheOffsetSinceTheSyncKeepsItsMillisecondsAfterDaysOfUptime) {
    engine::Engine::Tick(3000000.f);  // about 35 days since start-up
    TimeMgr::Instance().SyncTime(std::int64_t{1700000000});
    // A float near 3,000,000 has steps of 0.25, so 3,000,000 + 0.1 rounds back to 3,000,000. The
    // clock must keep its uptime in a wider type.
    engine::Engine::Tick(0.1f);
    // In single precision the 0.1 s would vanish next to 3,000,000 s.
    EXPECT_EQ(Text(TimeMgr::Instance().NowTime()), "2023-11-14 22:13:20.100");
}

TEST_F(TimeMgrTest, BeforeAnySyncTheClockStartsAtTheYearOne) {
    Frames(60);
    // The starting point is the default DateTime, and the 60 frames add one second to it.
    EXPECT_EQ(Text(TimeMgr::Instance().NowTime()), "0001-01-01 00:00:01.000");
}

TEST_F(TimeMgrTest, TheFirstDayTestComparesDaysOfTheYearOfTheStoredTimeAndTheServerNow) {
    TimeMgr& mgr = TimeMgr::Instance();
    // Nothing counts and nothing is stored for a time of 0 or less.
    EXPECT_FALSE(mgr.IsFirstDay(0, 0));
    // A time of 0 or less is refused whatever the zone flag says.
    EXPECT_FALSE(mgr.IsFirstDay(-5, 1));
    EXPECT_FALSE(engine::Prefs::HasKey(TimeMgr::kFirstSeenTimeKey));

    const std::int64_t firstSeen = Seconds(2023, 12, 31, 23, 30);
    mgr.SyncTime(firstSeen);
    // The result is true only when the day of the year differs from the stored one, so the call
    // that stores the time returns false.
    EXPECT_FALSE(mgr.IsFirstDay(firstSeen, 0));  // the first call stores it
    EXPECT_EQ(engine::Prefs::GetString(TimeMgr::kFirstSeenTimeKey), std::to_string(firstSeen));

    struct Case {
        const char* name;
        std::int64_t now;
        int offsetSeconds;
        int isLocalZone;
        bool firstDay;
    };
    // All cases compare with the stored 31 December 2023, day 365. On 1 January the day is 1,
    // which differs, unless a local offset moves the stored time into 1 January as well.
    const Case cases[] = {
        {"same day", Seconds(2023, 12, 31, 23, 50), 0, 0, false},
        {"next UTC day", Seconds(2024, 1, 1, 10, 0), 0, 0, true},
        // 23:30 UTC is already 1 January at UTC+2, as is 10:00 UTC.
        {"same local day", Seconds(2024, 1, 1, 10, 0), 7200, 1, false},
        {"zone ignored without the flag", Seconds(2024, 1, 1, 10, 0), 7200, 0, true},
        {"flag other than 1", Seconds(2024, 1, 1, 10, 0), 7200, 2, true},
        // Only the day of the year counts: 30 December 2024 is day 365, as 31 December 2023 was.
        {"a year later", Seconds(2024, 12, 30, 12, 0), 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clock->SetOffsetSeconds(c.offsetSeconds);
        // The clock and the argument get the same time, so the case describes one moment whichever
        // of them is read.
        mgr.SyncTime(c.now);
        EXPECT_EQ(mgr.IsFirstDay(c.now, c.isLocalZone), c.firstDay);
    }
    // The stored time never changes once written.
    EXPECT_EQ(engine::Prefs::GetString(TimeMgr::kFirstSeenTimeKey), std::to_string(firstSeen));
}

TEST_F(TimeMgrTest, AStoredFirstSeenTimeThatIsNotANumberIsReplacedWithALogLineInsteadOfThrowing) {
    // The values are empty, without digits, with text after the digits, and with more digits than
    // a 64-bit integer can hold.
    for (const char* stored : {"", "abc", "12x", "99999999999999999999999"}) {
        SCOPED_TRACE(stored);
        engine::Prefs::SetString(TimeMgr::kFirstSeenTimeKey, stored);
        engine::LogCapture log;
        // The bad value is replaced by the time passed in, so this call acts like a first one and
        // returns false.
        EXPECT_FALSE(TimeMgr::Instance().IsFirstDay(1700000000, 0));
        EXPECT_TRUE(log.Contains(TimeMgr::kBadStoredLog, engine::LogLevel::Warning));
        EXPECT_EQ(engine::Prefs::GetString(TimeMgr::kFirstSeenTimeKey), "1700000000");
    }
}

TEST_F(TimeMgrTest, UnixTimeConversionsHaveNoZoneAndStayInsideTheCalendar) {
    EXPECT_EQ(Text(TimeUtil::ToDateTime(0)), "1970-01-01 00:00:00.000");
    EXPECT_EQ(TimeUtil::ToDateTime(0).Kind(), DateTimeKind::Unspecified);
    // The result is in milliseconds: 1 s and 500 ms after the epoch give 1500.
    EXPECT_EQ(TimeUtil::ToTimeStamp(DateTime::FromFields(1970, 1, 1, 0, 0, 1, 500)), 1500);
    // Times before the epoch are negative, so one second earlier gives -1000.
    EXPECT_EQ(TimeUtil::ToTimeStamp(DateTime::FromFields(1969, 12, 31, 23, 59, 59)), -1000);
    EXPECT_EQ(TimeUtil::DayOfYear(DateTime::FromFields(2024, 12, 31)), 366);
    EXPECT_EQ(TimeUtil::DayOfYear(DateTime::FromFields(2023, 1, 1, 23, 59)), 1);
    // A server time stamp far outside the calendar is clamped, never overflowed.
    engine::LogCapture log;
    // Turning this many seconds into a finer unit would overflow 64 bits, so the limit has to
    // apply before any such multiplication.
    EXPECT_EQ(Text(TimeUtil::ToDateTime(std::numeric_limits<std::int64_t>::max())), "9999-12-31 23:59:59.000");
    EXPECT_EQ(Text(TimeUtil::ToDateTime(std::numeric_limits<std::int64_t>::min())), "0001-01-01 00:00:00.000");
    EXPECT_TRUE(log.Contains(TimeUtil::kClampedLog, engine::LogLevel::Warning));
}

TEST_F(TimeMgrTest, TimeHandleGivesDeviceTimeStampsThroughUtcAndCountdownTexts) {
    // The device is five hours behind UTC, so a mix-up of local time and UTC shows as a difference
    // of 18,000 s.
    clock->SetOffsetSeconds(-18000);
    TimeHandle& handle = TimeHandle::Instance();
    // The time stamp counts UTC milliseconds, so the device offset does not change it.
    EXPECT_EQ(handle.GetTimestamp(), static_cast<double>(foundationtest::kMar6Utc));
    // This is the Unix epoch on the device's wall clock, five hours before midnight UTC.
    EXPECT_EQ(Text(handle.startTime), "1969-12-31 19:00:00.000");
    const DateTime local = handle.GetDateTimeByTimestamp(static_cast<double>(foundationtest::kMar6Utc));
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    EXPECT_EQ(Text(local), "2021-03-05 19:00:00.000");
    // The local time goes back through UTC, so the round trip returns the same milliseconds.
    EXPECT_EQ(handle.GetTimeSince1970(local), static_cast<double>(foundationtest::kMar6Utc));

    EXPECT_EQ(handle.ParseSecond(65), "01:05");
    EXPECT_EQ(handle.ParseSecond(600), "10:00");
    EXPECT_EQ(handle.ParseSecond(599), "09:59");
    // Minutes are not carried into hours: 6000 s are 100 minutes and 0 seconds.
    EXPECT_EQ(handle.ParseSecond(6000), "100:00");
}

TEST_F(TimeMgrTest, TheTimeStampOfAZoneIsTheNowOnItsWallClockAndAnUnknownZoneIsTheDevicesOwn) {
    // The process id in the name keeps test runs that go on at the same time from sharing a
    // directory.
    const auto root = std::filesystem::temp_directory_path() / ("zones-handle-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "Asia");
    // The zone has one fixed offset of 32,400 s, nine hours ahead of UTC.
    std::ofstream(root / "Asia" / "Tokyo", std::ios::binary) << enginetest::ZoneFile::Make('2', {}, {32400});
    engine::TimeZoneDb::SetRoot(root);
    clock->SetOffsetSeconds(-18000);
    const double now = static_cast<double>(foundationtest::kMar6Utc);
    // The zone's offset is added in milliseconds, 32,400 × 1000, so the result is a wall clock
    // value and not a UTC time stamp.
    EXPECT_EQ(TimeHandle::Instance().GetTimeStampByZone("Asia/Tokyo"), now + 32400000.0);
    for (const char* unknown : {"Mars/Olympus", "../Asia/Tokyo", ""}) {
        engine::LogCapture log;
        // Each of these names falls back to the device offset, -18,000 s or -18,000,000 ms, and
        // logs a warning.
        EXPECT_EQ(TimeHandle::Instance().GetTimeStampByZone(unknown), now - 18000000.0) << unknown;
        EXPECT_TRUE(log.Contains(TimeHandle::kUnknownZoneLog, engine::LogLevel::Warning));
    }
    // The database lets go of the directory before it is deleted, so no later lookup goes to a
    // path that no longer exists.
    engine::TimeZoneDb::SetRoot({});
    std::filesystem::remove_all(root);
}

}  // namespace
