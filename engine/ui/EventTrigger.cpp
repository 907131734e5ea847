#include "engine/ui/EventTrigger.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(EventTrigger)

ListenerToken EventTrigger::AddListener(EventTriggerType type, TriggerEvent::Listener listener) {
    Entry entry;
    entry.eventID = type;
    const ListenerToken token = entry.callback.AddListener(std::move(listener));
    triggers.push_back(std::move(entry));
    return token;
}

void EventTrigger::Execute(EventTriggerType type, BaseEventData& eventData) {
    // Index walk: a callback may add entries (which run from the next event on).
    const std::size_t count = triggers.size();
    for (std::size_t i = 0; i < count && i < triggers.size(); ++i) {
        if (triggers[i].eventID != type) continue;
        const TriggerEvent callback = triggers[i].callback;  // survives the entry being removed
        callback.Invoke(eventData);
    }
}

}  // namespace engine
