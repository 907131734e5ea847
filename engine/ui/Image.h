#pragma once
// A UI graphic showing a sprite: simple, nine-sliced, tiled or partly filled.
#include <memory>

#include "engine/Assets.h"
#include "engine/Reflect.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"

namespace engine {

// A float that every write keeps within 0..1 (NaN reads as 0); reads as a plain float.
struct UnitFloat {
    float value = 1.f;
    UnitFloat(float v = 1.f) : value(Clamp(v)) {}  // NOLINT: assigned like a float
    UnitFloat& operator=(float v) {
        value = Clamp(v);
        return *this;
    }
    operator float() const { return value; }  // NOLINT
    static float Clamp(float v) { return v >= 0.f ? (v <= 1.f ? v : 1.f) : 0.f; }
};

// Image. Defaults: no sprite (drawn as a plain colour), type Simple, fill Radial360 from the
// bottom, clockwise, fill amount 1, aspect not preserved, centre filled. Its vertex stream is one
// quad over the rectangle; slicing, tiling and fill are state the renderer applies. In templates
// the type is the member "imageType" ("type" names the component).
class Image : public Graphic, public ILayoutElement {
    ENGINE_COMPONENT(Image, Graphic)
public:
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
    // fillOrigin values by method: Horizontal Left 0 / Right 1; Vertical Bottom 0 / Top 1;
    // Radial90 BottomLeft 0, TopLeft 1, TopRight 2, BottomRight 3; Radial180 and Radial360
    // Bottom 0, Left 1, Top 2, Right 3.
    std::shared_ptr<Sprite> sprite;
    Type type = Type::Simple;
    bool preserveAspect = false;
    bool fillCenter = true;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    UnitFloat fillAmount = 1.f;
    bool fillClockwise = true;

    // Sprite pixels per canvas unit: the sprite's pixels per unit over the canvas's reference
    // pixels per unit (100 without a canvas); 1 without a sprite.
    float pixelsPerUnit() const;
    // Sizes the rectangle to the sprite's pixel size / pixelsPerUnit() (anchors collapse to
    // anchorMin); nothing without a sprite.
    void SetNativeSize();
    // True when the sprite is drawn as nine slices (Sliced or Tiled with a border).
    bool hasBorder() const { return sprite && sprite->HasBorder(); }

    // Layout: preferred size is the sprite's size in canvas units (its border for sliced and
    // tiled images), 0 without a sprite.
    float minWidth() const override;
    float preferredWidth() const override;
    float minHeight() const override;
    float preferredHeight() const override;

    template <class EngineVisitor>
    void EngineVisitFields(EngineVisitor&& engineVisitor) {
        ::engine::reflect::VisitBaseFields(*this, engineVisitor);
        VisitOwnFields(*this, engineVisitor);
        fillAmount = fillAmount.value;  // clamps what a template wrote
    }
    template <class EngineVisitor>
    void EngineVisitFields(EngineVisitor&& engineVisitor) const {
        ::engine::reflect::VisitBaseFields(*this, engineVisitor);
        VisitOwnFields(*this, engineVisitor);
    }

private:
    template <class Self, class EngineVisitor>
    static void VisitOwnFields(Self& self, EngineVisitor& engineVisitor) {
        engineVisitor("sprite", self.sprite);
        engineVisitor("imageType", self.type);  // "type" names the component in templates
        engineVisitor("preserveAspect", self.preserveAspect);
        engineVisitor("fillCenter", self.fillCenter);
        engineVisitor("fillMethod", self.fillMethod);
        engineVisitor("fillOrigin", self.fillOrigin);
        engineVisitor("fillAmount", self.fillAmount.value);
        engineVisitor("fillClockwise", self.fillClockwise);
    }
};

}  // namespace engine
