/*
 * Replaces the pixel buffer together with its size, marking the graphic dirty after each change,
 * and can fit the rectangle to the part shown.
 */
#include "engine/ui/RawImage.h"

#include "engine/ui/RectTransform.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(RawImage)

bool RawImage::SetTexture(int width, int height, std::vector<Color32> pixels) {
    // Negative sizes are refused before the casts, which would turn them into huge counts.
    if (width < 0 || height < 0 ||
        pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
        return false;
    }
    width_ = width;
    height_ = height;
    pixels_ = std::move(pixels);
    SetAllDirty();
    return true;
}

void RawImage::SetSolidTexture(int width, int height, Color32 fill) {
    if (width < 0 || height < 0) return;
    width_ = width;
    height_ = height;
    pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill);
    SetAllDirty();
}

void RawImage::ClearTexture() {
    width_ = height_ = 0;
    pixels_.clear();
    SetAllDirty();
}

void RawImage::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!rt || !hasTexture()) return;
    // With equal anchors the size delta is the whole size: a 200 x 100 texture with uvRect width
    // 0.5 gives 100 x 100.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta({preferredWidth(), preferredHeight()});
    SetAllDirty();
}

}  // namespace engine
