#pragma once
// Draws a sprite centred on the object: its size in world units is the sprite's pixel size divided
// by its pixels per unit, tinted by color (default white), mirrored by flipX / flipY.
#include <memory>

#include "engine/Assets.h"
#include "engine/world/Renderer.h"

namespace engine {

class SpriteRenderer : public Renderer {
    ENGINE_COMPONENT(SpriteRenderer, Renderer)
public:
    std::shared_ptr<Sprite> sprite;
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;

    ENGINE_FIELDS(sprite, color, flipX, flipY)

    // The sprite's box in the object's own space; empty at the origin without a sprite.
    Bounds localBounds() const;
    Bounds bounds() const override;
};

}  // namespace engine
