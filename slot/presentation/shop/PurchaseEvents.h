#pragma once
// Shows a message window for each purchase of the kit shop (success) and each failed one, and
// grants coins for items whose purchase event is bound to AddCoins. Connects to the purchaser that
// is live when it starts.
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Reflect.h"

namespace Vantor {
class WarningMessController;
}
class ShopPurchaser;

class PurchaseEvents : public engine::Behaviour {
    ENGINE_COMPONENT(PurchaseEvents, engine::Behaviour)
public:
    static constexpr std::string_view kGoodCaption = "Purchase";
    static constexpr std::string_view kGoodSuffix = " purchased successfully!";
    static constexpr std::string_view kFailedCaption = "Purchase failed";
    static constexpr std::string_view kFailedSuffix = ". Purchase failed.";
    static constexpr std::string_view kNoWalletLog = "PurchaseEvents: no wallet for coins ";
    static constexpr std::string_view kNoGuiLog = "PurchaseEvents: no GuiController for message ";

    // Without a template the default message window is used.
    engine::Ref<Vantor::WarningMessController> goodMessageTemplate;
    engine::Ref<Vantor::WarningMessController> failedMessageTemplate;
    bool showGoodMessage = true;
    bool showFailedMessage = true;
    ENGINE_FIELDS(goodMessageTemplate, failedMessageTemplate, showGoodMessage, showFailedMessage)

    // Bound to items' purchase events.
    void AddCoins(int count);

    void Start() override;
    void OnDestroy() override;

private:
    void OnGoodPurchase(const std::string& productId, const std::string& productName);
    void OnFailedPurchase(const std::string& productId, const std::string& reason);
    void ShowMessage(Vantor::WarningMessController* message_template, std::string_view caption,
                     const std::string& text);

    engine::Ref<ShopPurchaser> purchaser_;
    engine::EventToken goodToken_ = 0;
    engine::EventToken failedToken_ = 0;
};
