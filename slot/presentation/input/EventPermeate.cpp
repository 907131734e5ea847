/*
 * Repeats the event system's raycast at the event's position and forwards the event only when the
 * chosen object is among the hits. The three handlers differ only in the interface they execute on
 * it. Each does its own lookup, so a press can be forwarded while its release, made elsewhere, is
 * not.
 */
#include "slot/presentation/input/EventPermeate.h"

#include <vector>

#include "engine/ui/EventSystem.h"

ENGINE_REGISTER_COMPONENT(EventPermeate)

engine::GameObject* EventPermeate::TargetUnder(const engine::PointerEventData& eventData) const {
    engine::GameObject* chosen = target.Get();
    engine::EventSystem* eventSystem = engine::EventSystem::current();
    if (!chosen || !eventSystem) return nullptr;
    std::vector<engine::RaycastResult> results;
    eventSystem->RaycastAll(eventData, results);
    // The whole hit list is searched, not just its front, because this element or others may lie
    // above the target.
    for (const engine::RaycastResult& result : results) {
        if (result.gameObject.Get() == chosen) return chosen;
    }
    return nullptr;
}

void EventPermeate::OnPointerDown(engine::PointerEventData& eventData) {
    if (engine::GameObject* go = TargetUnder(eventData)) {
        engine::ExecuteEvents::Execute<engine::IPointerDownHandler, engine::PointerEventData>(
            go, eventData, engine::ExecuteEvents::pointerDownHandler);
    }
}

void EventPermeate::OnPointerUp(engine::PointerEventData& eventData) {
    if (engine::GameObject* go = TargetUnder(eventData)) {
        engine::ExecuteEvents::Execute<engine::IPointerUpHandler, engine::PointerEventData>(
            go, eventData, engine::ExecuteEvents::pointerUpHandler);
    }
}

void EventPermeate::OnPointerClick(engine::PointerEventData& eventData) {
    if (engine::GameObject* go = TargetUnder(eventData)) {
        engine::ExecuteEvents::Execute<engine::IPointerClickHandler, engine::PointerEventData>(
            go, eventData, engine::ExecuteEvents::pointerClickHandler);
    }
}
