/*
 * Forwards a button's product id to the live ShopPurchaser; with none live it logs a warning and
 * buys nothing.
 */
#include "slot/presentation/shop/PurchaseButton.h"

#include "foundation/util/GameLog.h"
#include "slot/presentation/shop/ShopPurchaser.h"

ENGINE_REGISTER_COMPONENT(PurchaseButton)

void PurchaseButton::PurchaseByID(std::string_view productID) {
    ShopPurchaser* purchaser = ShopPurchaser::Instance();
    if (!purchaser) {
        GameLog::LogWarning(kNoPurchaserLog, productID);
        return;
    }
    purchaser->BuyProductID(productID);
}
