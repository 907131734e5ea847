#pragma once
// Button hook that opens the store page for rating the game. Only the Android address is used.
#include <string>

#include "engine/Component.h"
#include "engine/Reflect.h"

class RateUsButton : public engine::Behaviour {
    ENGINE_COMPONENT(RateUsButton, engine::Behaviour)
public:
    std::string ANDROID_RATE_URL;  // set in the scene
    std::string IOS_RATE_URL;      // kept for the scene data

    ENGINE_FIELDS(ANDROID_RATE_URL, IOS_RATE_URL)

    // Nothing for an empty address.
    void Click();
};
