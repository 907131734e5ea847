/*
 * Works out what a touch hits and how it moved. Both SetTouch forms raycast the UI first, convert
 * the screen position to world space, let SetHits query the 2D colliders there and store the
 * movement through SetDrag. They differ in the effect of UI: the position form computes a depth
 * limit that the onlyTopCollider path applies, the platform form gives up on any UI hit. worldPos_
 * has to be set before SetHits, which reads it.
 */
#include "slot/presentation/input/TouchPadEventArgs.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/world/Camera.h"
#include "engine/world/Collider2D.h"
#include "engine/world/Physics2D.h"
#include "slot/presentation/input/TouchPadMessageTarget.h"

namespace {
void RaycastUi(engine::Vector2 position, std::vector<engine::RaycastResult>& results) {
    results.clear();
    engine::EventSystem* eventSystem = engine::EventSystem::current();
    if (!eventSystem) return;
    engine::PointerEventData data(eventSystem);
    data.position = position;
    eventSystem->RaycastAll(data, results);
}
}  // namespace

void TouchPadEventArgs::SetTouch(engine::Vector2 position, engine::Vector2 deltaPosition, engine::TouchPhase touchPhase,
                                 bool onlyTopCollider) {
    std::vector<engine::RaycastResult> ui;
    RaycastUi(position, ui);
    const engine::Camera* camera = engine::Camera::main();
    // Without a camera, an ordinary z minus this lowest float rounds to the largest float, which
    // is not greater than the unset limit, so no collider is skipped.
    const float cameraDepth = camera ? camera->transform()->position().z : kNoCameraDepth;
    float blockingDepth = kNoBlockingDepth;
    // With the camera at z = -10 and the front UI element at z = 0 the limit is 10: a collider at
    // z = 5 has depth 15 and is skipped, one at z = -2 has depth 8 and is hit.
    if (!ui.empty() && camera) blockingDepth = ui.front().worldPosition.z - cameraDepth;
    screenPos_ = position;
    if (camera) worldPos_ = camera->ScreenToWorldPoint(engine::Vector3{position.x, position.y, 0.f});
    SetHits(onlyTopCollider, cameraDepth, blockingDepth, true);
    SetDrag(deltaPosition, touchPhase);
}

void TouchPadEventArgs::SetTouch(const engine::Touch& touch, bool onlyTopCollider) {
    std::vector<engine::RaycastResult> ui;
    RaycastUi(touch.position, ui);
    if (!ui.empty()) {
        // Only the hits are dropped; positions and drag values keep those of the previous update.
        hitColliders_.clear();
        return;
    }
    screenPos_ = touch.position;
    if (const engine::Camera* camera = engine::Camera::main()) {
        worldPos_ = camera->ScreenToWorldPoint(engine::Vector3{touch.position.x, touch.position.y, 0.f});
    }
    SetHits(onlyTopCollider, 0.f, 0.f, false);
    SetDrag(touch.deltaPosition, touch.phase);
}

void TouchPadEventArgs::SetHits(bool onlyTopCollider, float cameraDepth, float blockingDepth, bool filterByDepth) {
    const engine::Vector2 point{worldPos_.x, worldPos_.y};
    hitColliders_.clear();
    if (onlyTopCollider) {
        for (engine::Collider2D* collider : engine::Physics2D::OverlapPointAll(point)) {
            // A collider behind a UI element under the same point is not touched.
            if (filterByDepth && collider->transform()->position().z - cameraDepth > blockingDepth) continue;
            hitColliders_.emplace_back(collider);
            break;
        }
        return;
    }
    for (engine::Collider2D* collider : engine::Physics2D::OverlapPointAll(point)) hitColliders_.emplace_back(collider);
}

void TouchPadEventArgs::SetDrag(engine::Vector2 deltaPosition, engine::TouchPhase touchPhase) {
    dragDirection_ = deltaPosition;
    // Began and Ended updates stop here, so the last moved delta and its axis outlive the release.
    if (touchPhase != engine::TouchPhase::Moved) return;
    lastDragDirection_ = deltaPosition;
    // Magnitudes are compared, so (-5, 3) gives (1, 0).
    priorAxis_ =
        std::fabs(deltaPosition.x) > std::fabs(deltaPosition.y) ? engine::Vector2{1.f, 0.f} : engine::Vector2{0.f, 1.f};
}

engine::GameObject* TouchPadEventArgs::GetIconDrag() const {
    const TouchPadMessageTarget* target = firstTarget.Get();
    return target ? target->GetDataIcon() : nullptr;
}
