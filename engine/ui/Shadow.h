#pragma once
// A drop shadow: a copy of the graphic's mesh drawn underneath, offset and tinted.
#include "engine/Math.h"
#include "engine/Reflect.h"
#include "engine/ui/BaseMeshEffect.h"

namespace engine {

// Shadow. Defaults: colour black at alpha 0.5, distance (1, -1) canvas units, the shadow's alpha
// multiplied by each vertex's alpha.
class Shadow : public BaseMeshEffect {
    ENGINE_COMPONENT(Shadow, BaseMeshEffect)
public:
    Color effectColor{0.f, 0.f, 0.f, 0.5f};
    Vector2 effectDistance{1.f, -1.f};
    bool useGraphicAlpha = true;

    // Puts the shadow copy before the original vertices, so it draws first.
    void ModifyMesh(std::vector<UIVertex>& vertices) override;

    ENGINE_FIELDS(effectColor, effectDistance, useGraphicAlpha)

protected:
    // Rewrites vertices as one tinted copy per offset followed by the originals.
    void AddCopies(std::vector<UIVertex>& vertices, const Vector2* offsets, std::size_t count) const;
};

// Outline: four shadow copies at (±x, ±y) of effectDistance.
class Outline : public Shadow {
    ENGINE_COMPONENT(Outline, Shadow)
public:
    void ModifyMesh(std::vector<UIVertex>& vertices) override;
};

}  // namespace engine
