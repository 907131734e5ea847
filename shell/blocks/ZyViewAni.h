#pragma once
// Plays a view's opening animation each time its object is enabled.
#include "engine/Component.h"
#include "engine/Reflect.h"

enum class ViewAniType { None = 0, Scale_Outback = 1 };

class ZyViewAni : public engine::Behaviour {
    ENGINE_COMPONENT(ZyViewAni, engine::Behaviour)
public:
    static constexpr float kStartScale = 0.85f;
    static constexpr float kSeconds = 0.5f;

    ViewAniType viewType = ViewAniType::None;
    ENGINE_FIELDS(viewType)

    void OnEnable() override;
};
