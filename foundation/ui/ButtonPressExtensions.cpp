/*
 * Both calls go through GetPressSprites, which adds a PressSprites component to the button on
 * first use and afterwards returns the same one. The looks are then read from that component and
 * not from the button, so repeating either call gives the same result.
 */
#include "foundation/ui/ButtonPressExtensions.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/ui/PressSprites.h"

ENGINE_REGISTER_COMPONENT(PressSprites)

PressSprites* ButtonPressExtensions::GetPressSprites(engine::Button* button) {
    if (!button) return nullptr;
    if (auto* existing = button->GetComponent<PressSprites>()) return existing;
    auto* sprites = button->gameObject()->AddComponent<PressSprites>();
    engine::Image* image = button->image();
    // Captured before the caller swaps anything; later the image and spriteState may already hold
    // exchanged sprites.
    sprites->normalSprite = image ? image->sprite : nullptr;
    sprites->pressedSprite = button->spriteState.pressedSprite;
    return sprites;
}

void ButtonPressExtensions::SetPressed(engine::Button* b) {
    PressSprites* sprites = GetPressSprites(b);
    if (!sprites) return;
    if (engine::Image* image = b->image()) {
        image->sprite = sprites->pressedSprite;
        image->SetAllDirty();
    }
    // The button's own press sprite becomes the normal one, the reverse of the image.
    b->spriteState.pressedSprite = sprites->normalSprite;
}

void ButtonPressExtensions::Release(engine::Button* b) {
    PressSprites* sprites = GetPressSprites(b);
    if (!sprites) return;
    if (engine::Image* image = b->image()) {
        image->sprite = sprites->normalSprite;
        image->SetAllDirty();
    }
    b->spriteState.pressedSprite = sprites->pressedSprite;
}
