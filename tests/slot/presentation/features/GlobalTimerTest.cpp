/*
 * Checks the timer that keeps its start, end and last tick as texts in the preference store, along
 * with the TimeSpanHolder lengths and the day and night tracker. A timer does nothing by itself:
 * tests move the clock, call Update and look at the events and the stored keys. Because the end is
 * a stored moment, a timer built from the name alone continues an earlier one, and changes of the
 * device clock shift the countdown. Tracker tests run by frames instead of direct Update calls.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "foundation/time/DateTime.h"
#include "slot/presentation/PresentationTestUtil.h"
#include "slot/presentation/features/DayNightTracker.h"
#include "slot/presentation/features/GlobalTimer.h"

namespace {

constexpr const char* kName = "dailySpin";

class GlobalTimerTest : public presentationtest::PresentationTest {
protected:
    // Builds the preference key the way the timer does, name followed by suffix, so tests can read
    // or damage a single stored value.
    std::string Key(std::string_view suffix) const { return std::string(kName) + std::string(suffix); }
    void AdvanceSeconds(double s) { clock->AdvanceSeconds(s); }
};

using Rest = std::tuple<int, int, int, float>;

TEST_F(GlobalTimerTest, NewTimerStoresItsMomentsAsInvariantTexts) {
    GlobalTimer timer(kName, 0.f, 1.f, 0.f, 0.f);
    EXPECT_TRUE(GlobalTimer::Exist(kName));
    // The stored form is month/day/year with a 24-hour time, so one hour after 13:05:09 reads
    // 14:05:09.
    EXPECT_EQ(engine::Prefs::GetString(Key(GlobalTimer::kStartSuffix)), "06/15/2024 13:05:09");
    EXPECT_EQ(engine::Prefs::GetString(Key(GlobalTimer::kEndSuffix)), "06/15/2024 14:05:09");
    EXPECT_EQ(engine::Prefs::GetString(Key(GlobalTimer::kLastTickSuffix)), "06/15/2024 13:05:09");
    EXPECT_EQ(GlobalTimer::GetEndTick(kName).WallDifferenceMs(GlobalTimer::GetStartTick(kName)), 3600 * 1000);
}

TEST_F(GlobalTimerTest, TicksAboutOnceASecondAndPassesAtTheEnd) {
    GlobalTimer timer(kName, 0.f, 0.f, 0.f, 3.f);
    std::vector<Rest> rests;
    std::vector<double> passedSeconds;
    std::vector<std::pair<double, double>> ends;
    timer.RestTimeTickEvent.Subscribe([&rests](int d, int h, int m, float s) { rests.emplace_back(d, h, m, s); });
    timer.PassedSecondsEvent.Subscribe([&passedSeconds](double s) { passedSeconds.push_back(s); });
    timer.TimePassedEvent.Subscribe([&ends](double duration, double passed) { ends.emplace_back(duration, passed); });

    timer.Update();
    EXPECT_TRUE(rests.empty());
    // 0.6 seconds are less than the one-second step, so this update stays silent; the next one, at
    // 1.2 seconds, ticks.
    AdvanceSeconds(0.6);
    timer.Update();
    EXPECT_TRUE(rests.empty());
    AdvanceSeconds(0.6);
    timer.Update();
    EXPECT_EQ(rests, (std::vector<Rest>{{0, 0, 0, 2.f}}));  // 1.8 s left, rounded up at 500 ms
    EXPECT_FALSE(timer.IsTimePassed());

    // Now 3.2 seconds have passed on a 3 second timer. The end event carries the set length and
    // the real time passed, 3.0 and 3.2.
    AdvanceSeconds(2.0);
    timer.Update();
    EXPECT_EQ(rests.back(), (Rest{0, 0, 0, 0.f}));  // never below zero
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_DOUBLE_EQ(ends[0].first, 3.0);
    EXPECT_DOUBLE_EQ(ends[0].second, 3.2);
    EXPECT_TRUE(timer.IsTimePassed());
    EXPECT_FALSE(GlobalTimer::Exist(kName));
    EXPECT_FALSE(engine::Prefs::HasKey(Key(GlobalTimer::kLastTickSuffix)));
    int d, h, m;
    float s;
    timer.RestTime(d, h, m, s);
    EXPECT_EQ((Rest{d, h, m, s}), (Rest{0, 0, 0, 0.f}));
    // Unlike the event, PassedTime stops at the length of the timer: 3 seconds, not 3.2.
    timer.PassedTime(d, h, m, s);
    EXPECT_EQ((Rest{d, h, m, s}), (Rest{0, 0, 0, 3.f}));

    // A timer that has passed ignores further updates, so the end is reported once and the tick
    // count stays at two, from 1.2 and 3.2 seconds.
    AdvanceSeconds(5.0);
    timer.Update();
    EXPECT_EQ(ends.size(), 1u);
    EXPECT_EQ(passedSeconds.size(), 2u);
}

// The end check does not depend on a tick: no second has gone by, yet the end is reported.
TEST_F(GlobalTimerTest, ZeroTimerPassesAtTheFirstUpdateWithoutATick) {
    GlobalTimer timer(kName, 0.f, 0.f, 0.f, 0.f);
    int ticks = 0;
    int ends = 0;
    timer.RestSecondsEvent.Subscribe([&ticks](double) { ++ticks; });
    timer.TimePassedEvent.Subscribe([&ends](double, double) { ++ends; });
    timer.Update();
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(ends, 1);
}

TEST_F(GlobalTimerTest, AmountsAreBoundedNotRejected) {
    struct Row {
        float days, hours, minutes, seconds;
        std::int64_t expectedSeconds;
    };
    // Each amount is bounded by itself before they are added: 30 hours become 24, negative amounts
    // become 0, and 90 minutes become 60. The last row is thus one day plus one hour.
    const std::vector<Row> rows = {
        {0.f, 30.f, 0.f, 0.f, 24 * 3600},
        {-1.f, 1.f, 0.f, 0.f, 3600},
        {1.f, 0.f, 90.f, -5.f, 24 * 3600 + 3600},
    };
    for (const Row& row : rows) {
        GlobalTimer timer(kName, row.days, row.hours, row.minutes, row.seconds);
        EXPECT_EQ(GlobalTimer::GetEndTick(kName).WallDifferenceMs(GlobalTimer::GetStartTick(kName)),
                  row.expectedSeconds * 1000);
    }
}

TEST_F(GlobalTimerTest, ExistNeedsAllThreeKeys) {
    for (std::string_view suffix : {GlobalTimer::kStartSuffix, GlobalTimer::kEndSuffix, GlobalTimer::kLastTickSuffix}) {
        // Each pass writes all three keys again, so just one is absent at a time. GetStartTick
        // must return zero even when the start text itself is still there.
        GlobalTimer timer(kName, 0.f, 1.f, 0.f, 0.f);
        engine::Prefs::DeleteKey(Key(suffix));
        EXPECT_FALSE(GlobalTimer::Exist(kName));
        EXPECT_TRUE(GlobalTimer::GetStartTick(kName).IsZero());
    }
}

TEST_F(GlobalTimerTest, ResumesAcrossARestartAndPassesAfterAMissedEnd) {
    { GlobalTimer timer(kName, 0.f, 1.f, 0.f, 0.f); }
    engine::Engine::Reset();  // a restart: only the preference store remains
    AdvanceSeconds(30 * 60);
    ASSERT_TRUE(GlobalTimer::Exist(kName));
    // Given only a name, the timer takes its moments from the store. After 30 minutes and 1 second
    // of the hour, 29:59 is left.
    GlobalTimer resumed(kName);
    std::vector<Rest> rests;
    resumed.RestTimeTickEvent.Subscribe([&rests](int d, int h, int m, float s) { rests.emplace_back(d, h, m, s); });
    AdvanceSeconds(1.0);
    resumed.Update();
    EXPECT_EQ(rests, (std::vector<Rest>{{0, 0, 29, 59.f}}));

    AdvanceSeconds(2 * 3600);
    // The stored end is already past at construction, and it is reported by the first Update,
    // which leaves the owner time to subscribe.
    GlobalTimer late(kName);
    int ends = 0;
    late.TimePassedEvent.Subscribe([&ends](double, double) { ++ends; });
    late.Update();
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(GlobalTimer::Exist(kName));
}

TEST_F(GlobalTimerTest, DeviceClockChangesMoveTheCountdown) {
    GlobalTimer timer(kName, 0.f, 2.f, 0.f, 0.f);
    std::vector<double> rest;
    int ends = 0;
    timer.RestSecondsEvent.Subscribe([&rest](double s) { rest.push_back(s); });
    timer.TimePassedEvent.Subscribe([&ends](double, double) { ++ends; });
    AdvanceSeconds(-3600);  // the clock moved back an hour: the end is three hours away now
    timer.Update();
    // The clock is now one hour after the start, so one of the two hours is left. The update made
    // while the clock was behind the start gave no tick, which is why this is the only value.
    AdvanceSeconds(2 * 3600);
    timer.Update();
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(rest, (std::vector<double>{3600.0}));

    AdvanceSeconds(2 * 3600);  // forward past the end: it ends at once
    timer.Update();
    EXPECT_EQ(ends, 1);
}

TEST_F(GlobalTimerTest, DamagedStoredDateReadsAsNoTimer) {
    { GlobalTimer timer(kName, 0.f, 1.f, 0.f, 0.f); }
    engine::Prefs::SetString(Key(GlobalTimer::kEndSuffix), "not a date");
    engine::LogCapture log;
    // Exist does more than ask: on an unreadable date it logs and deletes the timer's keys, so the
    // name is free again.
    EXPECT_FALSE(GlobalTimer::Exist(kName));
    EXPECT_TRUE(log.Contains(GlobalTimer::kDamagedLog));
    EXPECT_FALSE(engine::Prefs::HasKey(Key(GlobalTimer::kStartSuffix)));

    // Resuming anyway gives a timer that does nothing: it never reports an end.
    GlobalTimer resumed(kName);
    int events = 0;
    resumed.TimePassedEvent.Subscribe([&events](double, double) { ++events; });
    resumed.RestSecondsEvent.Subscribe([&events](double) { ++events; });
    AdvanceSeconds(5.0);
    resumed.Update();
    EXPECT_EQ(events, 0);
    EXPECT_FALSE(resumed.IsTimePassed());
}

TEST_F(GlobalTimerTest, OwnerMayReplaceTheTimerInsideItsEndEvent) {
    auto timer = std::make_unique<GlobalTimer>(kName, 0.f, 0.f, 0.f, 1.f);
    int ends = 0;
    std::function<void(double, double)> onEnd;
    // The handler is declared first and assigned afterwards because it subscribes itself to each
    // new timer.
    onEnd = [&](double, double) {
        ++ends;
        // The old timer is destroyed while its Update is still on the call stack, so Update must
        // not touch its members after raising the event. The old keys must be gone before the
        // event as well, or removing them later would erase those of the new period, which has the
        // same name.
        timer = std::make_unique<GlobalTimer>(kName, 0.f, 0.f, 0.f, 1.f);  // drops the running one
        timer->TimePassedEvent.Subscribe(onEnd);
    };
    timer->TimePassedEvent.Subscribe(onEnd);
    AdvanceSeconds(1.0);
    timer->Update();
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(GlobalTimer::Exist(kName));  // the new period
    AdvanceSeconds(1.0);
    timer->Update();
    EXPECT_EQ(ends, 2);
}

TEST_F(GlobalTimerTest, DateTextsReadBackOrFallBackToNow) {
    const DateTime now = DateTime::Now();
    EXPECT_EQ(GlobalTimer::DTFromSring(""), now);
    // The month comes first: 01/02/2023 is the second of January.
    EXPECT_EQ(GlobalTimer::DTFromSring("01/02/2023 04:05:06"),
              DateTime::FromFields(2023, 1, 2, 4, 5, 6, 0, DateTimeKind::Local));
    engine::LogCapture log;
    // Unreadable text gives the current time like empty text does, but it is also logged.
    EXPECT_EQ(GlobalTimer::DTFromSring("garbage"), now);
    EXPECT_TRUE(log.Contains(GlobalTimer::kFormatErrorLog));
}

TEST(TimeSpanHolderTest, DefaultsToThreeHours) {
    TimeSpanHolder holder;
    EXPECT_EQ(holder.GetTimeSpan(), std::chrono::hours(3));
    holder = TimeSpanHolder{1, 2, 3, 4};
    // The fields are days, hours, minutes and seconds, and the span is their plain sum.
    EXPECT_EQ(holder.GetTimeSpan(), std::chrono::seconds(86400 + 7200 + 180 + 4));
}

class DayNightTrackerTest : public presentationtest::PresentationTest {};

TEST_F(DayNightTrackerTest, NightUntilFiveThenDay) {
    constexpr std::int64_t k0459Utc = 1718427540000;  // 2024-06-15 04:59:00
    // Set before the tracker exists, so that its first reading is already a night hour.
    clock->SetUtcMs(k0459Utc);
    auto* tracker = Make("Tracker")->AddComponent<DayNightTracker>();
    std::vector<std::string> events;
    tracker->DayEvent.AddListener([&events] { events.push_back("day"); });
    tracker->NightEvent.AddListener([&events] { events.push_back("night"); });
    Frames(1);
    // At start, and once more at the first check because the period starts as day.
    EXPECT_EQ(events, (std::vector<std::string>{"night", "night"}));
    // This makes it 05:00, the first minute of day, but the tracker notices only at its next
    // check.
    clock->SetUtcMs(k0459Utc + 60 * 1000);
    Frames(30);
    EXPECT_EQ(events.size(), 2u);  // the next check is a second away
    // 70 frames in all since the change carry the tracker past its one-second pause between
    // checks.
    Frames(40);
    EXPECT_EQ(events, (std::vector<std::string>{"night", "night", "day"}));
    EXPECT_EQ(tracker->CheckedAt().Hour(), 5);
}

}  // namespace
