/*
 * Attaches pointer handlers to the object's EventListener in Awake, so that a press and a release
 * each start one scale tween.
 */
#include "shell/blocks/ButtonEventScale.h"

#include "engine/tween/TransformTweens.h"
#include "foundation/events/EventListener.h"

ENGINE_REGISTER_COMPONENT(ButtonEventScale)

void ButtonEventScale::Awake() {
    button.Reset(gameObject()->GetComponent<engine::Button>());
    Halvik::EventListener* listener = Halvik::EventListener::Get(gameObject());
    // The handlers look the component up through this Ref at each event, so one that fires after
    // it is destroyed does nothing.
    engine::Ref<ButtonEventScale> self(this);
    listener->onDown = [self](engine::GameObject*) {
        if (ButtonEventScale* me = self.Get()) me->ScaleTo(me->pressScale);
    };
    listener->onUp = [self](engine::GameObject*) {
        if (ButtonEventScale* me = self.Get()) me->ScaleTo(me->normalScale);
    };
}

void ButtonEventScale::ScaleTo(const engine::Vector3& scale) {
    if (button && !button->IsInteractable()) return;
    engine::ScaleTo(transform(), scale, scaleTime);
}
