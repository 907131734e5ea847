#include "slot/presentation/hud/BalanceGUIController.h"

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "foundation/text/NumberFormatter.h"
#include "slot/core/SlotPlayer.h"

ENGINE_REGISTER_COMPONENT(BalanceGUIController)

void BalanceGUIController::Start() { StartCoroutine(WaitForWallet()); }

engine::Routine BalanceGUIController::WaitForWallet() {
    while (!SlotPlayer::Instance()) co_await engine::WaitForEndOfFrame{};
    Connect(SlotPlayer::Instance());
}

void BalanceGUIController::Connect(SlotPlayer* wallet) {
    wallet_ = wallet;
    const engine::Ref<BalanceGUIController> self(this);
    changeToken_ = wallet->ChangeCoinsEvent.Subscribe([self](std::int64_t coins) {
        if (self) self->OnCoinsChanged(coins);
    });
    loadToken_ = wallet->LoadCoinsEvent.Subscribe([self](std::int64_t coins) {
        if (self) self->OnCoinsLoaded(coins);
    });
    MakeCounter(wallet->Coins());
    RefreshBalance();
}

void BalanceGUIController::MakeCounter(std::int64_t startValue) {
    engine::Text* text = balanceAmountText.Get();
    if (!text) return;
    const engine::Ref<BalanceGUIController> self(this);
    balanceCounter = std::make_unique<LongCounterTween>(text->gameObject(), startValue, kMinCountTime, kMaxCountTime,
                                                        true, [self](std::int64_t coins) {
                                                            if (self) self->ShowBalance(coins);
                                                        });
}

void BalanceGUIController::OnDestroy() {
    balanceCounter.reset();
    SlotPlayer* wallet = wallet_.Get();
    if (!wallet) return;
    wallet->ChangeCoinsEvent.Unsubscribe(changeToken_);
    wallet->LoadCoinsEvent.Unsubscribe(loadToken_);
}

void BalanceGUIController::RefreshBalance() {
    if (SlotPlayer* wallet = wallet_.Get()) Write(wallet->Coins());
}

void BalanceGUIController::OnCoinsChanged(std::int64_t coins) {
    if (balanceCounter) {
        balanceCounter->Tween(coins, kCoinsPerSecond);
    } else {
        Write(coins);
    }
}

// The counter starts over from the loaded value (any count under way is dropped), so the next
// change counts from the balance shown rather than from a stale one.
void BalanceGUIController::OnCoinsLoaded(std::int64_t coins) {
    if (balanceCounter) MakeCounter(coins);
    Write(coins);
}

void BalanceGUIController::ShowBalance(std::int64_t coins) {
    if (IsDestroyed() || !balanceAmountText) return;
    Write(coins);
}

void BalanceGUIController::Write(std::int64_t coins) {
    engine::Text* text = balanceAmountText.Get();
    if (!text) return;
    text->SetText(coins < 1 ? std::string(kZeroBalanceText) : NumberFormatter::Format(coins, numberFormat));
}
