#pragma once
// A transparent clickable object that hands each click to the topmost other UI object under it.
#include "engine/Component.h"
#include "engine/Reflect.h"
#include "engine/ui/EventInterfaces.h"

class ZyPassClickButton : public engine::Behaviour, public engine::IPointerClickHandler {
    ENGINE_COMPONENT(ZyPassClickButton, engine::Behaviour)
public:
    ENGINE_FIELDS()

    void OnPointerClick(engine::PointerEventData& eventData) override;
};
