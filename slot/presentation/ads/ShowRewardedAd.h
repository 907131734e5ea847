#pragma once
// Button hook that asks the advert facade for a rewarded advert and runs the scene's complete or
// failed events on its answer.
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Reflect.h"
#include "engine/ui/UiEvent.h"

class ShowRewardedAd : public engine::Behaviour {
    ENGINE_COMPONENT(ShowRewardedAd, engine::Behaviour)
public:
    static constexpr std::string_view kDefaultAdName = "rewarded";

    std::string adName{kDefaultAdName};
    engine::UiEvent<> CompleteEvent;
    engine::UiEvent<> FailedEvent;

    ENGINE_FIELDS(adName)

    // Nothing without a live facade.
    void Show();
    // The facade's answer: CompleteEvent on success, else FailedEvent.
    void OnReward(bool success);
};
