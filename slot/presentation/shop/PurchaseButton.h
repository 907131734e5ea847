#pragma once
// Bound to a shop button with the product id as its argument: buys through the live purchaser.
#include <string_view>

#include "engine/Component.h"
#include "engine/Reflect.h"

class PurchaseButton : public engine::Behaviour {
    ENGINE_COMPONENT(PurchaseButton, engine::Behaviour)
public:
    static constexpr std::string_view kNoPurchaserLog = "PurchaseButton: no shop purchaser for ";

    void PurchaseByID(std::string_view productID);
};
