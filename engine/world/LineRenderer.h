#pragma once
// Draws a strip through a list of points: in world units when useWorldSpace (default), else in the
// object's own space. Width runs from startWidth to endWidth (default 1) times widthMultiplier;
// colour from startColor to endColor (default white). Caps and corners are rounded with the given
// number of extra vertices (default 0); loop joins the last point to the first.
#include <vector>

#include "engine/world/Renderer.h"

namespace engine {

// How the material's texture runs along the strip.
enum class LineTextureMode { Stretch, Tile, DistributePerSegment, RepeatPerSegment };

class LineRenderer : public Renderer {
    ENGINE_COMPONENT(LineRenderer, Renderer)
public:
    std::vector<Vector3> positions;
    bool useWorldSpace = true;
    float startWidth = 1.f;
    float endWidth = 1.f;
    float widthMultiplier = 1.f;
    Color startColor = Color::white();
    Color endColor = Color::white();
    int numCapVertices = 0;
    int numCornerVertices = 0;
    bool loop = false;
    LineTextureMode textureMode = LineTextureMode::Stretch;

    ENGINE_FIELDS(positions, useWorldSpace, startWidth, endWidth, widthMultiplier, startColor, endColor, numCapVertices,
                  numCornerVertices, loop, textureMode)

    int positionCount() const { return static_cast<int>(positions.size()); }
    // Grows with zero points or drops points from the end; negative counts as 0.
    void SetPositionCount(int count);
    // Out-of-range indices are ignored (set) or read as the zero vector (get).
    void SetPosition(int index, Vector3 position);
    Vector3 GetPosition(int index) const;
    void SetPositions(const std::vector<Vector3>& points) { positions = points; }

    // The points in world units, whatever the space they are kept in.
    Vector3 WorldPosition(int index) const;
    Bounds bounds() const override;
};

}  // namespace engine
