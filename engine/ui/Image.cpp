/*
 * Converts a sprite's pixel dimensions into canvas units, both for the sizes reported to layout
 * and for SetNativeSize; all of them divide by pixelsPerUnit().
 */
#include "engine/ui/Image.h"

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Image)

float Image::pixelsPerUnit() const {
    if (!sprite) return 1.f;
    const Canvas* c = canvas();
    const float reference = c ? c->referencePixelsPerUnit : Canvas::kDefaultReferencePixelsPerUnit;
    // A sprite at 200 against a reference of 100 gives 2, so 400 pixels become 200 units. The
    // fallbacks to 1 keep the result above zero, because callers divide by it.
    const float ppu = reference > 0.f ? sprite->pixelsPerUnit / reference : 1.f;
    return ppu > 0.f ? ppu : 1.f;
}

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!sprite || !rt) return;
    const float ppu = pixelsPerUnit();
    // With the anchors together, the size delta set next is the full size.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta({static_cast<float>(sprite->width) / ppu, static_cast<float>(sprite->height) / ppu});
    SetAllDirty();
}

// Only the border resists shrinking: x and z add up for the width, y and w for the height.
float Image::minWidth() const {
    if (!sprite || !(type == Type::Sliced || type == Type::Tiled)) return 0.f;
    return (sprite->border.x + sprite->border.z) / pixelsPerUnit();
}

float Image::preferredWidth() const {
    if (!sprite) return 0.f;
    if (type == Type::Sliced || type == Type::Tiled) return (sprite->border.x + sprite->border.z) / pixelsPerUnit();
    return static_cast<float>(sprite->width) / pixelsPerUnit();
}

float Image::minHeight() const {
    if (!sprite || !(type == Type::Sliced || type == Type::Tiled)) return 0.f;
    return (sprite->border.y + sprite->border.w) / pixelsPerUnit();
}

float Image::preferredHeight() const {
    if (!sprite) return 0.f;
    if (type == Type::Sliced || type == Type::Tiled) return (sprite->border.y + sprite->border.w) / pixelsPerUnit();
    return static_cast<float>(sprite->height) / pixelsPerUnit();
}

}  // namespace engine
