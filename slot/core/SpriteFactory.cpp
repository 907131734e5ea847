/*
 * Builds sprite objects and template copies in the scene through two chains of helpers. The
 * CreateSpriteRenderer overloads and the material variant all end in the three-argument overload,
 * which creates and places the object, and then add sorting or material on top. InstantiateAt and
 * InstantiateWithEndCallback both start from PlacedCopy and differ in how the copy's life ends:
 * after a delay, or when its animation reports its end. No state is kept between calls.
 */
#include "slot/core/SpriteFactory.h"

#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/world/Material.h"
#include "engine/world/SpriteRenderer.h"
#include "foundation/effects/AnimEndCallback.h"

engine::SpriteRenderer* SpriteFactory::CreateSpriteRenderer(engine::Transform* parent,
                                                            std::shared_ptr<engine::Sprite> sprite,
                                                            engine::Vector3 position) {
    engine::GameObject* go = engine::GameObject::Create();
    if (parent) {
        // The scale must be set before parenting: under an unrotated parent of world scale 2 the
        // object is first scaled to 2, and keeping that world scale on attachment leaves a local
        // scale of 1.
        go->transform()->SetLocalScale(parent->lossyScale());
        go->transform()->SetParent(parent, true);
    }
    // Set in world space after parenting, so the parent's own position does not shift the sprite.
    go->transform()->SetPosition(position);
    auto* renderer = go->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = std::move(sprite);
    return renderer;
}

engine::SpriteRenderer* SpriteFactory::CreateSpriteRenderer(engine::Transform* parent,
                                                            std::shared_ptr<engine::Sprite> sprite,
                                                            engine::Vector3 position, int sortingOrder) {
    // Three arguments select the base overload, so this does not call itself.
    engine::SpriteRenderer* renderer = CreateSpriteRenderer(parent, std::move(sprite), position);
    if (renderer) renderer->sortingOrder = sortingOrder;
    return renderer;
}

engine::SpriteRenderer* SpriteFactory::CreateSpriteRenderer(engine::Transform* parent,
                                                            std::shared_ptr<engine::Sprite> sprite,
                                                            engine::Vector3 position, int sortingLayerID,
                                                            int sortingOrder) {
    engine::SpriteRenderer* renderer = CreateSpriteRenderer(parent, std::move(sprite), position);
    if (renderer) {
        renderer->sortingLayerID = sortingLayerID;
        renderer->sortingOrder = sortingOrder;
    }
    return renderer;
}

engine::SpriteRenderer* SpriteFactory::CreateSpriteRendererWithMaterial(engine::Transform* parent,
                                                                        std::shared_ptr<engine::Sprite> sprite,
                                                                        std::shared_ptr<engine::Material> material,
                                                                        engine::Vector3 position, int sortingLayerID,
                                                                        int sortingOrder) {
    engine::SpriteRenderer* renderer =
        CreateSpriteRenderer(parent, std::move(sprite), position, sortingLayerID, sortingOrder);
    // Without a material the renderer keeps the one it already has.
    if (renderer && material) renderer->SetMaterial(std::move(material));
    return renderer;
}

// Shared first step of both Instantiate helpers; they must handle a null result.
engine::GameObject* SpriteFactory::PlacedCopy(engine::GameObject* original, engine::Transform* parent,
                                              engine::Vector3 position) {
    if (!engine::IsAlive(original)) return nullptr;
    // Copied without a parent, so that position and scale can be set in world terms before the
    // copy is attached.
    engine::GameObject* copy = engine::Instantiate(original, nullptr);
    if (!copy) return nullptr;
    copy->transform()->SetPosition(position);
    if (parent) {
        // Replaces the scale copied from the original; without a parent that scale stays.
        copy->transform()->SetLocalScale(parent->lossyScale());
        copy->transform()->SetParent(parent, true);
    }
    return copy;
}

engine::GameObject* SpriteFactory::InstantiateAt(engine::GameObject* original, engine::Transform* parent,
                                                 engine::Vector3 position, float destroyDelay) {
    engine::GameObject* copy = PlacedCopy(original, parent, position);
    // With a zero or negative delay no destruction is scheduled, and the copy's lifetime is left
    // to the caller.
    if (copy && destroyDelay > 0.f) engine::Destroy(copy, destroyDelay);
    return copy;
}

engine::GameObject* SpriteFactory::InstantiateWithEndCallback(engine::GameObject* original, engine::Transform* parent,
                                                              engine::Vector3 position, int sortingOrder,
                                                              bool destroyAtEnd,
                                                              std::function<void()> completeCallBack) {
    engine::GameObject* copy = PlacedCopy(original, parent, position);
    if (!copy) {
        // The callback runs even though nothing was shown, so a sequence waiting for it can go on.
        if (completeCallBack) completeCallBack();
        return nullptr;
    }
    if (auto* renderer = copy->GetComponent<engine::SpriteRenderer>()) renderer->sortingOrder = sortingOrder;
    auto* end = copy->GetComponent<AnimEndCallback>();
    // With no component to report an end, destroyAtEnd has no effect: the copy stays and the
    // callback runs before this method returns.
    if (!end) {
        if (completeCallBack) completeCallBack();
        return copy;
    }
    // The animation ends later, when the copy may already be gone, so the lambda holds a checked
    // handle and not the raw pointer.
    const engine::Ref<engine::GameObject> copyRef(copy);
    end->SetEndCallBack([copyRef, destroyAtEnd, completeCallBack = std::move(completeCallBack)] {
        if (destroyAtEnd) {
            if (engine::GameObject* target = copyRef.Get()) engine::Destroy(target);
        }
        // Runs whether or not the copy still exists, and after its destruction has been requested.
        if (completeCallBack) completeCallBack();
    });
    return copy;
}
