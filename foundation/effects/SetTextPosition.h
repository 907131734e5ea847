#pragma once
// Lays the wheel's sectors out on a circle of radius dist (world units) around this object:
// sector 0 straight above, the others clockwise, each turned to its angle.
#include "engine/Component.h"
#include "engine/Reflect.h"

namespace VantorFW {

class SetTextPosition : public engine::Behaviour {
    ENGINE_COMPONENT(SetTextPosition, engine::Behaviour)
public:
    float dist = 2.5f;

    ENGINE_FIELDS(dist)

    void SetPostion();
};

}  // namespace VantorFW
