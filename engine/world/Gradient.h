#pragma once
// A colour ramp over 0..1: colour keys and alpha keys, each at a time in 0..1, blended linearly
// (or held until the next key in Fixed mode). No keys: white, opaque.
#include <vector>

#include "engine/Math.h"
#include "engine/Reflect.h"

namespace engine {

struct GradientColorKey {
    Color color = Color::white();
    float time = 0.f;
    ENGINE_FIELDS(color, time)
};

struct GradientAlphaKey {
    float alpha = 1.f;
    float time = 0.f;
    ENGINE_FIELDS(alpha, time)
};

enum class GradientMode { Blend, Fixed };

struct Gradient {
    std::vector<GradientColorKey> colorKeys;
    std::vector<GradientAlphaKey> alphaKeys;
    GradientMode mode = GradientMode::Blend;

    ENGINE_FIELDS(colorKeys, alphaKeys, mode)

    // Keys need not be sorted; time is clamped to 0..1.
    Color Evaluate(float time) const;
    void SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas);
};

}  // namespace engine
