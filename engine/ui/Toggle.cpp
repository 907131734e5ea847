/*
 * Keeps an on/off state, the check graphic that mirrors it and membership of a group in step.
 * Clicks and setters end in Set, which lets an active group switch the other members off or refuse
 * a switch-off before the graphic and listeners see the result. Enabling joins the group and
 * disabling leaves it.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Toggle)

void Toggle::Awake() {
    Selectable::Awake();
    ShowState();
}

ToggleGroup* Toggle::group() const { return group_.Get(); }

void Toggle::SetGroup(ToggleGroup* newGroup) {
    if (ToggleGroup* old = registeredIn_.Get(); old && old != newGroup) old->UnregisterToggle(this);
    registeredIn_ = nullptr;
    group_ = newGroup;
    if (newGroup && IsActive()) {
        newGroup->RegisterToggle(this);
        registeredIn_ = newGroup;
        if (isOn_ && newGroup->isActiveAndEnabled()) newGroup->NotifyToggleOn(this);
    }
}

void Toggle::OnEnable() {
    SetGroup(group_.Get());
    ShowState();
}

void Toggle::OnDisable() {
    // group_ is left alone, so OnEnable can join the same group again.
    if (ToggleGroup* g = registeredIn_.Get()) g->UnregisterToggle(this);
    registeredIn_ = nullptr;
    Selectable::OnDisable();
}

void Toggle::SetIsOn(bool value) { Set(value, true); }
void Toggle::SetIsOnWithoutNotify(bool value) { Set(value, false); }

void Toggle::Set(bool value, bool sendCallback) {
    if (isOn_ == value) return;
    isOn_ = value;
    ToggleGroup* g = group_.Get();
    if (g && g->isActiveAndEnabled() && IsActive()) {
        // isOn_ is already stored, so AnyTogglesOn counts the new state. Switching off the only
        // lit member finds none on, goes back to true, and listeners then receive true.
        if (isOn_ || (!g->AnyTogglesOn() && !g->allowSwitchOff)) {
            isOn_ = true;
            g->NotifyToggleOn(this, sendCallback);
        }
    }
    ShowState();
    if (sendCallback) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowState() {
    if (Graphic* check = graphic.Get()) check->SetEnabled(isOn_);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    if (!IsActive() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

}  // namespace engine
