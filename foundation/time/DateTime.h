#pragma once
// A calendar date and time to the millisecond, tagged as UTC, local (the engine clock's zone) or
// unspecified. Conversions between the two frames always go through the UTC instant and the zone's
// offset at that instant, never through "local time of the epoch".
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

enum class DateTimeKind { Unspecified, Utc, Local };

class DateTime {
public:
    static constexpr std::int64_t kMsPerSecond = 1000;
    static constexpr std::int64_t kMsPerMinute = 60 * kMsPerSecond;
    static constexpr std::int64_t kMsPerHour = 60 * kMsPerMinute;
    static constexpr std::int64_t kMsPerDay = 24 * kMsPerHour;

    // The zero date-time: 0001-01-01 00:00, unspecified.
    DateTime();
    // Calendar fields in the given frame; fields out of range are carried (month 13 is January).
    static DateTime FromFields(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                               int millisecond = 0, DateTimeKind kind = DateTimeKind::Unspecified);
    // The instant utcMs milliseconds after 1970-01-01 00:00 UTC, as UTC.
    static DateTime FromUnixMs(std::int64_t utcMs);
    // Now from the engine clock.
    static DateTime UtcNow();
    static DateTime Now();

    DateTimeKind Kind() const { return kind_; }
    bool IsZero() const;

    // Same instant in the other frame. An unspecified value counts as local for ToUniversalTime and
    // as UTC for ToLocalTime, as the platform's own date type does.
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;
    // Milliseconds of the instant since 1970-01-01 00:00 UTC.
    std::int64_t ToUnixMs() const { return ToUniversalTime().wallMs_; }

    int Year() const;
    int Month() const;  // 1..12
    int Day() const;    // 1..31
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    int DayOfWeek() const;  // Sunday 0 .. Saturday 6
    int DaysInMonth() const;
    // Midnight of the same calendar day, same frame.
    DateTime Date() const;

    // Wall-clock arithmetic in the value's own frame.
    DateTime AddMilliseconds(std::int64_t ms) const;
    DateTime AddSeconds(std::int64_t seconds) const { return AddMilliseconds(seconds * kMsPerSecond); }
    DateTime AddDays(std::int64_t days) const { return AddMilliseconds(days * kMsPerDay); }
    // Milliseconds of wall clock from other to this (both read in their own frames).
    std::int64_t WallDifferenceMs(const DateTime& other) const { return wallMs_ - other.wallMs_; }

    // Formats with the tokens yyyy, MM, dd, HH, mm, ss, fff; other characters are copied.
    std::string Format(std::string_view pattern) const;
    // Reads text written by Format with the same pattern (digits of each token exactly, or for
    // yyyy four digits); nullopt when it does not fit.
    static std::optional<DateTime> ParseExact(std::string_view text, std::string_view pattern, DateTimeKind kind);
    // Reads the common date forms: yyyy-MM-dd or yyyy/MM/dd, optionally followed by ' ' or 'T' and
    // HH:mm or HH:mm:ss; white space around is ignored; nullopt otherwise.
    static std::optional<DateTime> Parse(std::string_view text, DateTimeKind kind);

    friend bool operator==(const DateTime& a, const DateTime& b) {
        return a.wallMs_ == b.wallMs_ && a.kind_ == b.kind_;
    }

private:
    DateTime(std::int64_t wallMs, DateTimeKind kind) : wallMs_(wallMs), kind_(kind) {}
    // Offset of the local zone in ms at the UTC instant.
    static std::int64_t OffsetMsAt(std::int64_t utcMs);

    std::int64_t wallMs_;  // wall clock of the frame, in ms since 1970-01-01 00:00 of that frame
    DateTimeKind kind_;
};
