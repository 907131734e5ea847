#pragma once
// Finds the graphics of one canvas under a screen point. A canvas receives pointer events only
// when it (or, for graphics of nested canvases, their own canvas) carries a GraphicRaycaster.
#include <vector>

#include "engine/Component.h"
#include "engine/Reflect.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class Camera;
class Canvas;
class Graphic;

// GraphicRaycaster. Tests the graphics whose nearest canvas is the canvas on this object:
// enabled, raycastTarget on, active, hit by Graphic::IsRaycastHit and not hidden or blocked by
// masks and canvas groups (IsPointVisibleThroughMasks).
class GraphicRaycaster : public Behaviour {
    ENGINE_COMPONENT(GraphicRaycaster, Behaviour)
public:
    // The canvas on this object (null when there is none: nothing is found).
    Canvas* canvas() const;
    // Null for overlay canvases, else the canvas's camera.
    Camera* eventCamera() const;

    // Appends the hits at eventData.position, topmost first.
    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList);

    // Enabled ray casters on active objects, in the order they were enabled.
    static const std::vector<GraphicRaycaster*>& all();

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Pending {
        Graphic* graphic;
        int depth;
    };
    // Reused between calls.
    std::vector<Pending> hits_;
    std::vector<Transform*> walk_;
};

}  // namespace engine
