#pragma once
// The kit shop: grants an item at once and locally when it is bought (there is no store and no
// payment step), by running the item's purchase event and then reporting the purchase. Items are
// looked up by id in the consumable, non-consumable and subscription tables in that order; the
// first match wins. One live instance: the first that wakes; a later one destroys its own object.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "slot/presentation/shop/ShopThingData.h"

class ShopPurchaser : public engine::Behaviour {
    ENGINE_COMPONENT(ShopPurchaser, engine::Behaviour)
public:
    static constexpr std::string_view kNotFoundReason = "Product not found";

    // Unset entries are skipped.
    std::vector<std::optional<ShopThingData>> consumable;
    std::vector<std::optional<ShopThingData>> nonConsumable;
    std::vector<std::optional<ShopThingData>> subscriptions;
    ENGINE_FIELDS(consumable, nonConsumable, subscriptions)

    // After a purchase: the product id and name.
    engine::Event<std::string, std::string> GoodPurchaseEvent;
    // The id was not found: the product id and the reason.
    engine::Event<std::string, std::string> FailedPurchaseEvent;

    static ShopPurchaser* Instance() { return instance_.Get(); }

    // Binds every sold item's click event to buying it (its earlier listeners are dropped).
    void InitializePurchasing();
    void BuyProductID(std::string_view productId);
    // The first item of that id, or null.
    ShopThingData* FindProduct(std::string_view productId);

    void Awake() override;
    void Start() override;

private:
    static inline engine::Ref<ShopPurchaser> instance_;
};
