#pragma once
// A click relay for buttons wired in the scene: FirstButton_Click raises clickFirstEvent.
#include "engine/Component.h"
#include "engine/Reflect.h"
#include "engine/ui/Button.h"

class Inspector_Button : public engine::Behaviour {
    ENGINE_COMPONENT(Inspector_Button, engine::Behaviour)
public:
    engine::Button::ButtonClickedEvent clickFirstEvent;

    void FirstButton_Click();
};
