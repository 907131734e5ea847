/*
 * Moves the box of the filter's shared mesh into world units, and uses the base renderer's bounds
 * when the object, filter or mesh is absent.
 */
#include "engine/world/MeshRenderer.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/world/MeshFilter.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(MeshRenderer)

Bounds MeshRenderer::bounds() const {
    const MeshFilter* filter = gameObject() ? GetComponent<MeshFilter>() : nullptr;
    if (!filter || !filter->sharedMesh) return Renderer::bounds();
    return TransformBounds(*transform(), filter->sharedMesh->bounds());
}

}  // namespace engine
