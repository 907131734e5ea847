#pragma once
// Win arithmetic that cannot wrap: sums and products of pays and multipliers stop at the 64-bit
// limits, and a win handed on as a double or an int is clamped into that type's range.
#include <cmath>
#include <cstdint>
#include <limits>

struct CoinMath {
    static constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    static constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

    static std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
        std::int64_t r = 0;
        if (__builtin_add_overflow(a, b, &r)) return b > 0 ? kMax : kMin;
        return r;
    }

    static std::int64_t SaturatingMul(std::int64_t a, std::int64_t b) {
        std::int64_t r = 0;
        if (__builtin_mul_overflow(a, b, &r)) return (a < 0) == (b < 0) ? kMax : kMin;
        return r;
    }

    // Truncates toward zero; NaN gives 0 and values beyond the range give its ends.
    static std::int64_t ToInt64(double value) {
        if (std::isnan(value)) return 0;
        // 2^63 is exactly representable; every double below it converts without overflow.
        if (value >= 9223372036854775808.0) return kMax;
        if (value <= -9223372036854775808.0) return kMin;
        return static_cast<std::int64_t>(value);
    }

    static int ClampToInt(std::int64_t value) {
        if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
        if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
        return static_cast<int>(value);
    }
};
