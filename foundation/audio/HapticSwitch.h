#pragma once
// A separate switch for a light haptic tick. Initialises the haptics when it wakes and releases
// them when destroyed. vibrate defaults to off.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Reflect.h"

class HapticSwitch : public engine::Behaviour {
    ENGINE_COMPONENT(HapticSwitch, engine::Behaviour)
public:
    bool vibrate = false;
    ENGINE_FIELDS(vibrate)

    // The last switch that woke, or null.
    static HapticSwitch* instance() { return instance_.Get(); }

    // A light-impact tick when vibrate is on.
    void Impact();

    void Awake() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<HapticSwitch> instance_;
};
