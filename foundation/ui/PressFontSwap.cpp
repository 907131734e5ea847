/*
 * Awake hooks the object's EventListener, whose down and up callbacks reach Apply with the pressed
 * or the normal pair.
 */
#include "foundation/ui/PressFontSwap.h"

#include "engine/GameObject.h"
#include "foundation/events/EventListener.h"

ENGINE_REGISTER_COMPONENT(PressFontSwap)

void PressFontSwap::Awake() {
    button_ = GetComponent<engine::Button>();
    if (!button_) return;  // nothing to follow on an object without a button
    Halvik::EventListener* listener = Halvik::EventListener::Get(gameObject());
    // The callbacks can outlast this component, so they hold a Ref and test it instead of using
    // this.
    engine::Ref<PressFontSwap> self = this;
    listener->onDown = [self](engine::GameObject*) {
        if (self) self->PointerDown();
    };
    listener->onUp = [self](engine::GameObject*) {
        if (self) self->PointerUp();
    };
}

void PressFontSwap::Apply(const std::shared_ptr<engine::Font>& font,
                          const std::shared_ptr<engine::Material>& material) {
    engine::Button* button = button_.Get();
    engine::Text* text = buttonText.Get();
    // Checked before either assignment, so font and material change together or not at all.
    if (!button || !button->IsInteractable() || !text) return;
    text->font = font;
    text->material = material;
}
