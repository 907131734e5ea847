/*
 * Raycasts again at the position of a click it received and executes the click handler directly on
 * the first hit that is not its own object.
 */
#include "reward/core/views/ZyPassClickButton.h"

#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"

ENGINE_REGISTER_COMPONENT(ZyPassClickButton)

void ZyPassClickButton::OnPointerClick(engine::PointerEventData& eventData) {
    engine::EventSystem* system = engine::EventSystem::current();
    if (!system) return;
    std::vector<engine::RaycastResult> results;
    system->RaycastAll(eventData, results);
    for (const engine::RaycastResult& result : results) {
        engine::GameObject* target = result.gameObject.Get();
        // This object can be among the hits; executing the click on it would enter this method
        // again without end.
        if (!target || target == gameObject()) continue;
        engine::ExecuteEvents::Execute<engine::IPointerClickHandler, engine::PointerEventData>(
            target, eventData, engine::ExecuteEvents::PointerClick);
        // One object at most gets the click, even when several lie under the pointer.
        return;
    }
}
