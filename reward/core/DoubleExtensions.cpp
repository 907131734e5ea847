#include "reward/core/DoubleExtensions.h"

#include <cmath>
#include <cstdio>

#include <cctype>
#include <iterator>
#include "reward/core/FrameConst.h"

namespace {

std::string Fixed(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

bool IsRupiahAccount() {
    const auto& login = FrameConst::loginInfo();
    if (!login) return false;
    std::string currency = login->accountDto.currency;
    for (char& c : currency) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return currency == DoubleExtensions::kRupiahCode;
}

}  // namespace

std::string DoubleExtensions::ToCurrencyString(double amount, bool isAdjust) {
    if (isAdjust && IsRupiahAccount()) return ToIDRString(amount);
    const double size = std::fabs(amount);
    if (!std::isfinite(amount) || size < 0.001) return std::string(kZeroText);
    if (size < 0.01) return Fixed(amount, 3);
    if (size < 1000) return Fixed(amount, 2);
    double scaled = amount / 1000;
    for (const char* suffix : kSuffixes) {
        if (std::fabs(scaled) < 1000 || suffix == kSuffixes[std::size(kSuffixes) - 1]) return Fixed(scaled, 2) + suffix;
        scaled /= 1000;
    }
    return Fixed(scaled, 2);
}

std::string DoubleExtensions::ToIDRString(double amount) {
    if (!std::isfinite(amount)) return std::string(kZeroText);
    const std::string digits = Fixed(std::fabs(std::round(amount)), 0);
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += kRupiahGroup;
        out += digits[i];
    }
    return amount <= -0.5 ? "-" + out : out;
}
