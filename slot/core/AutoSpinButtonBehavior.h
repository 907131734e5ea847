#pragma once
// The machine's auto-spin button: a release raises its click; it shows itself pressed while auto
// mode is on, whatever switched the mode.
#include <string_view>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {
class Button;
}
class SceneButton;
class SlotControls;

class AutoSpinButtonBehavior : public engine::Behaviour,
                               public engine::IPointerDownHandler,
                               public engine::IPointerUpHandler,
                               public engine::IPointerExitHandler {
    ENGINE_COMPONENT(AutoSpinButtonBehavior, engine::Behaviour)
public:
    static constexpr std::string_view kStartLog = "AutoSpinButton: auto mode";
    static constexpr std::string_view kClickLog = ": auto-spin button click, auto mode";

    engine::Ref<SlotControls> slotControls;
    ENGINE_FIELDS(slotControls)

    // Raised on a release over the button.
    engine::Event<> ClickEvent;

    // The interactable flag of the button component and of the scene button, each when present.
    void SetInteractable(bool interactable);
    // The button component's flag, else the scene button's, else true.
    bool Interactable() const;

    void OnPointerDown(engine::PointerEventData&) override {}
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData&) override {}

    void Start() override;

private:
    void LookUp();
    void ShowPressed(bool autoMode);

    engine::Ref<engine::Button> button_;
    engine::Ref<SceneButton> sceneButton_;
    engine::EventSubscription autoModeSubscription_;
};
