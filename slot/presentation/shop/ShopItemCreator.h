#pragma once
// A shop item template: makes a copy under a list and gives its buy button the item's click event.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Reflect.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

struct ShopThingData;

class ShopItemCreator : public engine::Behaviour {
    ENGINE_COMPONENT(ShopItemCreator, engine::Behaviour)
public:
    engine::Ref<engine::Button> thingBuyButton;
    ENGINE_FIELDS(thingBuyButton)

    // The new item under parent at unit scale. Its button's click event becomes a copy of the
    // item's click event (as it is now), replacing the button's own listeners.
    ShopItemCreator* Create(engine::RectTransform* parent, const ShopThingData& shopThingData);
};
