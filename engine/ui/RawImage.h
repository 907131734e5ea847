#pragma once
// A UI graphic showing a pixel buffer (a downloaded or generated texture) rather than a sprite.
#include <cstdint>
#include <vector>

#include "engine/Math.h"
#include "engine/Reflect.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"

namespace engine {

// RawImage. Pixels are RGBA rows from the bottom (width x height, row-major); empty by default.
// uvRect (default 0, 0, 1, 1) is the part of the texture shown.
class RawImage : public Graphic, public ILayoutElement {
    ENGINE_COMPONENT(RawImage, Graphic)
public:
    Rect uvRect{0.f, 0.f, 1.f, 1.f};

    int textureWidth() const { return width_; }
    int textureHeight() const { return height_; }
    const std::vector<Color32>& pixels() const { return pixels_; }
    bool hasTexture() const { return width_ > 0 && height_ > 0; }
    // Takes a texture; false (and no change) when pixels does not hold width x height entries.
    bool SetTexture(int width, int height, std::vector<Color32> pixels);
    // A width x height texture of one colour (for example the 1 x 1 white of a mask).
    void SetSolidTexture(int width, int height, Color32 fill);
    void ClearTexture();

    // Sizes the rectangle to the shown part of the texture in pixels (anchors collapse).
    void SetNativeSize();
    float preferredWidth() const override { return static_cast<float>(width_) * uvRect.width; }
    float preferredHeight() const override { return static_cast<float>(height_) * uvRect.height; }
    float minWidth() const override { return 0.f; }
    float minHeight() const override { return 0.f; }

    ENGINE_FIELDS(uvRect)

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Color32> pixels_;
};

}  // namespace engine
