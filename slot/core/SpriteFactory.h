#pragma once
// Static helpers that make sprite objects for the win animations and the pay-line renderers.
//
// Built so far: the sprite renderer factories the line renderers use. The template copies of the
// win animations come with the win show.
#include <memory>

#include "engine/Assets.h"
#include "engine/Math.h"

namespace engine {
class Material;
class SpriteRenderer;
class Transform;
}  // namespace engine

class SpriteFactory {
public:
    // A new object showing sprite at the world position. With a parent it first takes the
    // parent's world scale and then becomes its child keeping its world placement, so its scale
    // relative to the parent is one.
    static engine::SpriteRenderer* CreateSpriteRenderer(engine::Transform* parent,
                                                        std::shared_ptr<engine::Sprite> sprite,
                                                        engine::Vector3 position);
    static engine::SpriteRenderer* CreateSpriteRenderer(engine::Transform* parent,
                                                        std::shared_ptr<engine::Sprite> sprite,
                                                        engine::Vector3 position, int sortingOrder);
    static engine::SpriteRenderer* CreateSpriteRenderer(engine::Transform* parent,
                                                        std::shared_ptr<engine::Sprite> sprite,
                                                        engine::Vector3 position, int sortingLayerID, int sortingOrder);
    // The same, with the material set when one is given.
    static engine::SpriteRenderer* CreateSpriteRendererWithMaterial(engine::Transform* parent,
                                                                    std::shared_ptr<engine::Sprite> sprite,
                                                                    std::shared_ptr<engine::Material> material,
                                                                    engine::Vector3 position, int sortingLayerID,
                                                                    int sortingOrder);
};
