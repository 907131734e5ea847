#pragma once
// The root of a UI tree: how it is placed on screen, its sorting, and its scale factor.
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Reflect.h"

namespace engine {

class Camera;
class RectTransform;

enum class RenderMode {
    ScreenSpaceOverlay = 0,  // drawn over everything; world units are screen pixels
    ScreenSpaceCamera = 1,   // placed planeDistance in front of worldCamera, filling its view
    WorldSpace = 2,          // a rectangle in the world, placed by its own transform
};

// Canvas. Defaults: overlay, no camera, plane distance 100 world units, default sorting layer
// (id 0), order 0, no override sorting, scale factor 1, 100 reference pixels per unit.
// A root canvas in a screen-space mode sizes its RectTransform to the screen divided by the scale
// factor; nested canvases draw with their root's sorting unless they override it.
class Canvas : public Behaviour {
    ENGINE_COMPONENT(Canvas, Behaviour)
public:
    static constexpr float kDefaultReferencePixelsPerUnit = 100.f;

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera;
    float planeDistance = 100.f;
    bool overrideSorting = false;
    int sortingOrder = 0;
    int sortingLayerID = 0;
    // Pixels of a sprite that make one canvas unit at scale 1 (Image sizes use it).
    float referencePixelsPerUnit = kDefaultReferencePixelsPerUnit;

    std::string sortingLayerName() const;
    // Unknown names select the default layer, as the engine does.
    void SetSortingLayerName(const std::string& name);

    // Screen pixels per canvas unit (only used by root screen-space canvases).
    float scaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float value);

    RectTransform* rectTransform() const;
    bool isRootCanvas() const;
    // The outermost enabled canvas above (itself when it is a root).
    Canvas* rootCanvas() const;
    // Mode of the root canvas, which decides how this tree reaches the screen.
    RenderMode effectiveRenderMode() const;
    // Camera that projects this canvas for hit tests: null for overlay (and for a camera-mode
    // canvas without a camera, which draws as overlay), the world camera otherwise.
    Camera* eventCamera() const;
    // Sorting used for drawing: its own when root or overriding, otherwise its parent canvas's.
    int effectiveSortingLayerID() const;
    int effectiveSortingOrder() const;

    // Runs the per-frame UI update now: canvas scalers, root canvas sizes and layouts.
    static void ForceUpdateCanvases();
    // Places a root screen-space canvas on the screen (also done every frame).
    void UpdateRootPlacement();

    void OnEnable() override;
    void OnDisable() override;

    template <class EngineVisitor>
    void EngineVisitFields(EngineVisitor&& engineVisitor) {
        ::engine::reflect::VisitBaseFields(*this, engineVisitor);
        VisitOwnFields(*this, engineVisitor);
        if (gameObject()) UpdateRootPlacement();
    }
    template <class EngineVisitor>
    void EngineVisitFields(EngineVisitor&& engineVisitor) const {
        ::engine::reflect::VisitBaseFields(*this, engineVisitor);
        VisitOwnFields(*this, engineVisitor);
    }

private:
    template <class Self, class EngineVisitor>
    static void VisitOwnFields(Self& self, EngineVisitor& engineVisitor) {
        engineVisitor("renderMode", self.renderMode);
        engineVisitor("worldCamera", self.worldCamera);
        engineVisitor("planeDistance", self.planeDistance);
        engineVisitor("overrideSorting", self.overrideSorting);
        engineVisitor("sortingOrder", self.sortingOrder);
        engineVisitor("sortingLayerID", self.sortingLayerID);
        engineVisitor("referencePixelsPerUnit", self.referencePixelsPerUnit);
        engineVisitor("scaleFactor", self.scaleFactor_);
    }
    float scaleFactor_ = 1.f;
};

}  // namespace engine
