/*
 * Pairs haptics setup on waking with release on destruction; vibrate gates only the tick, not the
 * setup.
 */
#include "foundation/audio/HapticSwitch.h"

#include "engine/audio/Haptics.h"

ENGINE_REGISTER_COMPONENT(HapticSwitch)

void HapticSwitch::Awake() {
    instance_ = this;
    engine::Haptics::Initialize();
}

void HapticSwitch::OnDestroy() { engine::Haptics::Release(); }

void HapticSwitch::Impact() {
    if (vibrate) engine::Haptics::ImpactLight();
}
