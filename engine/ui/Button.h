#pragma once
// A push button: raises onClick when clicked while active and interactable.
#include "engine/Reflect.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// Button. Clicks of the left (primary) pointer only.
class Button : public Selectable, public IPointerClickHandler {
    ENGINE_COMPONENT(Button, Selectable)
public:
    class ButtonClickedEvent : public UiEvent<> {};

    // Replaceable as a whole (assign another event); the old one keeps its listeners.
    ButtonClickedEvent onClick;

    // Raises onClick when active and interactable, as a click does.
    void Press();

    void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace engine
