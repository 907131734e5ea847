#pragma once
// Sits on a reel symbol's icon and draws it as a small grid mesh with the icon's texture instead of
// a sprite, squeezed every frame the farther its parts are above or below the reel's centre line:
// level with the centre a vertex keeps its offsets, at squeezeDistance or beyond it keeps 80 % of
// its horizontal and 70 % of its vertical offset. The mesh is made once, when the component starts
// below a reel (SlotGroupBehavior), from the sprite renderer it then removes; an icon without a
// sprite or without a reel keeps its sprite and is never squeezed.
#include <memory>
#include <vector>

#include "engine/Assets.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Reflect.h"

namespace engine {
class GameObject;
class Material;
class Mesh;
class MeshRenderer;
class SpriteRenderer;
}  // namespace engine

class IconSpriteDeformerMesh : public engine::Behaviour {
    ENGINE_COMPONENT(IconSpriteDeformerMesh, engine::Behaviour)
public:
    static constexpr float kMinWidthFactor = 0.8f;
    static constexpr float kMinHeightFactor = 0.7f;

    std::shared_ptr<engine::Material> m;  // material of the mesh
    float squeezeDistance = 10.f;         // local units from the reel centre to the full squeeze
    int columns = 10;
    int rows = 3;
    ENGINE_FIELDS(m, squeezeDistance, columns, rows)

    // Builds the grid from the sprite renderer around the reel centre (world position); nothing
    // without a sprite renderer showing a sprite.
    void CreateMesh(engine::Vector3 wCenterPosition);
    // Stores the texture and makes it the main texture of the mesh drawing's material.
    void SetTexture(std::shared_ptr<engine::Sprite> newTexture);
    const std::shared_ptr<engine::Sprite>& Texture() const { return texture_; }
    int SortingOrder() const { return sortingOrder_; }
    int SortingLayerID() const { return sortingLayerID_; }

    bool MeshMade() const { return meshMade_; }
    // The grid mesh (null before it is made).
    engine::Mesh* GridMesh() const { return mesh_.get(); }
    float Width() const { return width_; }
    float Height() const { return height_; }

    void Start() override;
    void Update() override;

private:
    void Squeeze();

    engine::Ref<engine::GameObject> reel_;
    engine::Vector3 reelCenter_;
    float width_ = 1.f;
    float height_ = 1.f;
    std::shared_ptr<engine::Sprite> texture_;
    std::vector<engine::Vector3> baseVertices_;
    int sortingOrder_ = 0;
    int sortingLayerID_ = 0;
    float pixelsPerUnit_ = 100.f;
    std::shared_ptr<engine::Mesh> mesh_;
    engine::Ref<engine::MeshRenderer> meshDrawing_;
    bool meshMade_ = false;
};
