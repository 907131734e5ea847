#pragma once
// Interpolation of whole numbers and doubles with t clamped to 0..1, and full angles.
#include <cstdint>

#include "engine/Math.h"

class LerpUtil {
public:
    // a + the product clamp(t) x (b - a) in single precision, rounded half to even.
    static std::int32_t Lerp(std::int32_t a, std::int32_t b, float t);
    static std::int64_t Lerp(std::int64_t a, std::int64_t b, float t);
    static double Lerp(double a, double b, float t);
    // Counter-clockwise angle from the positive x axis to v, 0 up to 360 degrees.
    static float GetFullAngleOX(engine::Vector2 v);
};
