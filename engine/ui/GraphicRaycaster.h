#pragma once
// Finds the graphics of one canvas under a screen point. A canvas receives pointer events only
// when it (or, for graphics of nested canvases, their own canvas) carries a GraphicRaycaster.
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Reflect.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class Camera;
class Canvas;
class Graphic;
class RectTransform;

// GraphicRaycaster. Tests the graphics whose nearest canvas is the canvas on this object:
// enabled, raycastTarget on, active, hit by Graphic::IsRaycastHit and not hidden or blocked by
// masks and canvas groups (IsPointVisibleThroughMasks). The canvas's graphics are kept in draw
// order with their screen boxes; the list is walked again only when the object tree changed, and a
// box is remade only when its graphic or the camera moved. A point outside a box skips the exact test.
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
    struct Entry {
        Graphic* graphic;
        const RectTransform* rect;
        int depth;                     // walk order of the graphic's object
        std::uint64_t boxVersion = 0;  // the rect's version the box was made at; 0 none
        std::uint64_t boxEpoch = 0;    // the camera state it was made for
        bool boxUsable = false;        // false: the exact test decides alone
        Vector2 boxMin, boxMax;        // screen pixels, padded
    };
    // The camera's state that screen boxes depend on.
    struct CameraState {
        const Camera* camera = nullptr;
        std::uint64_t version = 0;
        bool orthographic = true;
        float orthographicSize = 0, fieldOfView = 0, nearClipPlane = 0;
        int width = 0, height = 0;
        friend bool operator==(const CameraState&, const CameraState&) = default;
    };
    void Rebuild();
    void UpdateBox(Entry& entry, const Camera* camera) const;

    // Reused between calls.
    std::vector<Pending> hits_;
    std::vector<Transform*> walk_;
    std::vector<Entry> entries_;
    std::uint64_t builtStructure_ = 0;
    const Transform* builtRoot_ = nullptr;
    CameraState cameraState_;
    std::uint64_t cameraEpoch_ = 1;
    std::uint64_t checkedPose_ = 0;  // the pose version all boxes were last checked at
    std::uint64_t checkedEpoch_ = 0;
};

}  // namespace engine
