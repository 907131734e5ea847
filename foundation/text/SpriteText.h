#pragma once
// Puts the renderer on the same object (typically a text mesh's) on a chosen sorting layer and
// order. An invalid layer id becomes the first sorting layer's; a negative order read from a scene
// or template is raised to 0.
#include <algorithm>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Reflect.h"

namespace engine {
class Renderer;
}

class SpriteText : public engine::Behaviour {
    ENGINE_COMPONENT(SpriteText, engine::Behaviour)
public:
    int sortingOrder = 0;
    int sortingLayerID = 0;

    template <class EngineVisitor>
    void EngineVisitFields(EngineVisitor&& engineVisitor) {
        ::engine::reflect::VisitBaseFields(*this, engineVisitor);
        engineVisitor("sortingOrder", sortingOrder);
        engineVisitor("sortingLayerID", sortingLayerID);
        OnValidate();
    }
    template <class EngineVisitor>
    void EngineVisitFields(EngineVisitor&& engineVisitor) const {
        ::engine::reflect::VisitBaseFields(*this, engineVisitor);
        engineVisitor("sortingOrder", sortingOrder);
        engineVisitor("sortingLayerID", sortingLayerID);
    }

    int SortingLayerID() const { return sortingLayerID; }
    // An invalid id is replaced by the first sorting layer's; then RefreshSort.
    void SetSortingLayerID(int id);
    // Pushes layer and order to the renderer.
    void RefreshSort();
    // The values as set on the scene are checked: the order is at least 0.
    void OnValidate() { sortingOrder = std::max(0, sortingOrder); }

    void Start() override;

private:
    static int ValidLayer(int id);
    engine::Ref<engine::Renderer> renderer_;
};
