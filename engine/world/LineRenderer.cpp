/*
 * Stores the points of a line and gives their world positions and bounding box, ignoring writes
 * and returning a zero vector for reads outside the list.
 */
#include "engine/world/LineRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/Transform.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(LineRenderer)

void LineRenderer::SetPositionCount(int count) { positions.resize(static_cast<std::size_t>(std::max(count, 0))); }

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index < 0 || index >= positionCount()) return;
    positions[static_cast<std::size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return {};
    return positions[static_cast<std::size_t>(index)];
}

Vector3 LineRenderer::WorldPosition(int index) const {
    Vector3 p = GetPosition(index);
    const Transform* t = transform();
    // Points already in world space, or without a transform, are returned unchanged.
    return useWorldSpace || !t ? p : t->TransformPoint(p);
}

Bounds LineRenderer::bounds() const {
    if (positions.empty()) return Renderer::bounds();
    // Starts at the first point, so the world origin is not drawn into the box.
    Bounds out(WorldPosition(0), Vector3{});
    for (int i = 1; i < positionCount(); ++i) out.Encapsulate(WorldPosition(i));
    // The wider end counts, by absolute value: widths 0.2 and -0.5 with multiplier 2 give 1.
    float width = std::max(std::fabs(startWidth), std::fabs(endWidth)) * std::fabs(widthMultiplier);
    out.Expand(width);
    return out;
}

}  // namespace engine
