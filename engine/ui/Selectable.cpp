/*
 * Keeps three flags, set by pointer and selection events, and derives one selection state from
 * them together with the interactable check. The state is worked out on each query rather than
 * stored, so currentSelectionState is the single place where priority is decided, and the tint,
 * sprite and trigger getters follow it. Selection goes through the event system: a press or Select
 * asks for it, and hasSelection_ changes when OnSelect, OnDeselect or OnDisable runs.
 */
#include "engine/ui/Selectable.h"

#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Selectable)

void Selectable::Awake() {
    // The usual set-up: the graphic on the same object is the one that shows the state.
    if (!targetGraphic.IsSet()) targetGraphic = GetComponent<Graphic>();
}

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::EffectiveInteractable(gameObject()); }

Image* Selectable::image() const { return dynamic_cast<Image*>(targetGraphic.Get()); }

RectTransform* Selectable::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

// The first match wins, so the order is the priority: a selected widget under the pointer reports
// Selected, not Highlighted, and a held one reports Pressed even after the pointer has moved off
// it.
SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown_) return SelectionState::Pressed;
    if (hasSelection_) return SelectionState::Selected;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

Color Selectable::CurrentTintColor() const {
    Color c = colors.normalColor;
    if (transition == Transition::ColorTint) {
        switch (currentSelectionState()) {
            case SelectionState::Normal:
                c = colors.normalColor;
                break;
            case SelectionState::Highlighted:
                c = colors.highlightedColor;
                break;
            case SelectionState::Pressed:
                c = colors.pressedColor;
                break;
            case SelectionState::Selected:
                c = colors.selectedColor;
                break;
            case SelectionState::Disabled:
                c = colors.disabledColor;
                break;
        }
    }
    // The multiplier scales alpha along with the colour and nothing is clamped here: at 2, a
    // channel of 0.6 becomes 1.2.
    const float m = colors.colorMultiplier;
    return {c.r * m, c.g * m, c.b * m, c.a * m};
}

std::shared_ptr<Sprite> Selectable::CurrentSprite() const {
    if (transition != Transition::SpriteSwap) return nullptr;
    switch (currentSelectionState()) {
        case SelectionState::Highlighted:
            return spriteState.highlightedSprite;
        case SelectionState::Pressed:
            return spriteState.pressedSprite;
        case SelectionState::Selected:
            return spriteState.selectedSprite;
        case SelectionState::Disabled:
            return spriteState.disabledSprite;
        case SelectionState::Normal:
            break;
    }
    return nullptr;
}

// Does not look at transition, unlike the tint and sprite getters. The reference points into
// animationTriggers, so it must not outlive this component.
const std::string& Selectable::CurrentTrigger() const {
    switch (currentSelectionState()) {
        case SelectionState::Highlighted:
            return animationTriggers.highlightedTrigger;
        case SelectionState::Pressed:
            return animationTriggers.pressedTrigger;
        case SelectionState::Selected:
            return animationTriggers.selectedTrigger;
        case SelectionState::Disabled:
            return animationTriggers.disabledTrigger;
        case SelectionState::Normal:
            break;
    }
    return animationTriggers.normalTrigger;
}

void Selectable::Select() {
    EventSystem* system = EventSystem::current();
    // A request made while another selection is in progress is dropped, not queued.
    if (!system || system->alreadySelecting()) return;
    system->SetSelectedGameObject(gameObject());
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    if (IsInteractable()) {
        if (EventSystem* system = EventSystem::current(); system && !system->alreadySelecting()) {
            system->SetSelectedGameObject(gameObject(), eventData);
        }
    }
    // Recorded even when not interactable. Disabled is tested first and hides it, but a widget
    // that becomes interactable while still held then reports Pressed.
    pointerDown_ = true;
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    pointerDown_ = false;
}

void Selectable::OnPointerEnter(PointerEventData&) { pointerInside_ = true; }
void Selectable::OnPointerExit(PointerEventData&) { pointerInside_ = false; }
void Selectable::OnSelect(BaseEventData&) { hasSelection_ = true; }
void Selectable::OnDeselect(BaseEventData&) { hasSelection_ = false; }

void Selectable::OnDisable() {
    // Without this reset a widget disabled in mid-press would keep its flags and could still
    // report Pressed when enabled again.
    pointerInside_ = false;
    pointerDown_ = false;
    hasSelection_ = false;
}

}  // namespace engine
