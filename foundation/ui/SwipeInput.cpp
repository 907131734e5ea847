/*
 * Runs a per-frame press state machine: a press records startPos and sets tracking, and later
 * frames compare the pointer with startPos until a swipe or a release clears tracking.
 */
#include "foundation/ui/SwipeInput.h"

#include <cmath>
#include <string>

#include "engine/GameObject.h"
#include "engine/input/Input.h"
#include "engine/world/Camera.h"
#include "engine/world/Collider.h"
#include "foundation/events/EventCenter.h"
#include "foundation/panels/PanelManager.h"
#include "foundation/ui/CanvasUtil.h"

ENGINE_REGISTER_COMPONENT(SwipeInput)

void SwipeInput::Update() {
    if (engine::Input::GetMouseButtonDown(0)) {
        if (ObjectEvent) {
            if (engine::Camera* cam = engine::Camera::main()) {
                if (engine::Physics::Raycast(cam->ScreenPointToRay(engine::Input::mousePosition()), hit) &&
                    hit.collider) {
                    EventCenter::Notify(kObjectHitEvent, std::string(hit.collider->gameObject()->name()));
                    return;
                }
            }
        }
        if (tracking || CanvasUtil::CheckGuiRaycastObjects()) return;
        tracking = true;
        startPos = engine::Input::mousePosition();
        return;
    }
    if (!tracking) return;
    const engine::Vector3 delta = engine::Input::mousePosition() - startPos;
    // A delta of (-130, 40) passes and slides with false; (130, 140) keeps tracking, since
    // vertical travel dominates, and may still qualify on a later frame.
    if (std::fabs(delta.x) > static_cast<float>(minSwipe) && std::fabs(delta.x) > std::fabs(delta.y)) {
        engine::GameObject* target = panel ? panel.Get() : gameObject();
        // Cleared on the swipe itself, so further movement or the release of this press does
        // nothing more.
        tracking = false;
        PanelManager::SlideHorizontal(target, delta.x > 0.f);
    } else if (engine::Input::GetMouseButtonUp(0)) {
        tracking = false;
        if (MouseUpEvent) EventCenter::Notify(kTapEvent, std::string(gameObject()->name()));
    }
}
