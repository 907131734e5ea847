#pragma once
// For a fortune wheel placed directly in a scene: after the first frame it unblocks the wheel's spin
// button and makes every result pay into the wallet and unblock the wheel again, so it can be spun
// again and again.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/Routine.h"

namespace VantorFW {

class WheelController;

class WheelStarter : public engine::Behaviour {
    ENGINE_COMPONENT(WheelStarter, engine::Behaviour)
public:
    engine::Ref<WheelController> wheelController;  // the wheel on this object when not set
    ENGINE_FIELDS(wheelController)

    void Start() override;

private:
    engine::Routine StartAfterFirstFrame();
};

}  // namespace VantorFW
