/*
 * Swaps an icon's sprite renderer for a flat grid mesh and then reshapes that mesh every frame.
 * Start looks up the reel and hands its world position to CreateMesh, which stores the rest
 * positions in baseVertices_ and sets meshMade_ as its last step; Update stays idle until then.
 * Squeeze computes from baseVertices_ and not from the mesh's current vertices, so the deformation
 * doesn't pile up from frame to frame.
 */
#include "slot/presentation/curves/IconSpriteDeformerMesh.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/world/Material.h"
#include "engine/world/Mesh.h"
#include "engine/world/MeshFilter.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/SpriteRenderer.h"
#include "slot/core/SlotGroupBehavior.h"

ENGINE_REGISTER_COMPONENT(IconSpriteDeformerMesh)

using engine::Vector2;
using engine::Vector3;

void IconSpriteDeformerMesh::Start() {
    SlotGroupBehavior* reel = GetComponentInParent<SlotGroupBehavior>();
    if (!reel) return;
    reel_ = reel->gameObject();
    CreateMesh(reel->transform()->position());
}

// Works before and after CreateMesh: without a stored drawing it looks for a mesh renderer on the
// object. Width, height and the grid keep the values taken from the first sprite.
void IconSpriteDeformerMesh::SetTexture(std::shared_ptr<engine::Sprite> newTexture) {
    texture_ = std::move(newTexture);
    engine::MeshRenderer* drawing = meshDrawing_.Get();
    if (!drawing) drawing = GetComponent<engine::MeshRenderer>();
    if (drawing) drawing->material()->mainTexture = texture_;
}

void IconSpriteDeformerMesh::CreateMesh(Vector3 wCenterPosition) {
    // Cleared first, so that an early return leaves Update idle.
    meshMade_ = false;
    reelCenter_ = wCenterPosition;
    engine::SpriteRenderer* sprite = GetComponent<engine::SpriteRenderer>();
    if (!sprite || !sprite->sprite) return;

    texture_ = sprite->sprite;
    // A 200 pixel wide texture at 100 pixels per unit becomes 2 units wide; zero or a negative
    // value falls back to 100, which keeps the divisions below valid.
    pixelsPerUnit_ = texture_->pixelsPerUnit > 0.f ? texture_->pixelsPerUnit : 100.f;
    width_ = static_cast<float>(texture_->width) / pixelsPerUnit_;
    height_ = static_cast<float>(texture_->height) / pixelsPerUnit_;
    // The sorting values must be read before the sprite renderer is destroyed; the mesh renderer
    // takes them over further down.
    sortingOrder_ = sprite->sortingOrder;
    sortingLayerID_ = sprite->sortingLayerID;
    engine::Destroy(sprite);

    // At least one cell each way, since both counts are divisors below.
    const int cols = columns > 0 ? columns : 1;
    const int rws = rows > 0 ? rows : 1;
    const auto c = static_cast<float>(cols);
    const auto r = static_cast<float>(rws);
    auto mesh = std::make_shared<engine::Mesh>();
    baseVertices_.clear();
    for (int i = 0; i <= rws; ++i) {
        for (int k = 0; k <= cols; ++k) {
            const float u = static_cast<float>(k) / c;
            const float v = static_cast<float>(i) / r;
            // Centres the grid on the local origin. Rows run from bottom to top with cols + 1
            // vertices each, an order the triangle indices rely on.
            baseVertices_.push_back({(u - 0.5f) * width_, (v - 0.5f) * height_, 0.f});
            mesh->uv.push_back({u, v});
        }
    }
    for (int i = 0; i < rws; ++i) {
        for (int k = 0; k < cols; ++k) {
            // v is the cell's lower left corner. With 10 columns, the cell k = 2, i = 1 has v = 13
            // and gives the triangles 13, 24, 25 and 13, 25, 14.
            const int v = k + i * (cols + 1);
            mesh->triangles.insert(mesh->triangles.end(), {v, v + cols + 1, v + cols + 2, v, v + cols + 2, v + 1});
        }
    }
    mesh->SetVertices(baseVertices_);
    mesh->MarkDynamic();
    mesh_ = mesh;

    engine::MeshFilter* holder = GetComponent<engine::MeshFilter>();
    if (!holder) holder = gameObject()->AddComponent<engine::MeshFilter>();
    holder->SetMesh(mesh_);
    engine::MeshRenderer* drawing = GetComponent<engine::MeshRenderer>();
    if (!drawing) drawing = gameObject()->AddComponent<engine::MeshRenderer>();
    // The renderer gets a copy, so the texture set next stays out of the shared material.
    if (m) drawing->SetMaterial(engine::Material::CopyOf(*m));
    drawing->material()->mainTexture = texture_;
    drawing->lightProbeUsage = engine::LightProbeUsage::Off;
    drawing->reflectionProbeUsage = engine::ReflectionProbeUsage::Off;
    drawing->shadowCastingMode = engine::ShadowCastingMode::Off;
    drawing->receiveShadows = false;
    drawing->sortingLayerID = sortingLayerID_;
    drawing->sortingOrder = sortingOrder_;
    meshDrawing_ = drawing;
    meshMade_ = true;
}

void IconSpriteDeformerMesh::Update() {
    if (meshMade_) Squeeze();
}

void IconSpriteDeformerMesh::Squeeze() {
    engine::Mesh* mesh = mesh_.get();
    if (!mesh || mesh->vertices.size() != baseVertices_.size()) return;
    // Converted anew on each call, because the icon moves relative to the fixed world centre.
    const Vector3 c = transform()->InverseTransformPoint(reelCenter_);
    const float distance = squeezeDistance != 0.f ? squeezeDistance : 1.f;
    for (std::size_t i = 0; i < baseVertices_.size(); ++i) {
        const Vector3 b = baseVertices_[i];
        // With distance 10, a vertex 5 units from the centre line gets d = 0.5, so a width factor
        // of 0.9 and a height factor of 0.85. The absolute value treats above and below alike.
        const float d = std::fabs((c.y - b.y) / distance);
        mesh->vertices[i] = {b.x * engine::math::Lerp(1.f, kMinWidthFactor, d),
                             b.y * engine::math::Lerp(1.f, kMinHeightFactor, d), b.z};
    }
    mesh->RecalculateBounds();
}
