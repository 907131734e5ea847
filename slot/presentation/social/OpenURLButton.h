#pragma once
// Button hook that opens a web address in the system's browser.
#include <string>

#include "engine/Component.h"
#include "engine/Reflect.h"

class OpenURLButton : public engine::Behaviour {
    ENGINE_COMPONENT(OpenURLButton, engine::Behaviour)
public:
    std::string URL;  // set in the scene

    ENGINE_FIELDS(URL)

    // Nothing for an empty address.
    void Click();
};
