/*
 * Computes each interpolation as a start value plus a clamped fraction of the span, and the angle
 * from the arc cosine of the normalised x.
 */
#include "foundation/util/LerpUtil.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double kTinyLength = 1e-15;
}

std::int32_t LerpUtil::Lerp(std::int32_t a, std::int32_t b, float t) {
    // Subtracted in 64 bits because, for example, 2147483647 - (-1) does not fit in 32.
    const float span = static_cast<float>(static_cast<std::int64_t>(b) - a);
    const float product = engine::math::Clamp01(t) * span;
    // The single-precision span rounds up near the full int range; never step past the end value.
    const std::int64_t value = a + static_cast<std::int64_t>(std::nearbyint(product));
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::min(a, b), std::max(a, b)));
}

std::int64_t LerpUtil::Lerp(std::int64_t a, std::int64_t b, float t) {
    const float span = static_cast<float>(static_cast<double>(b) - static_cast<double>(a));
    const double product = static_cast<double>(engine::math::Clamp01(t) * span);
    return a + static_cast<std::int64_t>(std::nearbyint(product));
}

double LerpUtil::Lerp(double a, double b, float t) { return (b - a) * engine::math::Clamp01(t) + a; }

float LerpUtil::GetFullAngleOX(engine::Vector2 v) {
    const double length = std::sqrt(static_cast<double>(v.SqrMagnitude()));
    if (length < kTinyLength) return 0.f;
    // Rounding could push the ratio just past 1, where acos gives NaN.
    const double cosine = engine::math::Clamp(static_cast<float>(v.x / length), -1.f, 1.f);
    const float angle = static_cast<float>(std::acos(cosine)) * engine::math::kRad2Deg;
    // acos covers 0 to 180 degrees only, so the lower half plane is mirrored: (0, -1) gives 360 -
    // 90 = 270.
    return v.y < 0 ? 360.f - angle : angle;
}
