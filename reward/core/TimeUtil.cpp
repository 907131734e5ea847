/*
 * Bridges Unix time and the calendar type, and formats a countdown text. The static conversions
 * are built on Epoch() and compare wall clocks, so no zone offset enters them. TimeHandle works on
 * the device clock in milliseconds instead and passes through UTC or a zone offset. Its single
 * object is created on demand and dropped by the engine's reset hook.
 */
#include "reward/core/TimeUtil.h"

#include <cmath>
#include <memory>
#include <optional>

#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/TimeZoneDb.h"

DateTime TimeUtil::Epoch() { return DateTime::FromFields(1970, 1, 1); }

// The clamp comes before the addition, so AddSeconds gets a value inside the calendar:
// 253402300800, one second too far, becomes 253402300799.
DateTime TimeUtil::ToDateTime(std::int64_t seconds) {
    if (seconds < kMinSeconds || seconds > kMaxSeconds) {
        engine::Log::Warning(std::string(kClampedLog) + std::to_string(seconds));
        seconds = seconds < kMinSeconds ? kMinSeconds : kMaxSeconds;
    }
    return Epoch().AddSeconds(seconds);
}

std::int64_t TimeUtil::ToTimeStamp(const DateTime& dateTime) { return dateTime.WallDifferenceMs(Epoch()); }

// Counts whole days between two midnights, then adds 1 so that 1 January is day 1. For 1 February
// the difference is 31 days and the result 32.
int TimeUtil::DayOfYear(const DateTime& dateTime) {
    const DateTime newYear = DateTime::FromFields(dateTime.Year(), 1, 1, 0, 0, 0, 0, dateTime.Kind());
    return static_cast<int>(dateTime.Date().WallDifferenceMs(newYear) / DateTime::kMsPerDay) + 1;
}

// The object sits in a unique_ptr so that the hook can drop it and the next call builds a new one
// with a fresh startTime. A reference kept across an engine reset is dangling, so call Instance()
// again instead of storing it.
TimeHandle& TimeHandle::Instance() {
    static std::unique_ptr<TimeHandle> instance;
    static const bool resetHook = [] {
        // Tests: a new run takes the zone of its own clock.
        engine::Engine::AddResetHook([] { instance.reset(); });
        return true;
    }();
    (void)resetHook;
    if (!instance) instance.reset(new TimeHandle());
    return *instance;
}

TimeHandle::TimeHandle() : startTime(DateTime::FromUnixMs(0).ToLocalTime()) {}

double TimeHandle::GetTimestamp() const { return static_cast<double>(engine::Clock::Current().UtcNowMs()); }

double TimeHandle::GetTimeSince1970(const DateTime& dateTime) const { return static_cast<double>(dateTime.ToUnixMs()); }

DateTime TimeHandle::GetDateTimeByTimestamp(double timeStamp) const {
    // Through UTC: the zone's offset at that instant, not at the epoch.
    const double ms = std::isfinite(timeStamp) ? timeStamp : 0.0;
    // Bounding before llround keeps the value within what the integer and the calendar can hold.
    // NaN and the infinities have already become 0 and give the epoch, not an end of the calendar.
    const double bounded = std::fmin(std::fmax(ms, static_cast<double>(TimeUtil::kMinSeconds) * 1000.0),
                                     static_cast<double>(TimeUtil::kMaxSeconds) * 1000.0);
    return DateTime::FromUnixMs(static_cast<std::int64_t>(std::llround(bounded))).ToLocalTime();
}

double TimeHandle::GetTimeStampByZone(std::string_view zone) const {
    const engine::Clock& clock = engine::Clock::Current();
    const std::int64_t nowMs = clock.UtcNowMs();
    std::optional<int> offset = engine::TimeZoneDb::OffsetSeconds(zone, clock.UtcNowSeconds());
    if (!offset) {
        engine::Log::Warning(std::string(kUnknownZoneLog) + std::string(zone));
        offset = clock.LocalOffsetSeconds(clock.UtcNowSeconds());
    }
    // The sum is a shifted wall-clock value, not a Unix instant: a zone nine hours ahead adds
    // 32400 * 1000 = 32400000 ms. Converting it to local time again would apply a second offset.
    return static_cast<double>(nowMs + static_cast<std::int64_t>(*offset) * 1000);
}

std::string TimeHandle::ParseSecond(int second) const {
    std::string text(kLeadingText);
    // 599 is the last value with a one-digit minute: 599 / 60 is 9 and gives "09:59", while 600 /
    // 60 is 10 and needs no padding.
    if (second <= 599) text += kZeroText;
    text += std::to_string(second / 60);
    text += kSeparatorText;
    if (second % 60 <= 9) text += kZeroText;
    text += std::to_string(second % 60);
    return text;
}
