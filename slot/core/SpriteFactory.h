#pragma once
// Static helpers that make sprite objects and placed template copies for the win animations and
// the pay-line renderers.
#include <functional>
#include <memory>

#include "engine/Assets.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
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

    // A copy of original at the world position, or null without an original or when copying
    // fails. With a parent it takes the parent's world scale and becomes its child keeping its
    // world placement. With destroyDelay > 0 (seconds) the copy is destroyed after that time. The
    // copy keeps the original's active flag.
    static engine::GameObject* InstantiateAt(engine::GameObject* original, engine::Transform* parent,
                                             engine::Vector3 position, float destroyDelay);
    // The same placed copy, its sprite renderer (when it has one) at sortingOrder. When the copy
    // carries an AnimEndCallback, the end of its animation destroys it (with destroyAtEnd) and then
    // runs completeCallBack; otherwise completeCallBack runs at once. Without an original, or when
    // copying fails, completeCallBack runs at once and the result is null.
    static engine::GameObject* InstantiateWithEndCallback(engine::GameObject* original, engine::Transform* parent,
                                                          engine::Vector3 position, int sortingOrder, bool destroyAtEnd,
                                                          std::function<void()> completeCallBack);

private:
    static engine::GameObject* PlacedCopy(engine::GameObject* original, engine::Transform* parent,
                                          engine::Vector3 position);
};
