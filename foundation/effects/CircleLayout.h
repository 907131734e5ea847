#pragma once
// Places the active objects below this one evenly on a circle of radius dist (world units):
// clockwise from just right of the top, each turned to its angle. Nested descendants become
// direct children.
#include "engine/Component.h"
#include "engine/Reflect.h"

class CircleLayout : public engine::Behaviour {
    ENGINE_COMPONENT(CircleLayout, engine::Behaviour)
public:
    float dist = 7.f;

    ENGINE_FIELDS(dist)

    void SetPostion();
};
