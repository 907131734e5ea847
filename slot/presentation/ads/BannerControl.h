#pragma once
// Scene data only: whether a banner is meant to be shown.
#include "engine/Component.h"
#include "engine/Reflect.h"

enum class BannerState { Show = 0, Hide = 1 };

class BannerControl : public engine::Behaviour {
    ENGINE_COMPONENT(BannerControl, engine::Behaviour)
public:
    BannerState banner = BannerState::Show;
    ENGINE_FIELDS(banner)
};
