#include "reward/core/DoubleExtensions.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>

#include "reward/core/FrameConst.h"

namespace {

// The value scaled, truncated toward zero to a 32-bit integer and divided in single precision.
float Truncated(double scaled, float divisor) {
    double clamped = std::trunc(scaled);
    if (clamped > std::numeric_limits<std::int32_t>::max()) clamped = std::numeric_limits<std::int32_t>::max();
    if (clamped < std::numeric_limits<std::int32_t>::min()) clamped = std::numeric_limits<std::int32_t>::min();
    return static_cast<float>(static_cast<std::int32_t>(clamped)) / divisor;
}

std::string Fixed(double value, int decimals, std::string_view suffix = {}) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return std::string(buffer) + std::string(suffix);
}

std::string Grouped(std::int64_t whole) {
    std::string digits = std::to_string(whole < 0 ? -whole : whole);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += DoubleExtensions::kIdrGroupSeparator;
        out += digits[i];
    }
    return whole < 0 ? "-" + out : out;
}

std::string IdrFixed(double value, std::string_view suffix) {
    std::string text = Fixed(value, 2);
    for (char& c : text)
        if (c == '.') c = DoubleExtensions::kIdrDecimalSeparator;
    return text + std::string(suffix);
}

}  // namespace

std::string DoubleExtensions::ToCurrencyString(double amount, bool isAdjust) {
    const auto& login = FrameConst::loginInfo();
    if (isAdjust && login && login->accountDto.currency == kIdrCurrency) return ToIDRString(amount);
    if (amount < 0.001) return Fixed(amount, 2);
    if (amount < 0.01) return Fixed(Truncated(amount * 1000, 1000.f), 3);
    if (amount < 1000) return Fixed(Truncated(amount * 100, 100.f), 2);
    struct Tier {
        double limit;
        double unit;
        std::string_view suffix;
    };
    static constexpr Tier kTiers[] = {
        {1e6, 1e3, kThousandSuffix},      {1e9, 1e6, kMillionSuffix},       {1e12, 1e9, kBillionSuffix},
        {1e15, 1e12, kTrillionSuffix},    {1e18, 1e15, kQuadrillionSuffix},
    };
    for (const Tier& tier : kTiers)
        if (amount < tier.limit) return Fixed(Truncated(amount / tier.unit * 100, 100.f), 2, tier.suffix);
    return Fixed(amount / 1e18, 2, kQuintillionSuffix);
}

std::string DoubleExtensions::ToIDRString(double amount) {
    if (amount < 1) return IdrFixed(amount, {});
    if (amount < 1e6) return Grouped(static_cast<std::int32_t>(std::trunc(amount)));
    if (amount < 1e9) return IdrFixed(Truncated(amount / 1e6 * 100, 100.f), kIdrMillionSuffix);
    return IdrFixed(Truncated(amount / 1e9 * 100, 100.f), kIdrBillionSuffix);
}

bool DoubleExtensions::ParseToDouble(std::string_view text, double& value) {
    double parsed = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, parsed);
    if (ec != std::errc() || ptr != end || text.empty()) return false;
    value = parsed;
    return true;
}
