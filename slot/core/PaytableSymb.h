#pragma once
// One row of the pay-table window: a symbol's picture and what five, four and three of it pay.
#include <memory>
#include <string_view>

#include "engine/Assets.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Reflect.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

class PaytableSymb : public engine::Behaviour {
    ENGINE_COMPONENT(PaytableSymb, engine::Behaviour)
public:
    static constexpr std::string_view kNameSeparator = "_";
    static constexpr std::string_view kNameSuffix = "";

    engine::Ref<engine::Text> pay5x;
    engine::Ref<engine::Text> pay4x;
    engine::Ref<engine::Text> pay3x;
    engine::Ref<engine::Image> image;
    ENGINE_FIELDS(pay5x, pay4x, pay3x, image)

    // Called on the template: writes the texts and picture onto it, then makes a copy under parent
    // named after the template and the sprite; the copy carries the values just set.
    PaytableSymb* Create(engine::RectTransform* parent, std::string_view pay5xS, std::string_view pay4xS,
                         std::string_view pay3xS, std::string_view prefix, std::shared_ptr<engine::Sprite> symbSprite,
                         bool setNativeSize);
};
