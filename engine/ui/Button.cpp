/*
 * Turns a left click into onClick, through the same checks that a direct Press passes.
 */
#include "engine/ui/Button.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Button)

void Button::Press() {
    if (!IsActive() || !IsInteractable()) return;
    onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    Press();
}

}  // namespace engine
