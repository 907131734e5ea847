#pragma once
// Remembers a button's normal and pressed looks, captured once on first use.
#include <memory>

#include "engine/Assets.h"
#include "engine/Component.h"
#include "engine/Reflect.h"

class PressSprites : public engine::Behaviour {
    ENGINE_COMPONENT(PressSprites, engine::Behaviour)
public:
    std::shared_ptr<engine::Sprite> normalSprite;
    std::shared_ptr<engine::Sprite> pressedSprite;
    ENGINE_FIELDS(normalSprite, pressedSprite)
};
