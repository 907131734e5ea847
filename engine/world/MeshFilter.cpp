/*
 * Gives a filter a mesh of its own on request, by copying the shared one and pointing sharedMesh
 * at the copy.
 */
#include "engine/world/MeshFilter.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(MeshFilter)

Mesh* MeshFilter::mesh() {
    // Assigning a different mesh to sharedMesh ends the match, so the next call copies again.
    if (!ownMesh_ || sharedMesh != ownMesh_) {
        ownMesh_ = sharedMesh ? std::make_shared<Mesh>(*sharedMesh) : std::make_shared<Mesh>();
        ownMesh_->path.clear();
        sharedMesh = ownMesh_;
    }
    return ownMesh_.get();
}

}  // namespace engine
