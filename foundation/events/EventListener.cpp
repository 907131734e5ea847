/*
 * Every pointer override goes through Call, which skips an unset delegate; the event data is not
 * passed on.
 */
#include "foundation/events/EventListener.h"

namespace Halvik {

ENGINE_REGISTER_COMPONENT(EventListener)

namespace {
void Call(const EventListener::VoidDelegate& handler, engine::GameObject* go) {
    if (handler) handler(go);
}
}  // namespace

// Null in gives null out. Repeated calls return the same listener, so its delegate fields are
// shared: assigning onClick replaces whatever an earlier caller put there.
EventListener* EventListener::Get(engine::GameObject* go) {
    if (!go) return nullptr;
    if (EventListener* existing = go->GetComponent<EventListener>()) return existing;
    return go->AddComponent<EventListener>();
}

void EventListener::OnPointerClick(engine::PointerEventData&) { Call(onClick, gameObject()); }
void EventListener::OnPointerDown(engine::PointerEventData&) { Call(onDown, gameObject()); }
void EventListener::OnPointerEnter(engine::PointerEventData&) { Call(onEnter, gameObject()); }
void EventListener::OnPointerExit(engine::PointerEventData&) { Call(onExit, gameObject()); }
void EventListener::OnPointerUp(engine::PointerEventData&) { Call(onUp, gameObject()); }

}  // namespace Halvik
