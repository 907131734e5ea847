#pragma once
// The machine's auto-spin button: a release raises its click; it shows itself pressed while auto
// mode is on.
//
// Built so far: the interactable switch the bet controls use. The release handling and the pressed
// look come with the spin states.
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Reflect.h"

namespace engine {
class Button;
}
class SceneButton;

class AutoSpinButtonBehavior : public engine::Behaviour {
    ENGINE_COMPONENT(AutoSpinButtonBehavior, engine::Behaviour)
public:
    // Raised on a release over the button.
    engine::Event<> ClickEvent;

    // The interactable flag of the button component and of the scene button, each when present.
    void SetInteractable(bool interactable);
};
