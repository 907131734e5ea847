#pragma once
// Gives the button on its object a click sound: its own clip, or the sound manager's click.
#include <memory>

#include "engine/Assets.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/ui/UiEvent.h"

namespace engine {
class Button;
}

class ButtonClickSound : public engine::Behaviour {
    ENGINE_COMPONENT(ButtonClickSound, engine::Behaviour)
public:
    std::shared_ptr<engine::AudioClip> clickSound;  // may be missing
    ENGINE_FIELDS(clickSound)

    void ClickSound();

    void Start() override;

private:
    engine::Ref<engine::Button> button_;
    engine::ListenerToken listener_ = 0;
};
