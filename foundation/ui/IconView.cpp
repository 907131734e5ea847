/*
 * SetIcon records the id even when there is no image to show the sprite.
 */
#include "foundation/ui/IconView.h"

ENGINE_REGISTER_COMPONENT(IconView)

void IconView::SetIcon(std::shared_ptr<engine::Sprite> sprite, int id, int /*pay3*/, int /*pay4*/, int /*pay5*/) {
    if (engine::Image* image = iconImage.Get()) {
        image->sprite = std::move(sprite);
        image->SetAllDirty();
    }
    iconId = id;
}
