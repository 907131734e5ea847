/*
 * Computes the sprite's box from its pixel size and carries it into world space through the
 * object's transform.
 */
#include "engine/world/SpriteRenderer.h"

#include "engine/Transform.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(SpriteRenderer)

Bounds SpriteRenderer::localBounds() const {
    // Also guards the division below; 200 pixels at 100 per unit give 2 units.
    if (!sprite || sprite->pixelsPerUnit <= 0) return Bounds{};
    Vector3 size{static_cast<float>(sprite->width) / sprite->pixelsPerUnit,
                 static_cast<float>(sprite->height) / sprite->pixelsPerUnit, 0.f};
    return Bounds(Vector3{}, size);
}

Bounds SpriteRenderer::bounds() const {
    const Transform* t = transform();
    return t ? TransformBounds(*t, localBounds()) : localBounds();
}

}  // namespace engine
