#pragma once
// A format provider for a named culture: asked for the date-time format it answers that culture's
// date-time conventions; for any other kind (numbers) it answers nothing, so numbers keep the
// invariant conventions. Known cultures: the invariant culture ("").
#include <array>
#include <string>
#include <string_view>

struct DateTimeFormatInfo {
    std::string shortDatePattern;
    std::string longDatePattern;
    std::string shortTimePattern;
    std::string longTimePattern;
    std::string fullDateTimePattern;
    std::string sortableDateTimePattern;
    std::string dateSeparator;
    std::string timeSeparator;
    std::string amDesignator;
    std::string pmDesignator;
    std::array<std::string, 12> monthNames;
    std::array<std::string, 12> abbreviatedMonthNames;
    std::array<std::string, 7> dayNames;  // Sunday first
    std::array<std::string, 7> abbreviatedDayNames;

    static const DateTimeFormatInfo& Invariant();
};

class CultureFormatProvider {
public:
    enum class FormatType { DateTime, Number };
    static constexpr std::string_view kInvariantCulture = "";
    static constexpr std::string_view kUnknownCulture = "CultureFormatProvider: unknown culture: ";

    explicit CultureFormatProvider(std::string cultureName = std::string(kInvariantCulture))
        : cultureName(std::move(cultureName)) {}

    // The culture's date-time format for FormatType::DateTime; null otherwise, and null (with a
    // warning) for a culture that is not known.
    const DateTimeFormatInfo* GetFormat(FormatType formatType) const;

    std::string cultureName;
};
