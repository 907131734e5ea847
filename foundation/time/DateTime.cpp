#include "foundation/time/DateTime.h"

#include <chrono>
#include <cstdio>

#include "engine/Clock.h"

namespace {
using namespace std::chrono;

constexpr std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}
constexpr std::int64_t FloorMod(std::int64_t a, std::int64_t b) { return a - FloorDiv(a, b) * b; }

year_month_day CivilOf(std::int64_t wallMs) {
    return year_month_day{sys_days{days{FloorDiv(wallMs, DateTime::kMsPerDay)}}};
}
std::int64_t MsOfDay(std::int64_t wallMs) { return FloorMod(wallMs, DateTime::kMsPerDay); }

bool ReadDigits(std::string_view text, std::size_t& at, std::size_t count, int& out) {
    if (at + count > text.size()) return false;
    int value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const char c = text[at + i];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    at += count;
    out = value;
    return true;
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
}  // namespace

DateTime::DateTime() : DateTime(FromFields(1, 1, 1)) {}

DateTime DateTime::FromFields(int year, int month, int day, int hour, int minute, int second, int millisecond,
                              DateTimeKind kind) {
    // Carry months into years, then days and times as plain offsets.
    const std::int64_t monthIndex = static_cast<std::int64_t>(year) * 12 + (month - 1);
    const int y = static_cast<int>(FloorDiv(monthIndex, 12));
    const unsigned m = static_cast<unsigned>(FloorMod(monthIndex, 12) + 1);
    const sys_days first = sys_days{std::chrono::year{y} / std::chrono::month{m} / std::chrono::day{1}};
    const std::int64_t dayCount = first.time_since_epoch().count() + (day - 1);
    const std::int64_t wall = dayCount * kMsPerDay + hour * kMsPerHour + minute * kMsPerMinute +
                              static_cast<std::int64_t>(second) * kMsPerSecond + millisecond;
    return DateTime(wall, kind);
}

DateTime DateTime::FromUnixMs(std::int64_t utcMs) { return DateTime(utcMs, DateTimeKind::Utc); }
DateTime DateTime::UtcNow() { return FromUnixMs(engine::Clock::Current().UtcNowMs()); }
DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

bool DateTime::IsZero() const { return wallMs_ == DateTime().wallMs_; }

std::int64_t DateTime::OffsetMsAt(std::int64_t utcMs) {
    return static_cast<std::int64_t>(engine::Clock::Current().LocalOffsetSeconds(FloorDiv(utcMs, kMsPerSecond))) *
           kMsPerSecond;
}

DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateTimeKind::Utc) return *this;
    // The offset belongs to the UTC instant, which we do not know yet: guess with the offset at the
    // wall time read as UTC, then correct once (enough for any real zone change).
    std::int64_t utc = wallMs_ - OffsetMsAt(wallMs_);
    utc = wallMs_ - OffsetMsAt(utc);
    return DateTime(utc, DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (kind_ == DateTimeKind::Local) return *this;
    return DateTime(wallMs_ + OffsetMsAt(wallMs_), DateTimeKind::Local);
}

int DateTime::Year() const { return static_cast<int>(CivilOf(wallMs_).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CivilOf(wallMs_).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CivilOf(wallMs_).day())); }
int DateTime::Hour() const { return static_cast<int>(MsOfDay(wallMs_) / kMsPerHour); }
int DateTime::Minute() const { return static_cast<int>(MsOfDay(wallMs_) % kMsPerHour / kMsPerMinute); }
int DateTime::Second() const { return static_cast<int>(MsOfDay(wallMs_) % kMsPerMinute / kMsPerSecond); }
int DateTime::Millisecond() const { return static_cast<int>(MsOfDay(wallMs_) % kMsPerSecond); }

int DateTime::DayOfWeek() const {
    return static_cast<int>(weekday{sys_days{days{FloorDiv(wallMs_, kMsPerDay)}}}.c_encoding());
}

int DateTime::DaysInMonth() const {
    const year_month_day ymd = CivilOf(wallMs_);
    return static_cast<int>(static_cast<unsigned>(year_month_day_last{ymd.year(), month_day_last{ymd.month()}}.day()));
}

DateTime DateTime::Date() const { return DateTime(wallMs_ - MsOfDay(wallMs_), kind_); }

DateTime DateTime::AddMilliseconds(std::int64_t ms) const { return DateTime(wallMs_ + ms, kind_); }

std::string DateTime::Format(std::string_view pattern) const {
    std::string out;
    char buffer[16];
    for (std::size_t i = 0; i < pattern.size();) {
        const std::string_view rest = pattern.substr(i);
        if (rest.starts_with("yyyy")) {
            std::snprintf(buffer, sizeof buffer, "%04d", Year());
            i += 4;
        } else if (rest.starts_with("fff")) {
            std::snprintf(buffer, sizeof buffer, "%03d", Millisecond());
            i += 3;
        } else if (rest.starts_with("MM") || rest.starts_with("dd") || rest.starts_with("HH") ||
                   rest.starts_with("mm") || rest.starts_with("ss")) {
            const char c = rest[0];
            const int value = c == 'M'   ? Month()
                              : c == 'd' ? Day()
                              : c == 'H' ? Hour()
                              : c == 'm' ? Minute()
                                         : Second();
            std::snprintf(buffer, sizeof buffer, "%02d", value);
            i += 2;
        } else {
            out += pattern[i++];
            continue;
        }
        out += buffer;
    }
    return out;
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view pattern, DateTimeKind kind) {
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0, ms = 0;
    std::size_t at = 0;
    for (std::size_t i = 0; i < pattern.size();) {
        const std::string_view rest = pattern.substr(i);
        bool ok = true;
        if (rest.starts_with("yyyy")) {
            ok = ReadDigits(text, at, 4, year), i += 4;
        } else if (rest.starts_with("fff")) {
            ok = ReadDigits(text, at, 3, ms), i += 3;
        } else if (rest.starts_with("MM")) {
            ok = ReadDigits(text, at, 2, month), i += 2;
        } else if (rest.starts_with("dd")) {
            ok = ReadDigits(text, at, 2, day), i += 2;
        } else if (rest.starts_with("HH")) {
            ok = ReadDigits(text, at, 2, hour), i += 2;
        } else if (rest.starts_with("mm")) {
            ok = ReadDigits(text, at, 2, minute), i += 2;
        } else if (rest.starts_with("ss")) {
            ok = ReadDigits(text, at, 2, second), i += 2;
        } else {
            ok = at < text.size() && text[at] == pattern[i];
            ++at, ++i;
        }
        if (!ok) return std::nullopt;
    }
    if (at != text.size()) return std::nullopt;
    const DateTime value = FromFields(year, month, day, hour, minute, second, ms, kind);
    // Reject dates that only exist by carrying (2021-02-30) and times out of range.
    if (month < 1 || month > 12 || value.Day() != day || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    return value;
}

std::optional<DateTime> DateTime::Parse(std::string_view text, DateTimeKind kind) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    static constexpr std::string_view kForms[] = {
        "yyyy-MM-dd",          "yyyy-MM-dd HH:mm", "yyyy-MM-dd HH:mm:ss", "yyyy-MM-ddTHH:mm",
        "yyyy-MM-ddTHH:mm:ss", "yyyy/MM/dd",       "yyyy/MM/dd HH:mm",    "yyyy/MM/dd HH:mm:ss",
    };
    for (std::string_view form : kForms) {
        if (auto value = ParseExact(text, form, kind)) return value;
    }
    return std::nullopt;
}
