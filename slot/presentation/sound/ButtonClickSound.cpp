/*
 * Start hooks ClickSound to the button on the same object, and each click asks the current sound
 * manager to play without delay.
 */
#include "slot/presentation/sound/ButtonClickSound.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "slot/presentation/sound/SoundMaster.h"

ENGINE_REGISTER_COMPONENT(ButtonClickSound)

void ButtonClickSound::Start() {
    engine::Button* button = GetComponent<engine::Button>();
    button_ = button;
    if (!button) return;
    // Listed once, however often the object starts over.
    button->onClick.RemoveListener(listener_);
    const engine::Ref<ButtonClickSound> self(this);
    listener_ = button->onClick.AddListener([self] {
        if (self) self->ClickSound();
    });
}

void ButtonClickSound::ClickSound() {
    SoundMaster* master = SoundMaster::Instance();
    if (!master) return;
    if (clickSound) {
        master->PlayClip(0.f, clickSound);
    } else {
        // The null callback sends this to the manager's shared source, the same route the own clip
        // takes above.
        master->SoundPlayClick(0.f, nullptr);
    }
}
