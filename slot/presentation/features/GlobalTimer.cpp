/*
 * Counts down between two wall-clock moments instead of summing frame time, so time spent closed
 * counts as well. One constructor computes and stores the moments, the other reads them back; from
 * then on Update works from the copies in memory and writes back just the last tick. A tick
 * refreshes the passed and remaining figures through Recount before the split figures go out to
 * handlers. At the end the keys are removed first and TimePassedEvent comes last.
 */
#include "slot/presentation/features/GlobalTimer.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "foundation/text/NumberFormatter.h"
#include "foundation/time/CultureFormatProvider.h"

namespace {

// Writing and reading share this pattern, so a text made by ToStoredText fits the exact parse in
// TryParse.
std::string StoredPattern() {
    const CultureFormatProvider provider;
    const DateTimeFormatInfo* info = provider.GetFormat(CultureFormatProvider::FormatType::DateTime);
    return info->shortDatePattern + std::string(GlobalTimer::kDateTimeSeparator) + info->longTimePattern;
}

double SecondsBetween(const DateTime& later, const DateTime& earlier) {
    return static_cast<double>(later.WallDifferenceMs(earlier)) / 1000.0;
}

struct Components {
    int days = 0, hours = 0, minutes = 0;
    float seconds = 0.f;
};

// A span's components as the platform's time span gives them (truncated towards zero); the seconds
// figure rounds up at 500 ms, so it can read 60.
Components Split(std::int64_t ms) {
    // 93,784,600 ms gives 1 day, 2 hours, 3 minutes and 5 seconds, the last 600 ms rounding 4 up
    // to 5. A negative span gives zero or negative components.
    Components c;
    c.days = static_cast<int>(ms / DateTime::kMsPerDay);
    c.hours = static_cast<int>((ms / DateTime::kMsPerHour) % 24);
    c.minutes = static_cast<int>((ms / DateTime::kMsPerMinute) % 60);
    const std::int64_t wholeSeconds = (ms / DateTime::kMsPerSecond) % 60;
    const std::int64_t millis = ms % DateTime::kMsPerSecond;
    c.seconds = static_cast<float>(wholeSeconds + (millis >= 500 ? 1 : 0));
    return c;
}

}  // namespace

std::string GlobalTimer::Key(std::string_view name, std::string_view suffix) {
    return std::string(name) + std::string(suffix);
}

std::string GlobalTimer::ToStoredText(const DateTime& moment) { return moment.Format(StoredPattern()); }

std::optional<DateTime> GlobalTimer::TryParse(std::string_view text) {
    if (auto exact = DateTime::ParseExact(text, StoredPattern(), DateTimeKind::Local)) return exact;
    return DateTime::Parse(text, DateTimeKind::Local);
}

DateTime GlobalTimer::DTFromSring(std::string_view dtString) {
    if (dtString.empty()) return DateTime::Now();
    if (auto parsed = TryParse(dtString)) return *parsed;
    engine::Log::Info(std::string(kFormatErrorLog) + std::string(dtString));
    return DateTime::Now();
}

std::optional<DateTime> GlobalTimer::Stored(std::string_view key) {
    if (!engine::Prefs::HasKey(key)) return std::nullopt;
    return TryParse(engine::Prefs::GetString(key));
}

// More than a query: a complete but unreadable set is deleted here. An incomplete set is reported
// absent and stays until a new countdown of that name clears it.
bool GlobalTimer::Exist(std::string_view timerName) {
    const std::string start = Key(timerName, kStartSuffix);
    const std::string end = Key(timerName, kEndSuffix);
    const std::string lastTick = Key(timerName, kLastTickSuffix);
    if (!engine::Prefs::HasKey(start) || !engine::Prefs::HasKey(end) || !engine::Prefs::HasKey(lastTick)) {
        return false;
    }
    if (Stored(start) && Stored(end) && Stored(lastTick)) return true;
    engine::Log::Warning(std::string(kDamagedLog) + std::string(timerName));
    RemoveTimerPrefs(timerName);
    return false;
}

DateTime GlobalTimer::GetStartTick(std::string_view timerName) {
    return Exist(timerName) ? *Stored(Key(timerName, kStartSuffix)) : DateTime();
}

DateTime GlobalTimer::GetEndTick(std::string_view timerName) {
    return Exist(timerName) ? *Stored(Key(timerName, kEndSuffix)) : DateTime();
}

DateTime GlobalTimer::GetLastTick(std::string_view timerName) {
    return Exist(timerName) ? *Stored(Key(timerName, kLastTickSuffix)) : DateTime();
}

void GlobalTimer::RemoveTimerPrefs(std::string_view timerName) {
    for (std::string_view suffix : {kStartSuffix, kEndSuffix, kLastTickSuffix}) {
        const std::string key = Key(timerName, suffix);
        if (engine::Prefs::HasKey(key)) engine::Prefs::DeleteKey(key);
    }
}

GlobalTimer::GlobalTimer(std::string name, float days, float hours, float minutes, float seconds)
    : name_(std::move(name)),
      lastTickTime_(DateTime::Now()),
      startKey_(Key(name_, kStartSuffix)),
      endKey_(Key(name_, kEndSuffix)),
      lastTickKey_(Key(name_, kLastTickSuffix)) {
    RemoveTimerPrefs(name_);
    isTimePassed_ = false;
    // Upper bounds are inclusive: 24 hours give 86,400 seconds, and 30 hours are cut to the same.
    // All zeros put the end on the start, so the first Update ends the countdown.
    days = std::max(days, 0.f);
    hours = std::clamp(hours, 0.f, 24.f);
    minutes = std::clamp(minutes, 0.f, 60.f);
    seconds = std::clamp(seconds, 0.f, 60.f);
    const double duration = static_cast<double>(days) * 24.0 * 3600.0 + static_cast<double>(hours) * 3600.0 +
                            static_cast<double>(minutes) * 60.0 + static_cast<double>(seconds);
    startTime_ = DateTime::Now();
    lastTickTime_ = startTime_;
    endTime_ = startTime_.AddMilliseconds(std::llround(duration * 1000.0));
    // The texts hold whole seconds while endTime_ keeps milliseconds, so a resumed countdown can
    // end a fraction of a second apart from this one.
    engine::Prefs::SetString(startKey_, ToStoredText(startTime_));
    engine::Prefs::SetString(endKey_, ToStoredText(endTime_));
    engine::Prefs::SetString(lastTickKey_, ToStoredText(lastTickTime_));
    running_ = true;
    engine::Log::Info(std::string(kNewTimerLog) + name_ + std::string(kDurationLog) +
                      NumberFormatter::Format(duration) + std::string(kStartLog) + ToStoredText(startTime_) +
                      std::string(kEndLog) + ToStoredText(endTime_));
}

GlobalTimer::GlobalTimer(std::string name)
    : name_(std::move(name)),
      lastTickTime_(DateTime::Now()),
      startKey_(Key(name_, kStartSuffix)),
      endKey_(Key(name_, kEndSuffix)),
      lastTickKey_(Key(name_, kLastTickSuffix)) {
    if (!Exist(name_)) return;
    // Starts from now, not from the stored tick, so the first tick comes a second after resuming.
    // The time away still counts, because the remainder is measured against endTime_.
    lastTickTime_ = DateTime::Now();
    startTime_ = *Stored(startKey_);
    endTime_ = *Stored(endKey_);
    running_ = true;
    engine::Log::Info(std::string(kResumeLog) + name_ + std::string(kEndLog) + ToStoredText(endTime_));
}

void GlobalTimer::Recount() {
    // Once the countdown has ended the end itself is the reference, so a 3-hour timer noticed late
    // still shows 3 hours passed and nothing left.
    const DateTime& reference = isTimePassed_ ? endTime_ : lastTickTime_;
    const Components passed = Split(reference.WallDifferenceMs(startTime_));
    passedDays_ = passed.days;
    passedHours_ = passed.hours;
    passedMinutes_ = passed.minutes;
    passedSeconds_ = passed.seconds;
    const Components rest = Split(endTime_.WallDifferenceMs(reference));
    // A tick can fall after the end, since Update ticks before it tests the end; 2 seconds late
    // would otherwise read -2.
    restDays_ = std::max(rest.days, 0);
    restHours_ = std::max(rest.hours, 0);
    restMinutes_ = std::max(rest.minutes, 0);
    restSeconds_ = std::max(rest.seconds, 0.f);
}

void GlobalTimer::Update() {
    if (isTimePassed_ || !running_) return;
    // A handler may destroy this timer, so this watch is a local, tested after each tick event
    // before a member is touched again.
    const std::weak_ptr<char> alive = alive_;
    currentTime_ = DateTime::Now();
    secondsSinceLastTick_ = SecondsBetween(currentTime_, lastTickTime_);
    if (secondsSinceLastTick_ >= 1.0) {
        lastTickTime_ = currentTime_;
        engine::Prefs::SetString(lastTickKey_, ToStoredText(lastTickTime_));
        Recount();
        const DateTime now = currentTime_;
        PassedSecondsEvent.Invoke(SecondsBetween(now, startTime_));
        if (alive.expired()) return;
        RestSecondsEvent.Invoke(SecondsBetween(endTime_, now));
        if (alive.expired()) return;
        PassedTimeTickEvent.Invoke(passedDays_, passedHours_, passedMinutes_, passedSeconds_);
        if (alive.expired()) return;
        RestTimeTickEvent.Invoke(restDays_, restHours_, restMinutes_, restSeconds_);
        // A handler that calls Update itself may have ended the countdown already; going on would
        // raise the end twice.
        if (alive.expired() || isTimePassed_) return;
    }
    if (currentTime_.WallDifferenceMs(endTime_) >= 0) {
        // The keys go before the event, because a handler may start a new countdown under the same
        // name and a later removal would delete its keys.
        RemoveTimerPrefs();
        isTimePassed_ = true;
        Recount();
        // Must stay the last statement, as the handler may have destroyed this timer.
        TimePassedEvent.Invoke(SecondsBetween(endTime_, startTime_), SecondsBetween(currentTime_, startTime_));
    }
}

// Figures from the last Recount: zero until the first tick, also on a resumed timer.
void GlobalTimer::PassedTime(int& days, int& hours, int& minutes, float& seconds) const {
    days = passedDays_;
    hours = passedHours_;
    minutes = passedMinutes_;
    seconds = passedSeconds_;
}

void GlobalTimer::RestTime(int& rest_days, int& rest_hours, int& rest_minutes, float& rest_seconds) const {
    rest_days = restDays_;
    rest_hours = restHours_;
    rest_minutes = restMinutes_;
    rest_seconds = restSeconds_;
}
