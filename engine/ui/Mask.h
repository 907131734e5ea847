#pragma once
// Clipping: a Mask clips its children to its graphic's rectangle, a RectMask2D to its rectangle.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Reflect.h"

namespace engine {

class Camera;
class Graphic;
class RectTransform;

// Mask. Needs a Graphic on the same object (its shape); showMaskGraphic (default true) says
// whether that graphic is drawn itself.
class Mask : public Behaviour {
    ENGINE_COMPONENT(Mask, Behaviour)
public:
    bool showMaskGraphic = true;

    Graphic* graphic() const;
    RectTransform* rectTransform() const;
    // True while enabled with an enabled graphic.
    bool MaskEnabled() const;
    // Hit tests pass only where the mask shows (inside its rectangle); true while not masking.
    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const;

    ENGINE_FIELDS(showMaskGraphic)
};

// RectMask2D: clips children to its own rectangle shrunk by padding (x left, y bottom, z right,
// w top; canvas units, default zero). Needs no graphic.
class RectMask2D : public Behaviour {
    ENGINE_COMPONENT(RectMask2D, Behaviour)
public:
    Vector4 padding;

    RectTransform* rectTransform() const;
    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const;

    ENGINE_FIELDS(padding)
};

// True when no mask, rect mask or blocking canvas group on the graphic's object or above hides
// screenPoint (pixels) or blocks hits there. The walk stops after a canvas that overrides
// sorting, as the engine's hit test does. The camera is the graphic's canvas's event camera.
bool IsPointVisibleThroughMasks(const Graphic& graphic, Vector2 screenPoint);
bool IsPointVisibleThroughMasks(const Graphic& graphic, Vector2 screenPoint, const Camera* eventCamera);

}  // namespace engine
