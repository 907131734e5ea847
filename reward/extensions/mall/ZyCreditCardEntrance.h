#pragma once
// The credit-card entrance of the main screen and the life listener of the card's mask page: when
// that page closes after a guided cash-out, the game's guide runs (the game's SDK manager adds it
// to the entrance model).
#include <functional>
#include <string_view>

#include "engine/Reflect.h"
#include "reward/core/SDKViewLifeListener.h"
#include "reward/extensions/core/ExtendsView.h"
#include "reward/features/withdraw/ZyWithdrawView.h"

class ZyCreaditCardEntranceModle {
public:
    // Created on first use; Engine::Reset (tests: a new run) drops it.
    static ZyCreaditCardEntranceModle& Instance();
    std::function<void()> ZyCreaditCardEntranceGuide;
};

class CreditCardMaskListener : public SDKViewLifeListener {
public:
    explicit CreditCardMaskListener(bool isGuide) : _isGuide(isGuide) {}
    void OnDestroy() override;

private:
    bool _isGuide;
};

class ZyCreditCardEntrance : public ExtendsView {
    ENGINE_COMPONENT(ZyCreditCardEntrance, ExtendsView)
public:
    // The one currency whose withdrawals go into the virtual credit card.
    static constexpr std::string_view kCreditCardCurrency = ZyWithdrawView::kCreditCardCurrency;
    static constexpr int kOnTop = -1;
    ENGINE_FIELDS()

    // Shown exactly while logged in with the card's currency (any letter case) and a usable cash
    // display (Balance 1).
    void FlushUI();
    // Without an e-mail on the account the card's gift page opens first.
    void OpenCreditCardGift();
    void Start() override;

    static bool AccountUsesCard();
};
