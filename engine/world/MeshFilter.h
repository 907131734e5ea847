#pragma once
// Holds the mesh that the object's MeshRenderer draws.
#include <memory>

#include "engine/Component.h"
#include "engine/Reflect.h"
#include "engine/world/Mesh.h"

namespace engine {

class MeshFilter : public Component {
    ENGINE_COMPONENT(MeshFilter, Component)
public:
    // The mesh as assigned, possibly shared with other filters.
    std::shared_ptr<Mesh> sharedMesh;

    ENGINE_FIELDS(sharedMesh)

    // This filter's own mesh: the first call copies the shared one (or makes an empty one).
    Mesh* mesh();
    // Assigns a mesh as it is (shared, not copied).
    void SetMesh(std::shared_ptr<Mesh> value) { sharedMesh = std::move(value); }

private:
    std::shared_ptr<Mesh> ownMesh_;
};

}  // namespace engine
