#pragma once
// Triangle geometry in the owner's local units: vertex positions with optional texture
// coordinates and colours (one per vertex when present), and triangles as index triples.
#include <vector>

#include "engine/Assets.h"
#include "engine/Reflect.h"
#include "engine/world/Bounds.h"

namespace engine {

class Mesh : public Asset {
public:
    std::vector<Vector3> vertices;
    std::vector<Vector2> uv;
    std::vector<Color> colors;
    std::vector<int> triangles;

    ENGINE_FIELDS(vertices, uv, colors, triangles)

    int vertexCount() const { return static_cast<int>(vertices.size()); }
    // Box around the vertices as of the last RecalculateBounds (or SetVertices).
    const Bounds& bounds() const { return bounds_; }
    void RecalculateBounds();
    // Replaces the positions and updates the bounds.
    void SetVertices(std::vector<Vector3> positions);
    // Drops all geometry.
    void Clear();
    // A hint for drawing back ends that the mesh changes often; nothing to do here.
    void MarkDynamic() {}

private:
    Bounds bounds_;
};

}  // namespace engine
