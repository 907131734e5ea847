#pragma once
// Scale feedback and press-and-hold on a button. A short tap inside fires the button's click on
// release; a hold of longPressTime seconds fires it once at the hold and locks the button in the
// long-press scale; the next tap inside fires it again with IsResetting true and unlocks it.
// The button's own click event is taken over at the first press, so the button no longer fires
// it by itself; click handlers tell the cases apart with IsPressed and IsResetting.
#include <optional>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/ui/Button.h"

class PressScaleButton : public engine::Behaviour {
    ENGINE_COMPONENT(PressScaleButton, engine::Behaviour)
public:
    // Seconds of hold (game time over the time scale) that make a long press.
    static constexpr float longPressTime = 1.0f;

    engine::Vector3 pressScale{1.f, 0.8f, 1.f};
    engine::Vector3 longPressScale{1.1f, 0.7f, 1.1f};
    engine::Vector3 normalScale{1.f, 1.f, 1.f};
    // Seconds of each scale tween (half of it to the long-press scale).
    float scaleTime = 0.2f;

    ENGINE_FIELDS(pressScale, longPressScale, normalScale, scaleTime)

    // Locked by a long press.
    bool IsPressed() const { return isPressed_; }
    // The last click released a lock.
    bool IsResetting() const { return isResetting_; }
    void UnPress();

    void Awake() override;
    void Update() override;

    // Pointer events (from the object's EventListener).
    void PointerDown();
    void PointerUp();
    void PointerEnter() { pointerInside_ = true; }
    void PointerExit() { pointerInside_ = false; }

private:
    bool ButtonUsable() const;
    void ScaleTo(engine::Vector3 scale, float seconds);
    void FireHeld();

    engine::Ref<engine::Button> button_;
    double pressTime_ = 0.0;  // game time of the current press; 0 when none
    bool pointerInside_ = false;
    bool isPressed_ = false;
    bool isResetting_ = false;
    std::optional<engine::Button::ButtonClickedEvent> heldClick_;
    engine::Button::ButtonClickedEvent emptyClick_;
};
