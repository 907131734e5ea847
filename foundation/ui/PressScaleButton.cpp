/*
 * Pointer callbacks and Update drive a small state machine made of pressTime_, isPressed_ and
 * pointerInside_. PointerDown starts the clock, Update turns a long enough hold into a lock, and
 * PointerUp decides between tap, unlock and nothing. Clicks leave through FireHeld, which invokes
 * the event taken from the button.
 */
#include "foundation/ui/PressScaleButton.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "foundation/events/EventListener.h"

ENGINE_REGISTER_COMPONENT(PressScaleButton)

void PressScaleButton::Awake() {
    Halvik::EventListener* listener = Halvik::EventListener::Get(gameObject());
    engine::Ref<PressScaleButton> self = this;
    listener->onDown = [self](engine::GameObject*) {
        if (self) self->PointerDown();
    };
    listener->onUp = [self](engine::GameObject*) {
        if (self) self->PointerUp();
    };
    listener->onEnter = [self](engine::GameObject*) {
        if (self) self->PointerEnter();
    };
    listener->onExit = [self](engine::GameObject*) {
        if (self) self->PointerExit();
    };
    button_ = GetComponent<engine::Button>();
    emptyClick_ = engine::Button::ButtonClickedEvent();
}

bool PressScaleButton::ButtonUsable() const {
    engine::Button* button = button_.Get();
    return button && button->IsInteractable();
}

void PressScaleButton::ScaleTo(engine::Vector3 scale, float seconds) { engine::ScaleTo(transform(), scale, seconds); }

void PressScaleButton::FireHeld() {
    if (heldClick_) heldClick_->Invoke();
}

void PressScaleButton::PointerDown() {
    if (!ButtonUsable()) return;
    if (!isPressed_) ScaleTo(pressScale, scaleTime);
    pressTime_ = engine::Time::time();
    // Taken only once: a second press would otherwise store the empty event and lose the real
    // handlers.
    if (!heldClick_) {
        engine::Button* button = button_.Get();
        heldClick_ = button->onClick;
        button->onClick = emptyClick_;
    }
}

void PressScaleButton::Update() {
    if (isPressed_ || pressTime_ <= 0.0) return;
    const float scale = engine::Time::timeScale();
    // A stopped time scale would divide by zero below, so no long press fires while it lasts.
    if (scale <= 0.f) return;
    // At time scale 0.5, half a unit of game time counts as 0.5 / 0.5 = 1 second and reaches the
    // limit.
    if ((engine::Time::time() - pressTime_) / scale < longPressTime) return;
    // The flags are set before FireHeld so that handlers already see the lock. Clearing pressTime_
    // tells the coming PointerUp that this hold has been used.
    isPressed_ = true;
    isResetting_ = false;
    pressTime_ = 0.0;
    FireHeld();
    ScaleTo(longPressScale, scaleTime / 2.f);
}

void PressScaleButton::PointerUp() {
    if (!ButtonUsable()) return;
    if (pressTime_ <= 0.0) {
        // The long press already fired: the button stays locked and large.
        if (isPressed_) return;
        if (pointerInside_) {
            isResetting_ = false;
            FireHeld();
        }
    } else {
        pressTime_ = 0.0;
        if (isPressed_) {
            // Letting go outside keeps the lock, its scale and the pending unlock for a later tap.
            if (!pointerInside_) return;
            isPressed_ = false;
            isResetting_ = true;
            FireHeld();
        } else if (pointerInside_) {
            isResetting_ = false;
            FireHeld();
        }
    }
    ScaleTo(normalScale, scaleTime);
}

// Unlocks without firing a click and leaves isResetting_ as it is.
void PressScaleButton::UnPress() {
    isPressed_ = false;
    ScaleTo(normalScale, scaleTime);
}
