#pragma once
// One formatter for every cash amount of the reward layer: amounts are abbreviated and truncated
// toward zero the same way on every screen; the rupiah has its own grouped format.
#include <string>
#include <string_view>

class DoubleExtensions {
public:
    // The account currency with its own format.
    static constexpr std::string_view kIdrCurrency = "IDR";
    static constexpr std::string_view kThousandSuffix = "K";
    static constexpr std::string_view kMillionSuffix = "M";
    static constexpr std::string_view kBillionSuffix = "B";
    static constexpr std::string_view kTrillionSuffix = "T";
    static constexpr std::string_view kQuadrillionSuffix = "P";
    static constexpr std::string_view kQuintillionSuffix = "E";
    static constexpr std::string_view kIdrMillionSuffix = "Jt";
    static constexpr std::string_view kIdrBillionSuffix = "M";
    // The rupiah culture's separators.
    static constexpr char kIdrGroupSeparator = '.';
    static constexpr char kIdrDecimalSeparator = ',';

    // The display text of an amount; with isAdjust and a rupiah account, the rupiah text.
    static std::string ToCurrencyString(double amount, bool isAdjust);
    static std::string ToIDRString(double amount);
    // An amount text with a decimal point; false when the text is not one number.
    static bool ParseToDouble(std::string_view text, double& value);
};
