#pragma once
// Null-safe sprite setter.
#include <memory>

#include "engine/Assets.h"
#include "engine/ui/Image.h"

class ImageExtensions {
public:
    // Sets the sprite (none included); with a sprite and setNativeSize the image takes its size.
    static void SetImageSprite(engine::Image* image, std::shared_ptr<engine::Sprite> sprite, bool setNativeSize) {
        if (!image) return;
        image->sprite = std::move(sprite);
        image->SetAllDirty();
        if (image->sprite && setNativeSize) image->SetNativeSize();
    }
};
