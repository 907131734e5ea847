/*
 * Ties the static login event to the wallet: Start subscribes, a successful login leads to
 * AddSocialCoins, and OnDestroy drops the subscriptions again.
 */
#include "slot/presentation/social/SocialLoginRewarder.h"

#include <string>

#include "foundation/util/GameLog.h"
#include "slot/core/SlotPlayer.h"
#include "slot/presentation/social/SocialHolder.h"

ENGINE_REGISTER_COMPONENT(SocialLoginRewarder)

void SocialLoginRewarder::Start() {
    // The event is static and can outlive this component, so the handler holds a Ref and tests it
    // before use.
    engine::Ref<SocialLoginRewarder> self(this);
    loginToken_ = SocialHolder::LoginEvent.Subscribe([self](bool success, const std::string&) {
        if (success && self) self->AddSocialCoins();
    });
    textToken_ = SocialHolder::LoadTextEvent.Subscribe([](bool, const std::string&, const std::string&) {});
    logoutToken_ = SocialHolder::LogoutEvent.Subscribe([] {});
    subscribed_ = true;
}

void SocialLoginRewarder::OnDestroy() {
    // Without a finished Start the tokens are still their initial 0 and name no subscription of
    // ours.
    if (!subscribed_) return;
    SocialHolder::LoginEvent.Unsubscribe(loginToken_);
    SocialHolder::LoadTextEvent.Unsubscribe(textToken_);
    SocialHolder::LogoutEvent.Unsubscribe(logoutToken_);
    subscribed_ = false;
}

void SocialLoginRewarder::AddSocialCoins() {
    if (SlotPlayer* wallet = SlotPlayer::Instance()) {
        wallet->AddSocialCoins();
        return;
    }
    GameLog::LogWarning(kNoWalletWarning);
}
