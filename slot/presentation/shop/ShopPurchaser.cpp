/*
 * Links shop buttons to purchases: Start gives each item with an id a click listener, which calls
 * BuyProductID, which looks the item up and runs its purchase event. Listeners of
 * GoodPurchaseEvent hear of it only after that grant, while an unknown id raises just
 * FailedPurchaseEvent.
 */
#include "slot/presentation/shop/ShopPurchaser.h"

#include <array>

#include "engine/GameObject.h"

ENGINE_REGISTER_COMPONENT(ShopPurchaser)

void ShopPurchaser::Awake() {
    if (instance_ && instance_.Get() != this) {
        engine::Destroy(gameObject());
        return;
    }
    instance_ = this;
}

void ShopPurchaser::Start() {
    // Keeps a duplicate from binding its items if Start still runs after Awake asked for its
    // destruction.
    if (instance_.Get() != this) return;
    InitializePurchasing();
}

void ShopPurchaser::InitializePurchasing() {
    const engine::Ref<ShopPurchaser> self(this);
    for (auto* table : std::array{&consumable, &nonConsumable, &subscriptions}) {
        for (std::optional<ShopThingData>& item : *table) {
            if (!item || item->productId.empty()) continue;
            item->clickEvent.RemoveAllListeners();
            // Captures the id and not the item's address, so the item is looked up at each click
            // and changes to the tables cannot leave a dangling pointer.
            item->clickEvent.AddListener([self, id = item->productId] {
                if (ShopPurchaser* purchaser = self.Get()) purchaser->BuyProductID(id);
            });
        }
    }
}

// The result points into a table's vector, so it must not be kept across changes to that table.
ShopThingData* ShopPurchaser::FindProduct(std::string_view productId) {
    for (auto* table : std::array{&consumable, &nonConsumable, &subscriptions}) {
        for (std::optional<ShopThingData>& item : *table) {
            if (item && item->productId == productId) return &*item;
        }
    }
    return nullptr;
}

void ShopPurchaser::BuyProductID(std::string_view productId) {
    const std::string id(productId);
    const ShopThingData* item = FindProduct(id);
    if (!item) {
        FailedPurchaseEvent.Invoke(id, std::string(kNotFoundReason));
        return;
    }
    // Copies: the grant may change the tables.
    const std::string name = item->productName;
    const engine::UiEvent<> purchase = item->PurchaseEvent;
    purchase.Invoke();
    GoodPurchaseEvent.Invoke(id, name);
}
