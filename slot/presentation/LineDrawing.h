#pragma once
// Shared pieces of the pay-line renderers: the line's points, the material, and the flashing
// pulse. Kept with the renderers; not a component.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace engine {
class Material;
}
class LineRendererBase;

namespace LineDrawing {

// Shader of the material made when a renderer has none.
inline constexpr std::string_view kDefaultShader = "Sprites/Default";
// The pulse: a value from 0 to 2 pi over 1 s, cycled; alpha x (cos v + 1) / 2.
inline constexpr float kTwoPi = 6.28318548f;
inline constexpr float kPulseTime = 1.f;

// The line creator's handles (when it is enabled and has two or more), read in the renderer's
// local space and turned into world points; else the world positions of the existing ray casters.
std::vector<engine::Vector3> LinePoints(const LineRendererBase& renderer);
// The renderer's material, or a new one with the default shader.
std::shared_ptr<engine::Material> MaterialOf(const std::shared_ptr<engine::Material>& material);
float PulseFactor(float v);

}  // namespace LineDrawing
