/*
 * Copies this template under a list and hands the copy's buy button the item's click event. For
 * items from ShopPurchaser's tables, Create must run after InitializePurchasing: the event is
 * copied, so a listener bound later does not reach the button.
 */
#include "slot/presentation/shop/ShopItemCreator.h"

#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "slot/presentation/shop/ShopThingData.h"

ENGINE_REGISTER_COMPONENT(ShopItemCreator)

ShopItemCreator* ShopItemCreator::Create(engine::RectTransform* parent, const ShopThingData& shopThingData) {
    ShopItemCreator* item = engine::Instantiate(this, parent);
    if (!item) return nullptr;
    item->transform()->SetLocalScale({1.f, 1.f, 1.f});
    if (engine::Button* button = item->thingBuyButton.Get()) {
        button->onClick.RemoveAllListeners();
        button->onClick = shopThingData.clickEvent;
    }
    return item;
}
