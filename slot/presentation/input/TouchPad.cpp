/*
 * Turns UI pointer callbacks into notifications for the 2D colliders under one followed pointer. A
 * press makes new event args and records the hits, each drag queries again and compares old hits
 * with new, and a release notifies both and clears them. Handlers run in the middle of these steps
 * and can reach the pad, so the loops walk copies of the hit lists and a local shared_ptr keeps
 * the args alive.
 */
#include "slot/presentation/input/TouchPad.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/world/Camera.h"
#include "engine/world/Collider2D.h"
#include "slot/presentation/input/TouchPadMessageTarget.h"

ENGINE_REGISTER_COMPONENT(TouchPad)

namespace {
bool Contains(const std::vector<engine::Ref<engine::Collider2D>>& list, const engine::Collider2D* collider) {
    return std::any_of(list.begin(), list.end(),
                       [collider](const engine::Ref<engine::Collider2D>& c) { return c.Get() == collider; });
}
}  // namespace

void TouchPad::Awake() {
    // Once the first pad has been destroyed its Ref tests empty, and a later pad can take its
    // place.
    if (instance_ && instance_.Get() != this) {
        engine::Destroy(gameObject());
        return;
    }
    isActive_ = true;
    currentHits_.clear();
    newHits_.clear();
    args_ = std::make_shared<TouchPadEventArgs>();
    instance_ = this;
}

engine::Vector3 TouchPad::GetWorldTouchPos() const {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return {};
    return camera->ScreenToWorldPoint(engine::Vector3{screenTouchPos_.x, screenTouchPos_.y, 0.f});
}

void TouchPad::OnPointerDown(engine::PointerEventData& eventData) {
    if (!isActive_) {
        // The touch is marked even while inactive, so after a reactivation further presses are
        // ignored until an up or exit clears the mark.
        isTouched_ = true;
        return;
    }
    if (isTouched_) return;  // a second pointer
    isTouched_ = true;
    const std::shared_ptr<TouchPadEventArgs> args = std::make_shared<TouchPadEventArgs>();
    args_ = args;
    screenTouchPos_ = eventData.position;
    previousPos_ = eventData.position;
    trackedPointerId_ = eventData.pointerId;
    args->SetTouch(eventData.position, engine::Vector2{}, engine::TouchPhase::Began, onlyTopCollider);
    currentHits_ = args->HitColliders();
    const HitList pressed = currentHits_;
    for (const engine::Ref<engine::Collider2D>& collider : pressed) {
        TouchPadMessageTarget::Send<&TouchPadMessageTarget::PointerDown>(collider.Get(), *args);
        // The first collider with a receiver wins: if A has none while B and C do, B's receiver is
        // kept. It is chosen after the send, so B's own PointerDown handler still finds
        // firstTarget null.
        if (!args->firstTarget) args->firstTarget = TouchPadMessageTarget::TargetOf(collider.Get());
    }
    ScreenPointerDownEvent.Invoke(*args);
}

void TouchPad::DragStep(engine::PointerEventData& eventData, bool begin) {
    if (!IsTracked(eventData)) return;
    const std::shared_ptr<TouchPadEventArgs> args = args_;
    screenTouchPos_ = eventData.position;
    // previousPos_ must still hold the last step's position here: moving from (100, 50) to (130,
    // 40) gives the delta (30, -10).
    args->SetTouch(eventData.position, eventData.position - previousPos_, engine::TouchPhase::Moved, onlyTopCollider);
    previousPos_ = eventData.position;
    newHits_ = args->HitColliders();
    const HitList current = currentHits_;
    const HitList fresh = newHits_;
    // The first step only announces the drag to the colliders hit at the press. The new hits then
    // replace them without enter or exit, so a collider reached in this step first hears Drag at
    // the next one, if it is still hit.
    if (begin) {
        TouchPadMessageTarget::SendAll<&TouchPadMessageTarget::DragBegin>(current, *args);
        ScreenDragEvent.Invoke(*args);
        currentHits_ = fresh;
        return;
    }
    // With current {A, B} and fresh {B, C}, A gets DragExit and B gets Drag here, then C gets
    // DragEnter in the loop below.
    for (const engine::Ref<engine::Collider2D>& collider : current) {
        if (!collider) continue;
        if (Contains(fresh, collider.Get())) {
            TouchPadMessageTarget::Send<&TouchPadMessageTarget::Drag>(collider.Get(), *args);
        } else {
            TouchPadMessageTarget::Send<&TouchPadMessageTarget::DragExit>(collider.Get(), *args);
        }
    }
    for (const engine::Ref<engine::Collider2D>& collider : fresh) {
        if (collider && !Contains(current, collider.Get())) {
            TouchPadMessageTarget::Send<&TouchPadMessageTarget::DragEnter>(collider.Get(), *args);
        }
    }
    currentHits_ = fresh;
    ScreenDragEvent.Invoke(*args);
}

void TouchPad::OnBeginDrag(engine::PointerEventData& eventData) { DragStep(eventData, true); }

void TouchPad::OnDrag(engine::PointerEventData& eventData) { DragStep(eventData, false); }

// Nothing to do: Release sends DragDrop to the colliders.
void TouchPad::OnDrop(engine::PointerEventData& /*eventData*/) {}

void TouchPad::Release(engine::PointerEventData& eventData, bool raiseScreenUp) {
    // Cleared before the check below, which fails while the pad is inactive; otherwise the mark of
    // an inactive press would stay and block later presses.
    isTouched_ = false;
    if (!IsTracked(eventData)) return;
    // The event system also reports a lifted finger as leaving the catcher; once released, the
    // pointer is no longer followed, so that exit changes nothing.
    trackedPointerId_ = kNoPointer;
    const std::shared_ptr<TouchPadEventArgs> args = args_;
    screenTouchPos_ = eventData.position;
    args->SetTouch(eventData.position, eventData.position - previousPos_, engine::TouchPhase::Ended, onlyTopCollider);
    previousPos_ = eventData.position;
    const HitList current = currentHits_;
    TouchPadMessageTarget::SendAll<&TouchPadMessageTarget::PointerUp>(current, *args);
    newHits_ = args->HitColliders();
    const HitList fresh = newHits_;
    // With current {A} and fresh {A, B}, A had its PointerUp above and gets only DragDrop here,
    // while B gets PointerUp and then DragDrop.
    for (const engine::Ref<engine::Collider2D>& collider : fresh) {
        if (!collider) continue;
        if (!Contains(current, collider.Get())) {
            TouchPadMessageTarget::Send<&TouchPadMessageTarget::PointerUp>(collider.Get(), *args);
        }
        TouchPadMessageTarget::Send<&TouchPadMessageTarget::DragDrop>(collider.Get(), *args);
    }
    currentHits_.clear();
    newHits_.clear();
    if (raiseScreenUp) ScreenPointerUpEvent.Invoke(*args);
}

void TouchPad::OnPointerUp(engine::PointerEventData& eventData) { Release(eventData, true); }

// Leaving the pad ends the touch for the colliders just as a release does, but the screen event is
// not raised.
void TouchPad::OnPointerExit(engine::PointerEventData& eventData) { Release(eventData, false); }
