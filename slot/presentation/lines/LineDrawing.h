#pragma once
// What the pay-line renderers share: the line's points, the material, and the flashing pulse.
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace engine {
class Material;
}
class LineRendererBase;

class LineDrawing {
public:
    // Shader of the material made when a renderer has none.
    static constexpr std::string_view kDefaultShader = "Sprites/Default";
    // The pulse: a value from 0 to 2 pi over kPulseTime seconds, cycled; alpha x (cos v + 1) / 2.
    static constexpr float kTwoPi = 6.28318548f;
    static constexpr float kPulseTime = 1.f;

    // The line creator's handles (when it is enabled and has two or more), read in the renderer's
    // local space and turned into world points; else the world positions of the existing casters.
    static std::vector<engine::Vector3> LinePoints(const LineRendererBase& renderer);
    // The renderer's material, or a new one with the default shader.
    static std::shared_ptr<engine::Material> MaterialOf(const std::shared_ptr<engine::Material>& material);
    static float PulseFactor(float v);
    // Starts the cycled pulse on the renderer's object (applyAlpha gets the factor while the renderer
    // lives), or stops it and applies the full alpha.
    static void SetFlashing(LineRendererBase& renderer, bool flashing, std::function<void(float)> applyAlpha);
};
