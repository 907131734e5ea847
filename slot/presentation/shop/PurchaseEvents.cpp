/*
 * Turns the purchaser's two events into message windows, and offers AddCoins as the grant that an
 * item's purchase event can call. Start subscribes according to the two show flags, the handlers
 * build the text, and ShowMessage picks the window. OnDestroy undoes the subscriptions on the same
 * purchaser.
 */
#include "slot/presentation/shop/PurchaseEvents.h"

#include "foundation/util/GameLog.h"
#include "slot/core/SlotPlayer.h"
#include "slot/presentation/popups/GuiController.h"
#include "slot/presentation/popups/WarningMessController.h"
#include "slot/presentation/shop/ShopPurchaser.h"

ENGINE_REGISTER_COMPONENT(PurchaseEvents)

void PurchaseEvents::Start() {
    ShopPurchaser* purchaser = ShopPurchaser::Instance();
    // There is no later attempt, so a purchaser must be live by now or this object shows no
    // purchase messages.
    if (!purchaser) return;
    purchaser_ = purchaser;
    // The handlers hold a Ref instead of a bare this, so an event raised after this object is
    // destroyed does nothing.
    const engine::Ref<PurchaseEvents> self(this);
    if (showGoodMessage) {
        goodToken_ = purchaser->GoodPurchaseEvent.Subscribe([self](std::string id, std::string name) {
            if (self) self->OnGoodPurchase(id, name);
        });
    }
    if (showFailedMessage) {
        failedToken_ = purchaser->FailedPurchaseEvent.Subscribe([self](std::string id, std::string reason) {
            if (self) self->OnFailedPurchase(id, reason);
        });
    }
}

void PurchaseEvents::OnDestroy() {
    // Tokens belong to the purchaser they came from, which need not be the current Instance(). If
    // it has been destroyed, its events went with it.
    ShopPurchaser* purchaser = purchaser_.Get();
    if (!purchaser) return;
    purchaser->GoodPurchaseEvent.Unsubscribe(goodToken_);
    purchaser->FailedPurchaseEvent.Unsubscribe(failedToken_);
}

void PurchaseEvents::AddCoins(int count) {
    SlotPlayer* wallet = SlotPlayer::Instance();
    if (!wallet) {
        GameLog::LogWarning(kNoWalletLog, count);
        return;
    }
    wallet->AddCoins(count);
}

void PurchaseEvents::OnGoodPurchase(const std::string& /*productId*/, const std::string& productName) {
    ShowMessage(goodMessageTemplate.Get(), kGoodCaption, productName + std::string(kGoodSuffix));
}

void PurchaseEvents::OnFailedPurchase(const std::string& /*productId*/, const std::string& reason) {
    // For an unknown id the text becomes "Product not found. Purchase failed."
    ShowMessage(failedMessageTemplate.Get(), kFailedCaption, reason + std::string(kFailedSuffix));
}

void PurchaseEvents::ShowMessage(Vantor::WarningMessController* message_template, std::string_view caption,
                                 const std::string& text) {
    GuiController* gui = GuiController::Instance();
    if (!gui) {
        GameLog::LogWarning(kNoGuiLog, text);
        return;
    }
    const GuiController::Callback nothing = [] {};
    // With a template the caption argument is not used; only the text is passed on.
    if (message_template) {
        gui->ShowMessageWithYesNoCloseButton(message_template, "", text, nothing, nullptr, nullptr);
    } else {
        gui->ShowMessageWithYesNoCloseButton(caption, text, nothing, nullptr, nullptr);
    }
}
