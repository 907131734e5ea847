/*
 * Puts the sprite at the current language's index on the object's image, once on waking and again
 * at each refresh by the locale manager.
 */
#include "foundation/locale/LocalizeSprite.h"

#include "engine/ui/Image.h"
#include "foundation/locale/LocaleManager.h"

ENGINE_REGISTER_COMPONENT(LocalizeSprite)

void LocalizeSprite::Awake() {
    applyLocalize();
    // Registered after the first apply, so a language selection triggered by that apply does not
    // refresh this component a second time.
    LocaleManager::regUpdate(this);
}

void LocalizeSprite::applyLocalize() {
    if (key.empty()) return;
    std::int32_t i = LocaleManager::getLanguageIdx();
    if (i < 0 || i >= static_cast<std::int32_t>(key.size())) i = 0;
    // A null entry leaves the image as it was.
    if (const auto& sprite = key[static_cast<std::size_t>(i)]) TestLocalize(sprite);
}

void LocalizeSprite::TestLocalize(const std::shared_ptr<engine::Sprite>& sprite) {
    if (auto* image = GetComponent<engine::Image>()) image->sprite = sprite;
}
