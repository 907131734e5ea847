#pragma once
// Base of everything the UI draws: colour, hit testing, draw order and the vertex stream.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Reflect.h"
#include "engine/ui/UIVertex.h"
#include "engine/world/Material.h"

namespace engine {

class Camera;
class Canvas;
class RectTransform;

// Where a graphic lands in drawing. Greater keys draw later (on top): overlay canvases above
// camera and world canvases, then sorting layer (by the layer's order), sorting order, and last
// the hierarchy order (parents before children, earlier siblings first).
struct DrawOrderKey {
    int overlay = 0;  // 1 when the graphic's root canvas is a screen overlay
    int sortingLayerValue = 0;
    int sortingOrder = 0;
    const Transform* node = nullptr;  // the graphic's transform, for the hierarchy order

    friend bool operator<(const DrawOrderKey& a, const DrawOrderKey& b);
    friend bool operator>(const DrawOrderKey& a, const DrawOrderKey& b) { return b < a; }
};

// True when a comes before b in the hierarchy: scene order, then depth-first, parents first.
bool HierarchyBefore(const Transform* a, const Transform* b);

// Graphic. Defaults: colour white, raycast target on. Lives on an object with a RectTransform
// under a Canvas.
class Graphic : public Behaviour {
    ENGINE_COMPONENT(Graphic, Behaviour)
public:
    Color color = Color::white();
    bool raycastTarget = true;
    std::shared_ptr<Material> material;  // null: the default UI material

    RectTransform* rectTransform() const;
    // Nearest enabled canvas on this object or above; null outside a canvas. Cached until the
    // object tree changes.
    Canvas* canvas() const;
    // Default hit test: screenPoint (pixels) inside the graphic's rectangle as drawn. eventCamera
    // is null for overlay canvases; otherwise the camera projecting the canvas (when null, the
    // canvas's own event camera is used).
    virtual bool IsRaycastHit(Vector2 screenPoint, const Camera* eventCamera) const;
    DrawOrderKey GetDrawOrderKey() const;
    // colour alpha times the alpha of the canvas groups above.
    float EffectiveAlpha() const;

    // The mesh in local space: built from the current state, then passed through the enabled
    // mesh modifiers on this object. Valid until the next call.
    const std::vector<UIVertex>& GetVertices();

    // Change marks for a renderer and for layout. Layouts are rebuilt every frame anyway; the
    // marks tell a renderer what to upload again and are cleared by ClearDirty.
    void SetAllDirty() {
        SetVerticesDirty();
        SetLayoutDirty();
        SetMaterialDirty();
    }
    void SetVerticesDirty() { verticesDirty_ = true; }
    void SetLayoutDirty() { layoutDirty_ = true; }
    void SetMaterialDirty() { materialDirty_ = true; }
    bool verticesDirty() const { return verticesDirty_; }
    bool layoutDirty() const { return layoutDirty_; }
    bool materialDirty() const { return materialDirty_; }
    void ClearDirty() { verticesDirty_ = layoutDirty_ = materialDirty_ = false; }

    void Awake() override;
    void OnEnable() override { SetAllDirty(); }

    ENGINE_FIELDS(color, raycastTarget, material)

protected:
    // Fills out (already empty) with this graphic's own mesh. Default: one quad over the rectangle.
    virtual void PopulateMesh(std::vector<UIVertex>& out);
    // Appends a quad (0 top-left, 1 top-right, 2 bottom-right, 3 bottom-right, 4 bottom-left,
    // 5 top-left) from the lower-left and upper-right corners, with uv over 0..1.
    static void AddQuad(std::vector<UIVertex>& out, Vector2 min, Vector2 max, Color32 color);

private:
    friend bool IsPointVisibleThroughMasks(const Graphic& graphic, Vector2 screenPoint, const Camera* eventCamera);
    // A canvas, mask or canvas group on this object or above, for the mask test; a null component
    // ends the components of one object.
    struct MaskLink {
        const Component* component;
        std::uint8_t kind;
    };

    std::vector<UIVertex> vertices_;
    bool verticesDirty_ = true;
    bool layoutDirty_ = true;
    bool materialDirty_ = true;
    // Looked up again only after the object tree changed (Transform::structureVersion).
    mutable Canvas* canvas_ = nullptr;
    mutable std::uint64_t canvasStructure_ = 0;
    mutable std::vector<MaskLink> maskChain_;
    mutable std::uint64_t maskChainStructure_ = 0;
};

}  // namespace engine
