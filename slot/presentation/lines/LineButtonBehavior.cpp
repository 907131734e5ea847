/*
 * Swaps the button's sprite on selection; the renderer is looked up by Start, which ShowSelected
 * runs itself if it is called earlier.
 */
#include "slot/presentation/lines/LineButtonBehavior.h"

#include "engine/GameObject.h"
#include "engine/world/SpriteRenderer.h"

ENGINE_REGISTER_COMPONENT(LineButtonBehavior)

void LineButtonBehavior::Start() {
    lookedUp_ = true;
    spriteRenderer_.Reset(GetComponent<engine::SpriteRenderer>());
}

void LineButtonBehavior::ShowSelected(bool selected) {
    if (!lookedUp_) Start();
    if (engine::SpriteRenderer* renderer = spriteRenderer_.Get())
        renderer->sprite = selected ? pressedSprite : normalSprite;
}
