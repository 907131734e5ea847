#pragma once
// Relays the pointer events of its object to five delegate fields, each called with the object.
// The trigger's own configured entries are not run.
#include <functional>

#include "engine/GameObject.h"
#include "engine/Reflect.h"
#include "engine/ui/EventTrigger.h"

namespace Halvik {

class EventListener : public engine::EventTrigger {
    ENGINE_COMPONENT(EventListener, engine::EventTrigger)
public:
    using VoidDelegate = std::function<void(engine::GameObject* go)>;

    VoidDelegate onClick;
    VoidDelegate onDown;
    VoidDelegate onEnter;
    VoidDelegate onExit;
    VoidDelegate onUp;

    // The object's listener, added when it has none.
    static EventListener* Get(engine::GameObject* go);

    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
};

}  // namespace Halvik
