/*
 * Shows or hides the credit-card entrance by the account's currency and opens the card's gift page
 * when it is pressed. The gift page gets a listener that runs the guide held by the shared
 * entrance model when the page is destroyed. Start calls FlushUI once; a login change after that
 * needs another call.
 */
#include "reward/extensions/mall/ZyCreditCardEntrance.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "reward/core/FrameConst.h"
#include "reward/core/views/SDKUIManager.h"

ENGINE_REGISTER_COMPONENT(ZyCreditCardEntrance)

ZyCreaditCardEntranceModle& ZyCreaditCardEntranceModle::Instance() {
    static std::unique_ptr<ZyCreaditCardEntranceModle> instance;
    // The static initialiser runs once, so a single reset hook is added however often Instance is
    // called. After a reset the next call creates a new model without a guide.
    static const bool resetHook = [] {
        engine::Engine::AddResetHook([] { instance.reset(); });
        return true;
    }();
    (void)resetHook;
    if (!instance) instance = std::make_unique<ZyCreaditCardEntranceModle>();
    return *instance;
}

void CreditCardMaskListener::OnDestroy() {
    // The guide is looked up at closing time, so one set while the page was open still runs.
    if (!_isGuide) return;
    // A copy: the guide may replace itself.
    if (auto guide = ZyCreaditCardEntranceModle::Instance().ZyCreaditCardEntranceGuide) guide();
}

bool ZyCreditCardEntrance::AccountUsesCard() {
    const auto& login = FrameConst::loginInfo();
    if (!login) return false;
    std::string currency = login->accountDto.currency;
    // The comparison works on an upper-case copy, so "usd" and "USD" count as equal. The unsigned
    // char parameter matters: toupper is undefined for negative values.
    std::transform(currency.begin(), currency.end(), currency.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return currency == kCreditCardCurrency;
}

void ZyCreditCardEntrance::FlushUI() {
    const auto& login = FrameConst::loginInfo();
    // AccountUsesCard is false without a login, so it must stand first to keep login from being
    // dereferenced when empty.
    gameObject()->SetActive(AccountUsesCard() && login->configDto.gameScenesMap.Balance == 1);
}

void ZyCreditCardEntrance::OpenCreditCardGift() {
    const auto& login = FrameConst::loginInfo();
    if (!login) return;
    // With an e-mail on the account the card's own pages open; they come with the card.
    if (!login->accountDto.email.empty()) return;
    SDKUIManager::Instance().ShowView(SceneCommonType::CreditCardGiftView, std::make_shared<CreditCardMaskListener>(true),
                                      kOnTop);
}

void ZyCreditCardEntrance::Start() {
    if (auto* button = GetComponent<engine::Button>()) {
        engine::Ref<ZyCreditCardEntrance> self(this);
        button->onClick.AddListener([self] {
            if (ZyCreditCardEntrance* entrance = self.Get()) entrance->OpenCreditCardGift();
        });
    }
    FlushUI();
}
