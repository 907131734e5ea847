#pragma once
// The display text of the reward layer's money amounts.
#include <string>
#include <string_view>

class DoubleExtensions {
public:
    // The account currency that has a style of its own: whole amounts grouped by '.'.
    static constexpr std::string_view kRupiahCode = "IDR";
    static constexpr std::string_view kZeroText = "0";
    static constexpr char kRupiahGroup = '.';
    static constexpr const char* kSuffixes[] = {"K", "M", "B", "T"};

    // Below 0.001 "0", three decimals below 0.01, two below 1000, then K, M, B and T with two
    // decimals; with isAdjust a rupiah account gets its own style.
    static std::string ToCurrencyString(double amount, bool isAdjust);
    static std::string ToIDRString(double amount);
};
