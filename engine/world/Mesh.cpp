/*
 * Keeps a cached bounding box in step with the vertex list when positions are replaced or cleared;
 * code that edits vertices directly must call RecalculateBounds itself.
 */
#include "engine/world/Mesh.h"

namespace engine {

void Mesh::RecalculateBounds() {
    if (vertices.empty()) {
        bounds_ = Bounds{};
        return;
    }
    // Starts at the first vertex, so the origin is not pulled into the box of a mesh that lies
    // away from it.
    bounds_ = Bounds(vertices.front(), Vector3{});
    for (const Vector3& v : vertices) bounds_.Encapsulate(v);
}

void Mesh::SetVertices(std::vector<Vector3> positions) {
    vertices = std::move(positions);
    RecalculateBounds();
}

void Mesh::Clear() {
    vertices.clear();
    uv.clear();
    colors.clear();
    triangles.clear();
    bounds_ = Bounds{};
}

}  // namespace engine
