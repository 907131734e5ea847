/*
 * Polls the mouse button and the first touch every frame and turns them into notifications for the
 * 2D colliders under one followed pointer. Update tries press, drag, release and reset in that
 * order, and the first step that answers true ends the frame. isTouched_ steers them: a press
 * needs it false, a drag or release needs it true. trackedPointerId_ tells whose movement counts
 * and outlasts the release until ResetTracking drops it.
 */
#include "slot/presentation/input/TouchPadS.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/input/Input.h"
#include "engine/world/Camera.h"
#include "engine/world/Collider2D.h"
#include "slot/presentation/input/TouchPadMessageTarget.h"

ENGINE_REGISTER_COMPONENT(TouchPadS)

using engine::Input;
using engine::TouchPhase;

namespace {
bool Contains(const std::vector<engine::Ref<engine::Collider2D>>& list, const engine::Collider2D* collider) {
    return std::any_of(list.begin(), list.end(),
                       [collider](const engine::Ref<engine::Collider2D>& c) { return c.Get() == collider; });
}
engine::Vector2 MousePosition() {
    const engine::Vector3 p = Input::mousePosition();
    return {p.x, p.y};
}
}  // namespace

void TouchPadS::Awake() {
    if (instance_ && instance_.Get() != this) {
        engine::Destroy(gameObject());
        // Returning here keeps instance_ on the first pad.
        return;
    }
    isActive_ = true;
    currentHits_.clear();
    newHits_.clear();
    args_ = std::make_shared<TouchPadEventArgs>();
    instance_ = this;
}

engine::Vector3 TouchPadS::GetWorldTouchPos() const {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return {};
    return camera->ScreenToWorldPoint(engine::Vector3{screenTouchPos_.x, screenTouchPos_.y, 0.f});
}

void TouchPadS::Update() {
    if (Press()) return;
    if (DragStep()) return;
    if (Release()) return;
    if (isTouched_) return;
    ResetTracking();
}

// Each step answers whether it ended the frame's work.
bool TouchPadS::Press() {
    const bool touchExists = Input::touchCount() > 0;
    if (isTouched_ || !(touchExists || Input::GetMouseButtonDown(0))) return false;
    isTouched_ = true;
    // The mark set above stays, so a finger held down while the pad is inactive is not taken for a
    // new press once it is active again.
    if (!isActive_) return true;
    engine::Vector2 position;
    // When a touch and a mouse press arrive in the same frame, the touch is used.
    if (touchExists) {
        const engine::Touch& touch = Input::GetTouch(0);
        if (touch.phase != TouchPhase::Began) return true;  // marked, never followed
        trackedPointerId_ = touch.fingerId;
        position = touch.position;
    } else {
        trackedPointerId_ = kMousePointerId;
        position = MousePosition();
    }
    const std::shared_ptr<TouchPadEventArgs> args = std::make_shared<TouchPadEventArgs>();
    args_ = args;
    screenTouchPos_ = position;
    previousPos_ = position;
    args->SetTouch(position, engine::Vector2{}, TouchPhase::Began, onlyTopCollider);
    currentHits_ = args->HitColliders();
    const HitList pressed = currentHits_;
    for (const engine::Ref<engine::Collider2D>& collider : pressed) {
        TouchPadMessageTarget::Send<&TouchPadMessageTarget::PointerDown>(collider.Get(), *args);
        // Colliders later in the list do not replace the first receiver found.
        if (!args->firstTarget) args->firstTarget = TouchPadMessageTarget::TargetOf(collider.Get());
    }
    ScreenPointerDownEvent.Invoke(*args);
    // Rearms the DragBegin that DragStep sends once per touch.
    dragBegun_ = false;
    return true;
}

bool TouchPadS::DragStep() {
    if (!isActive_ || !isTouched_) return false;
    engine::Vector2 position;
    if (trackedPointerId_ == kMousePointerId && Input::GetMouseButton(0)) {
        // Every frame of a held button is a drag step, even without movement.
        position = MousePosition();
    } else {
        if (Input::touchCount() == 0) return false;
        const engine::Touch& touch = Input::GetTouch(0);
        // A resting or lifted finger is no drag step; answering false lets Update go on to Release
        // in the same frame.
        if (touch.phase != TouchPhase::Moved || touch.fingerId != trackedPointerId_) return false;
        position = touch.position;
    }
    // The local shared_ptr and the list copies below keep this step's data intact if a handler
    // changes the pad's members.
    const std::shared_ptr<TouchPadEventArgs> args = args_;
    screenTouchPos_ = position;
    args->SetTouch(position, position - previousPos_, TouchPhase::Moved, onlyTopCollider);
    previousPos_ = position;
    newHits_ = args->HitColliders();
    const HitList current = currentHits_;
    const HitList fresh = newHits_;
    // The start goes to the colliders hit at the press, and the step then carries on, so one that
    // is still hit gets DragBegin and Drag in the same frame.
    if (!dragBegun_) {
        TouchPadMessageTarget::SendAll<&TouchPadMessageTarget::DragBegin>(current, *args);
        dragBegun_ = true;
    }
    // Compares the hits of two steps: moving from A straight onto B sends DragExit to A here, then
    // DragEnter to B in the next loop. A collider under the pointer both times gets Drag.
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
    // Becomes the baseline of the next step; without it the same exits and enters would be sent
    // again and again.
    currentHits_ = fresh;
    ScreenDragEvent.Invoke(*args);
    return true;
}

bool TouchPadS::Release() {
    if (!isTouched_) return false;
    bool touchEnded = false;
    if (Input::touchCount() > 0) {
        const TouchPhase phase = Input::GetTouch(0).phase;
        touchEnded = phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
    }
    // Either the mouse button or the first touch can end the touched state; whether it was the
    // followed pointer is checked further down.
    if (!Input::GetMouseButtonUp(0) && !touchEnded) return false;
    isTouched_ = false;
    // This return and the two below leave the hit lists and the pointer id as they are. The next
    // frame that brings no new press then reaches ResetTracking, which sends the outstanding
    // PointerUp.
    if (!isActive_) return true;
    engine::Vector2 position;
    if (trackedPointerId_ == kMousePointerId) {
        position = MousePosition();
    } else {
        if (Input::touchCount() == 0) return true;
        const engine::Touch& touch = Input::GetTouch(0);
        if (touch.fingerId != trackedPointerId_) return true;
        position = touch.position;
    }
    const std::shared_ptr<TouchPadEventArgs> args = args_;
    screenTouchPos_ = position;
    // Queries the hits at the release point, while currentHits_ still holds those of the last
    // step, so both the colliders held so far and those under the release are notified.
    args->SetTouch(position, position - previousPos_, TouchPhase::Ended, onlyTopCollider);
    previousPos_ = position;
    const HitList current = currentHits_;
    TouchPadMessageTarget::SendAll<&TouchPadMessageTarget::PointerUp>(current, *args);
    newHits_ = args->HitColliders();
    const HitList fresh = newHits_;
    for (const engine::Ref<engine::Collider2D>& collider : fresh) {
        if (!collider) continue;
        TouchPadMessageTarget::Send<&TouchPadMessageTarget::PointerUp>(collider.Get(), *args);
        TouchPadMessageTarget::Send<&TouchPadMessageTarget::DragDrop>(collider.Get(), *args);
    }
    // The pointer id is still set, so a later idle frame enters ResetTracking once more; with both
    // lists empty it notifies nobody and just drops the id.
    currentHits_.clear();
    newHits_.clear();
    return true;
}

// Closes a touch that ended without the full release path, telling the colliders still on record
// that the pointer is up.
void TouchPadS::ResetTracking() {
    // Idle frames end here, since the id is dropped at the end of the first reset and only a new
    // press sets it again.
    if (trackedPointerId_ == kNoPointer) return;
    const std::shared_ptr<TouchPadEventArgs> args = args_;
    const HitList current = currentHits_;
    const HitList fresh = newHits_;
    TouchPadMessageTarget::SendAll<&TouchPadMessageTarget::PointerUp>(current, *args);
    TouchPadMessageTarget::SendAll<&TouchPadMessageTarget::PointerUp>(fresh, *args);
    currentHits_.clear();
    newHits_.clear();
    trackedPointerId_ = kNoPointer;
}
