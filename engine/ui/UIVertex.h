#pragma once
// One vertex of a UI mesh. Meshes are triangle lists: six vertices per quad.
#include "engine/Math.h"

namespace engine {

// Position in the graphic's local space (canvas units), colour, texture coordinate (0..1).
struct UIVertex {
    Vector3 position;
    Color32 color;
    Vector2 uv0;
};

// 8-bit colour of a float colour (each channel clamped to 0..1, rounded).
inline Color32 ToColor32(Color c) {
    auto channel = [](float v) { return static_cast<std::uint8_t>(math::RoundToInt(math::Clamp01(v) * 255.f)); };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

}  // namespace engine
