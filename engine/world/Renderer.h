#pragma once
// Base of everything drawn in the world: enabled flag (a disabled renderer is not drawn), sorting
// layer id (default layer 0) and order within it (default 0, higher on top), and a material.
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Reflect.h"
#include "engine/world/Bounds.h"
#include "engine/world/Material.h"

namespace engine {

class Renderer : public Behaviour {
    ENGINE_COMPONENT(Renderer, Behaviour)
public:
    int sortingLayerID = 0;
    int sortingOrder = 0;
    // The material as assigned, possibly shared with other renderers; null draws the default.
    std::shared_ptr<Material> sharedMaterial;

    ENGINE_FIELDS(sortingLayerID, sortingOrder, sharedMaterial)

    std::string sortingLayerName() const;
    // An unknown name selects the default layer.
    void SetSortingLayerName(std::string_view name);

    // This renderer's own material: the first call copies the shared one (or makes a default one),
    // so changing it leaves other renderers alone.
    Material* material();
    // Assigns a material as it is (shared, not copied).
    void SetMaterial(std::shared_ptr<Material> value);

    // World-space box around what the renderer draws.
    virtual Bounds bounds() const;
    // Drawn at all: enabled on an active object (there is no culling without a display).
    bool isVisible() const { return isActiveAndEnabled(); }

private:
    std::shared_ptr<Material> ownMaterial_;
};

// World box of a local box under a transform (the box of its eight transformed corners).
Bounds TransformBounds(const Transform& transform, const Bounds& local);

}  // namespace engine
