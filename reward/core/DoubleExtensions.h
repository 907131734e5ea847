#pragma once
// The one formatter of the reward layer's money amounts: every screen abbreviates and truncates
// cash the same way. Amounts are truncated toward zero, never rounded up, after being taken to
// whole millionths first, so a binary product such as 4.35 x 100 = 434.999... still shows 4.35.
// Texts are written with the device's number culture; rupiah amounts use their own culture.
#include <string>
#include <string_view>

// The separators of a culture's number format.
struct NumberCulture {
    std::string name;
    char decimalSeparator = '.';
    char groupSeparator = ',';

    // The invariant culture: '.' decimal point, ',' groups.
    static NumberCulture Invariant() { return {}; }
};

class DoubleExtensions {
public:
    // Culture names of the rupiah format and of parsing.
    static constexpr std::string_view kIdCultureName = "id-ID";
    static constexpr std::string_view kZhCultureName = "zh-CN";
    // The account currency that takes the rupiah table.
    static constexpr std::string_view kRupiahCode = "IDR";

    // Format texts of the general table.
    static constexpr std::string_view kSmallFormat = "0.00";
    static constexpr std::string_view kThreeDecimalFormat = "0.000";
    static constexpr std::string_view kTwoDecimalFormat = "0.00";
    static constexpr std::string_view kThousandsFormat = "0.00'K'";
    static constexpr std::string_view kMillionsFormat = "0.00'M'";
    static constexpr std::string_view kBillionsFormat = "0.00'B'";
    static constexpr std::string_view kTrillionsFormat = "0.00'T'";
    static constexpr std::string_view kQuadrillionsFormat = "0.00'Qa'";
    static constexpr std::string_view kQuintillionsFormat = "0.00'Qi'";
    // Format texts of the rupiah table.
    static constexpr std::string_view kIdrSmallFormat = "0.00";
    static constexpr std::string_view kIdrWholeFormat = "#,0";
    static constexpr std::string_view kIdrMillionsFormat = "0.##'jt'";
    static constexpr std::string_view kIdrBillionsFormat = "0.##'M'";

    static constexpr std::string_view kNotANumber = "DoubleExtensions.ParseToDouble: not a number: ";
    static constexpr std::string_view kOutOfRange = "DoubleExtensions.ParseToDouble: out of range: ";

    // The display text of an amount. With isAdjust, a rupiah account gets the rupiah table; without
    // a login the general table is used.
    static std::string ToCurrencyString(double amount, bool isAdjust);
    static std::string ToIDRString(double amount);
    // Parses an amount text in the parsing culture: white space around, a sign, group separators
    // in the whole part, a decimal point and an exponent. Throws std::invalid_argument when the
    // text is not a number, std::out_of_range when it is too large for a double.
    static double ParseToDouble(std::string_view amount);

    // The device's current number culture (a setting; the invariant culture by default).
    static const NumberCulture& CurrentCulture();
    static void SetCurrentCulture(NumberCulture culture);
    // The known cultures by name; the invariant culture for any other name.
    static NumberCulture CultureByName(std::string_view name);
    static const NumberCulture& idCultureInfo();
    static const NumberCulture& zhCultureInfo();

    // value truncated toward zero to whole 10^-decimals after being taken to whole millionths.
    static double Truncate(double value, int decimals);
};
