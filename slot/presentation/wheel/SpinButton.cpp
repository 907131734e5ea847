/*
 * Polls touch and mouse each frame, casts a ray from the main camera and treats a hit on its own
 * collider as a click. A click raises the event first and then darkens the sprite briefly through
 * a tween.
 */
#include "slot/presentation/wheel/SpinButton.h"

#include <cmath>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/input/Input.h"
#include "engine/world/Camera.h"
#include "engine/world/Collider2D.h"
#include "engine/world/Physics2D.h"
#include "engine/world/SpriteRenderer.h"
#include "slot/presentation/tween/SimpleTween.h"

namespace VantorFW {

ENGINE_REGISTER_COMPONENT(SpinButton)

void SpinButton::Update() {
    engine::Vector3 point;
    if (engine::Input::touchCount() > 0) {
        const engine::Touch touch = engine::Input::GetTouch(0);
        // While a finger is down the mouse is not consulted, and only the frame in which the first
        // touch begins counts.
        if (touch.phase != engine::TouchPhase::Began) return;
        point = touch.position;
    } else if (engine::Input::GetMouseButtonDown(0)) {
        point = engine::Input::mousePosition();
    } else {
        return;
    }
    const engine::Camera* camera = engine::Camera::main();
    const engine::Collider2D* own = GetComponent<engine::Collider2D>();
    if (!camera || !own) return;
    const engine::RaycastHit2D hit = engine::Physics2D::GetRayIntersection(camera->ScreenPointToRay(point));
    // Another collider returned by the ray takes the press away from this button.
    if (hit.collider != own) return;
    engine::Log::Info(std::string(kHitLog) + gameObject()->name());
    if (!interactable) return;
    clickEvent.Invoke();
    Flash();
}

void SpinButton::Flash() {
    engine::Ref<engine::SpriteRenderer> sprite(GetComponent<engine::SpriteRenderer>());
    SimpleTween::Value(gameObject(), -kFlashDepth, kFlashDepth, kFlashTime)
        .SetOnUpdate([sprite](float v) {
            if (engine::SpriteRenderer* live = sprite.Get()) {
                // The value runs from minus to plus the depth, so one tween darkens and brightens:
                // with a depth of 0.3, grey goes from 1 to 0.7 at v = 0 and back to 1.
                const float grey = 1.f - (kFlashDepth - std::fabs(v));
                live->color = engine::Color{grey, grey, grey, live->color.a};
            }
        })
        .AddCompleteCallBack([sprite] {
            if (engine::SpriteRenderer* live = sprite.Get()) live->color = engine::Color::white();
        });
}

}  // namespace VantorFW
