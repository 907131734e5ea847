#pragma once
// A sprite button on a 2D collider: a press shows the pressed sprite (a toggle button, canFixed,
// flips its pressed state); the release over it shows the sprite of its state and raises the click
// events. Presses are ignored while it is not interactable. A press dragged off before the release
// gets no release and no click.
#include <memory>

#include "engine/Assets.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/ui/UiEvent.h"
#include "slot/presentation/input/TouchPadMessageTarget.h"

namespace engine {
class SpriteRenderer;
}

class SceneButton : public TouchPadMessageTarget {
    ENGINE_COMPONENT(SceneButton, TouchPadMessageTarget)
public:
    std::shared_ptr<engine::Sprite> normalSprite;
    std::shared_ptr<engine::Sprite> pressedSprite;
    // A toggle button: the pressed state survives the release.
    bool canFixed = false;
    bool interactable = true;
    ENGINE_FIELDS(normalSprite, pressedSprite, canFixed, interactable)

    engine::UiEvent<> clickEvent;
    engine::Event<SceneButton*> clickEventAction;

    bool Pressed() const { return pressed_; }
    // Pressed (or not) with the matching sprite.
    void SetPressed();
    void Release();

    void Start() override;

private:
    void OnPress(TouchPadEventArgs& tpea);
    void OnRelease(TouchPadEventArgs& tpea);
    // The pressed or normal sprite by Pressed, when the renderer and both sprites exist.
    void RefreshSprite();

    engine::Ref<engine::SpriteRenderer> spriteRenderer_;
    bool pointerDown_ = false;
    bool pressed_ = false;
};
