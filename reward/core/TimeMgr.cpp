/*
 * Gives the current time as the last synchronised server time plus the real time passed since
 * then, and decides from it whether the day differs from a stored first one. SyncTime has to run
 * before NowTime can give server time, and IsFirstDay depends on it too, as it compares against
 * NowTime and not against its argument.
 */
#include "reward/core/TimeMgr.h"

#include <charconv>
#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "engine/Engine.h"
#include "engine/Prefs.h"
#include "engine/Time.h"
#include "foundation/util/GameLog.h"
#include "reward/core/TimeUtil.h"

namespace {
std::optional<std::int64_t> ParseInt64(std::string_view text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be one number in range: "123" is read, while "123x", " 123" and an empty
    // text give nullopt.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}
}  // namespace

TimeMgr& TimeMgr::Instance() {
    static std::unique_ptr<TimeMgr> instance;
    static const bool resetHook = [] {
        engine::Engine::AddResetHook([] { instance.reset(); });
        return true;
    }();
    (void)resetHook;
    if (!instance) instance.reset(new TimeMgr());
    return *instance;
}

void TimeMgr::SyncTime(std::int64_t seconds) { SyncTime(TimeUtil::ToDateTime(seconds)); }

void TimeMgr::SyncTime(const DateTime& dt) {
    // The two fields form a pair: the date is only meaningful with the counter reading taken at
    // the same moment, so set both together.
    m_NetTime = dt;
    m_LastSyncTime = engine::Time::realtimeSinceStartup();
}

DateTime TimeMgr::NowTime() const {
    if (!isUseNetTime) return DateTime::Now();
    const double elapsed = engine::Time::realtimeSinceStartup() - m_LastSyncTime;
    // Rounded to whole milliseconds: synchronised at counter 10.0 and read at 12.5, the result is
    // m_NetTime plus 2500 ms.
    return m_NetTime.AddMilliseconds(static_cast<std::int64_t>(std::llround(elapsed * 1000.0)));
}

bool TimeMgr::IsFirstDay(std::int64_t seconds, int isLocalZone) {
    if (seconds <= 0) return false;
    const std::string stored = engine::Prefs::GetString(kFirstSeenTimeKey);
    if (!engine::Prefs::HasKey(kFirstSeenTimeKey)) {
        engine::Prefs::SetString(kFirstSeenTimeKey, std::to_string(seconds));
        return false;
    }
    const std::optional<std::int64_t> firstSeen = ParseInt64(stored);
    // Text that does not parse is replaced, so the next call has a valid day to compare with.
    if (!firstSeen) {
        engine::Log::Warning(std::string(kBadStoredLog) + std::to_string(seconds));
        engine::Prefs::SetString(kFirstSeenTimeKey, std::to_string(seconds));
        return false;
    }
    DateTime firstDay = TimeUtil::ToDateTime(*firstSeen);
    DateTime today = NowTime();
    // Both dates are converted or neither is, since a mixed pair would be split at different
    // midnights.
    if (isLocalZone == 1) {
        firstDay = firstDay.ToLocalTime();
        today = today.ToLocalTime();
    }
    GameLog::Log(kFirstDayLog, firstDay.Format(kLogDateFormat), today.Format(kLogDateFormat), isLocalZone);
    return TimeUtil::DayOfYear(today) != TimeUtil::DayOfYear(firstDay);
}
