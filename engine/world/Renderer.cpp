/*
 * Gives renderers their sorting layer lookup, their private material and a fallback box, and
 * provides the corner-based box transform that renderers with a real extent can use.
 */
#include "engine/world/Renderer.h"

#include "engine/Transform.h"
#include "engine/world/SortingLayer.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Renderer)

std::string Renderer::sortingLayerName() const { return SortingLayer::IDToName(sortingLayerID); }

void Renderer::SetSortingLayerName(std::string_view name) { sortingLayerID = SortingLayer::NameToID(name); }

Material* Renderer::material() {
    // Holds again after a new material is assigned, so that one is copied too. Writing the copy
    // back to sharedMaterial makes repeated calls return the same object.
    if (!ownMaterial_ || sharedMaterial != ownMaterial_) {
        ownMaterial_ = sharedMaterial ? Material::CopyOf(*sharedMaterial) : std::make_shared<Material>();
        sharedMaterial = ownMaterial_;
    }
    return ownMaterial_.get();
}

void Renderer::SetMaterial(std::shared_ptr<Material> value) { sharedMaterial = std::move(value); }

Bounds Renderer::bounds() const {
    // A box of zero size at the object's position.
    const Transform* t = transform();
    return Bounds(t ? t->position() : Vector3{}, Vector3{});
}

Bounds TransformBounds(const Transform& transform, const Bounds& local) {
    Vector3 lo = local.min(), hi = local.max();
    Bounds out(transform.TransformPoint(lo), Vector3{});
    for (int i = 1; i < 8; ++i) {
        // The bits of i pick the corner: i = 5 gives hi.x, lo.y, hi.z.
        Vector3 corner{(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z};
        out.Encapsulate(transform.TransformPoint(corner));
    }
    return out;
}

}  // namespace engine
