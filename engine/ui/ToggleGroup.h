#pragma once
// Groups toggles so that at most one is on (exactly one unless switching off is allowed).
#include <vector>

#include "engine/Component.h"
#include "engine/Reflect.h"

namespace engine {

class Toggle;

// ToggleGroup. Default: switching the last toggle off is not allowed.
class ToggleGroup : public Behaviour {
    ENGINE_COMPONENT(ToggleGroup, Behaviour)
public:
    bool allowSwitchOff = false;

    ENGINE_FIELDS(allowSwitchOff)

    // Turns every other member off (raising their events when sendCallback).
    void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    // Without allowSwitchOff, turns the first member on when none is; of several members that are
    // on, keeps only the first.
    void EnsureValidState();
    bool AnyTogglesOn() const;
    // Members that are on, in registration order.
    std::vector<Toggle*> ActiveToggles() const;
    Toggle* GetFirstActiveToggle() const;
    void SetAllTogglesOff(bool sendCallback = true);
    // Registered members, in registration order.
    std::vector<Toggle*> toggles() const;

    void OnEnable() override { EnsureValidState(); }
    void Start() override { EnsureValidState(); }

private:
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
