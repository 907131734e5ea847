#pragma once
// Grants the one-time social bonus when a social login succeeds.
#include <string_view>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Reflect.h"

class SocialLoginRewarder : public engine::Behaviour {
    ENGINE_COMPONENT(SocialLoginRewarder, engine::Behaviour)
public:
    static constexpr std::string_view kNoWalletWarning = "SocialLoginRewarder: no wallet for the social bonus";

    void Start() override;
    void OnDestroy() override;

    // The wallet pays the bonus only once per installation.
    void AddSocialCoins();

private:
    engine::EventToken loginToken_ = 0;
    engine::EventToken textToken_ = 0;
    engine::EventToken logoutToken_ = 0;
    bool subscribed_ = false;
};
