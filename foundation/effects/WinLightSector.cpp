/*
 * Showing finds the sprite and hands it to a ColorFlasher; hiding stops that flasher and the
 * object's tweens before it resets the sprite's colour.
 */
#include "foundation/effects/WinLightSector.h"

#include "engine/GameObject.h"
#include "engine/world/SpriteRenderer.h"
#include "slot/presentation/tween/SimpleTween.h"

ENGINE_REGISTER_COMPONENT(WinLightSector)

void WinLightSector::ShowSectorWin() {
    lightSprite = GetComponent<engine::SpriteRenderer>();
    engine::SpriteRenderer* sprite = lightSprite.Get();
    if (!sprite) return;
    flasher = std::make_unique<ColorFlasher>(gameObject(), std::vector<engine::TextMesh*>{},
                                             std::vector<engine::Text*>{}, std::vector<engine::SpriteRenderer*>{sprite},
                                             std::vector<engine::Image*>{}, kPulsePeriod);
    flasher->FlashingAlpha();
}

void WinLightSector::HideSectorWin() {
    if (!ObjectExists()) return;
    // flasher is still null when no win was shown or the object has no sprite.
    if (flasher) flasher->Cancel();
    SimpleTween::Cancel(gameObject(), false);
    // Comes after the cancels, since the pulse can stop at any alpha and a running one could
    // overwrite this.
    if (engine::SpriteRenderer* sprite = lightSprite.Get()) sprite->color = engine::Color{1.f, 1.f, 1.f, 0.f};
}
