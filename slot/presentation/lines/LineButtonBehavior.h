#pragma once
// The touch button of one pay line: pressing it asks the lines controller to select the lines up to
// this one; it shows its pressed sprite while its line is selected. It reacts to the press, not to
// the release; presses are ignored while it is not interactable.
#include <memory>

#include "engine/Assets.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "slot/presentation/input/TouchPadMessageTarget.h"

namespace engine {
class SpriteRenderer;
}

class LineButtonBehavior : public TouchPadMessageTarget {
    ENGINE_COMPONENT(LineButtonBehavior, TouchPadMessageTarget)
public:
    std::shared_ptr<engine::Sprite> normalSprite;
    std::shared_ptr<engine::Sprite> pressedSprite;
    bool interactable = true;
    ENGINE_FIELDS(normalSprite, pressedSprite, interactable)

    // The pressed sprite while selected, else the normal one (when the object has a sprite renderer).
    void ShowSelected(bool selected);

    void Start() override;

private:
    engine::Ref<engine::SpriteRenderer> spriteRenderer_;
    bool lookedUp_ = false;
};
