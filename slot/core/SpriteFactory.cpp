#include "slot/core/SpriteFactory.h"

#include "engine/GameObject.h"
#include "engine/world/Material.h"
#include "engine/world/SpriteRenderer.h"

engine::SpriteRenderer* SpriteFactory::CreateSpriteRenderer(engine::Transform* parent,
                                                            std::shared_ptr<engine::Sprite> sprite,
                                                            engine::Vector3 position) {
    engine::GameObject* go = engine::GameObject::Create();
    if (parent) {
        go->transform()->SetLocalScale(parent->lossyScale());
        go->transform()->SetParent(parent, true);
    }
    go->transform()->SetPosition(position);
    auto* renderer = go->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = std::move(sprite);
    return renderer;
}

engine::SpriteRenderer* SpriteFactory::CreateSpriteRenderer(engine::Transform* parent,
                                                            std::shared_ptr<engine::Sprite> sprite,
                                                            engine::Vector3 position, int sortingOrder) {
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
    if (renderer && material) renderer->SetMaterial(std::move(material));
    return renderer;
}
