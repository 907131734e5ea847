/*
 * Declares a page component with a gift view, an e-mail input view and the buttons for claiming,
 * binding and closing. Other code can ask through IsSending whether a send is under way, but
 * cannot set that state.
 */
#pragma once
// Asks a player without an e-mail address to bind one before the card page opens.
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "reward/core/views/ZyView.h"

class ZyCreditCardGiftView : public ZyCommonView {
    ENGINE_COMPONENT(ZyCreditCardGiftView, ZyCommonView)
public:
    static constexpr std::string_view kReportValue = "credit_card_gift";
    static constexpr std::string_view kBoundText = "E-mail bound";
    static constexpr float kToastSeconds = 2.f;
    static constexpr std::string_view kBindLog = "ZyCreditCardGiftView e-mail binding: ";

    engine::Ref<engine::GameObject> GiftView;
    engine::Ref<engine::GameObject> EmailInputView;
    engine::Ref<engine::Button> btnClaim;
    engine::Ref<engine::InputField> emailInput;
    engine::Ref<engine::Button> btnBind;
    engine::Ref<engine::Button> btnClose;
    // Lists the references handed to the engine's reflection; sending_ stays out of the list
    // because it is run state of one open page.
    ENGINE_FIELDS(GiftView, EmailInputView, btnClaim, emailInput, btnBind, btnClose)

    void OnClaimClick();
    void BindEmail();
    void CloseView();
    bool IsSending() const { return sending_; }

    void Start() override;

private:
    // False on a newly made page, and private so that only the class itself can change it.
    bool sending_ = false;
};
