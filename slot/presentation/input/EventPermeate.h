#pragma once
// A UI element that hands its pointer presses, releases and clicks on to one chosen object lying
// under the same screen point (nothing when that object is not under it).
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/ui/EventInterfaces.h"

class EventPermeate : public engine::Behaviour,
                      public engine::IPointerDownHandler,
                      public engine::IPointerUpHandler,
                      public engine::IPointerClickHandler {
    ENGINE_COMPONENT(EventPermeate, engine::Behaviour)
public:
    engine::Ref<engine::GameObject> target;
    ENGINE_FIELDS(target)

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;

private:
    // The target when it lies under the event's point.
    engine::GameObject* TargetUnder(const engine::PointerEventData& eventData) const;
};
