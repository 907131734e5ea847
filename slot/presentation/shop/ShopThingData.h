#pragma once
// One item of the kit shop, set up in the scene: its display name and id, what buying it grants
// (its purchase event) and the click event of its buy button. Items with an empty id are not sold.
#include <string>

#include "engine/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiEvent.h"

struct ShopThingData {
    std::string productName;
    std::string productId;
    engine::UiEvent<> PurchaseEvent;
    engine::Button::ButtonClickedEvent clickEvent;
    ENGINE_FIELDS(productName, productId)

    ShopThingData() = default;
    ShopThingData(const ShopThingData&) = default;
    ShopThingData& operator=(const ShopThingData&) = default;
    // A copy of all four fields; nothing is copied from a null source.
    explicit ShopThingData(const ShopThingData* source) {
        if (source) *this = *source;
    }
};
