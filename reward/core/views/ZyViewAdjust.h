#pragma once
// Fits a view's canvas to the screen: narrow screens match the reference width, wide ones (16:9
// and wider) the height.
#include "engine/Component.h"
#include "engine/Reflect.h"

class ZyViewAdjust : public engine::Behaviour {
    ENGINE_COMPONENT(ZyViewAdjust, engine::Behaviour)
public:
    static constexpr float kWideRatio = 1.7777778f;
    ENGINE_FIELDS()

    void Awake() override;
};
