#pragma once
// Button hook that opens the support page in the system's browser.
#include <string>

#include "engine/Component.h"
#include "engine/Reflect.h"

namespace Vantor {

class SupportButton : public engine::Behaviour {
    ENGINE_COMPONENT(SupportButton, engine::Behaviour)
public:
    std::string SUPPORT_URL;  // set in the scene; no default address

    ENGINE_FIELDS(SUPPORT_URL)

    // Opens SUPPORT_URL when it is set (web addresses only, as the engine's opener allows).
    void Click();
};

}  // namespace Vantor
