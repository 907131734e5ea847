/*
 * Fills the template's own texts and picture and then instantiates it, so all writes have to come
 * before the copy. The template keeps the values until the next call overwrites them.
 */
#include "slot/core/PaytableSymb.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/ui/ImageExtensions.h"

ENGINE_REGISTER_COMPONENT(PaytableSymb)

PaytableSymb* PaytableSymb::Create(engine::RectTransform* parent, std::string_view pay5xS, std::string_view pay4xS,
                                   std::string_view pay3xS, std::string_view prefix,
                                   std::shared_ptr<engine::Sprite> symbSprite, bool setNativeSize) {
    auto write = [prefix](const engine::Ref<engine::Text>& text, std::string_view value) {
        // A text that is not set is skipped, so a template may show fewer than three pays.
        if (engine::Text* t = text.Get()) t->SetText(std::string(prefix) + std::string(value));
    };
    write(pay5x, pay5xS);
    write(pay4x, pay4xS);
    write(pay3x, pay3xS);
    // Taken before symbSprite is moved away on the next line; the row's name needs it afterwards.
    // A null sprite adds nothing to the name.
    const std::string spriteName = symbSprite ? symbSprite->name : std::string();
    if (engine::Image* img = image.Get()) ImageExtensions::SetImageSprite(img, std::move(symbSprite), setNativeSize);
    PaytableSymb* row = engine::Instantiate(this, parent);
    if (row)
        row->gameObject()->SetName(gameObject()->name() + std::string(kNameSeparator) + spriteName +
                                   std::string(kNameSuffix));
    return row;
}
