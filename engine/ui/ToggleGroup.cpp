/*
 * Tracks member toggles in registration order and enforces the limit on how many are on. It works
 * together with Toggle::Set: a toggle turning on calls NotifyToggleOn, which switches the others
 * off through their own setters, and each of those asks AnyTogglesOn whether it may stay off.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(ToggleGroup)

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    if (!toggle) return;
    // References that no longer resolve are dropped here, and the check below makes registering
    // twice harmless, so a toggle keeps its first position.
    std::erase_if(toggles_, [](const Ref<Toggle>& t) { return !t.Get(); });
    if (std::none_of(toggles_.begin(), toggles_.end(), [toggle](const Ref<Toggle>& t) { return t.Get() == toggle; })) {
        toggles_.emplace_back(toggle);
    }
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    std::erase_if(toggles_, [toggle](const Ref<Toggle>& t) { return !t.Get() || t.Get() == toggle; });
}

std::vector<Toggle*> ToggleGroup::toggles() const {
    std::vector<Toggle*> out;
    for (const auto& t : toggles_) {
        if (Toggle* toggle = t.Get()) out.push_back(toggle);
    }
    return out;
}

// The caller must already be on: the others then find a lit member through AnyTogglesOn and stay
// off instead of switching themselves back on.
void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
    // Members may leave or join while their events run: walk a copy.
    for (Toggle* other : toggles()) {
        if (other == toggle) continue;
        if (sendCallback) {
            other->SetIsOn(false);
        } else {
            other->SetIsOnWithoutNotify(false);
        }
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](const Ref<Toggle>& t) { return t.Get() && t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (const auto& t : toggles_) {
        if (Toggle* toggle = t.Get(); toggle && toggle->isOn()) out.push_back(toggle);
    }
    return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    for (const auto& t : toggles_) {
        if (Toggle* toggle = t.Get(); toggle && toggle->isOn()) return toggle;
    }
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    const bool oldAllow = allowSwitchOff;
    // Without this, the last lit member would find no other on and turn itself back on in
    // Toggle::Set.
    allowSwitchOff = true;
    for (Toggle* toggle : toggles()) {
        if (sendCallback) {
            toggle->SetIsOn(false);
        } else {
            toggle->SetIsOnWithoutNotify(false);
        }
    }
    allowSwitchOff = oldAllow;
}

void ToggleGroup::EnsureValidState() {
    std::vector<Toggle*> members = toggles();
    if (members.empty()) return;
    if (!allowSwitchOff && !AnyTogglesOn()) {
        members.front()->SetIsOn(true);
        return;
    }
    // With members off, on, on, the second is kept and the third switched off; it stays off
    // because the second still counts as on.
    Toggle* first = GetFirstActiveToggle();
    for (Toggle* toggle : ActiveToggles()) {
        if (toggle != first) toggle->SetIsOn(false);
    }
}

}  // namespace engine
