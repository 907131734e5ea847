/*
 * Turns the inherited touch events into button behaviour: Start caches the sprite renderer and
 * subscribes, a press arms the button through pointerDown_, and a release counts only while it is
 * armed. A toggle flips pressed_ at the press, so click listeners already read the new state at
 * the release.
 */
#include "slot/presentation/input/SceneButton.h"

#include "engine/GameObject.h"
#include "engine/world/SpriteRenderer.h"

ENGINE_REGISTER_COMPONENT(SceneButton)

void SceneButton::Start() {
    spriteRenderer_ = GetComponent<engine::SpriteRenderer>();
    // The handlers capture a Ref instead of a bare this, so a call after the component is gone
    // does nothing.
    const engine::Ref<SceneButton> self(this);
    PointerUpEvent.Subscribe([self](TouchPadEventArgs& tpea) {
        if (self) self->OnRelease(tpea);
    });
    PointerDownEvent.Subscribe([self](TouchPadEventArgs& tpea) {
        if (self) self->OnPress(tpea);
    });
}

void SceneButton::OnPress(TouchPadEventArgs& /*tpea*/) {
    if (!interactable) return;
    pointerDown_ = true;
    if (canFixed) pressed_ = !pressed_;
    // Set directly, not from pressed_: a toggle being switched off has pressed_ false by now, yet
    // its press still shows the pressed sprite.
    if (engine::SpriteRenderer* renderer = spriteRenderer_.Get(); renderer && pressedSprite) {
        renderer->sprite = pressedSprite;
    }
}

void SceneButton::OnRelease(TouchPadEventArgs& /*tpea*/) {
    if (!interactable || !pointerDown_) return;
    pointerDown_ = false;
    if (!canFixed) pressed_ = false;
    RefreshSprite();
    clickEvent.Invoke();
    clickEventAction.Invoke(this);
}

void SceneButton::SetPressed() {
    pressed_ = true;
    RefreshSprite();
}

void SceneButton::Release() {
    pressed_ = false;
    RefreshSprite();
}

void SceneButton::RefreshSprite() {
    engine::SpriteRenderer* renderer = spriteRenderer_.Get();
    if (!renderer || !normalSprite || !pressedSprite) return;
    renderer->sprite = pressed_ ? pressedSprite : normalSprite;
}
