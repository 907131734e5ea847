#pragma once
// The kit's polling touch source: once per frame it follows the primary mouse button or the first
// touch, finds the 2D colliders under the pointer and sends press, drag and release notifications
// to their receivers. A touch that is already moving when first seen is marked as touched but not
// followed. One instance: the first; a later one destroys its own object.
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "slot/presentation/input/TouchPadEventArgs.h"

namespace engine {
class Collider2D;
}

class TouchPadS : public engine::Behaviour {
    ENGINE_COMPONENT(TouchPadS, engine::Behaviour)
public:
    using TouchEvent = engine::Event<TouchPadEventArgs&>;

    // The pointer id of the mouse, and of no pointer.
    static constexpr int kMousePointerId = 10;
    static constexpr int kNoPointer = -1;

    // Deliver to the first collider under the point only (default true).
    bool onlyTopCollider = true;
    ENGINE_FIELDS(onlyTopCollider)

    TouchEvent ScreenDragEvent;
    TouchEvent ScreenPointerDownEvent;
    // Declared for symmetry with TouchPad; never raised.
    TouchEvent ScreenPointerUpEvent;

    static TouchPadS* Instance() { return instance_.Get(); }

    engine::Vector2 ScreenTouchPos() const { return screenTouchPos_; }
    bool IsTouched() const { return isTouched_; }
    bool IsActive() const { return isActive_; }
    engine::Vector2 ScreenDragDirection() const { return screenTouchPos_ - previousPos_; }
    // Expects a main camera (the zero vector without one).
    engine::Vector3 WorldTouchPos() const { return GetWorldTouchPos(); }
    engine::Vector3 GetWorldTouchPos() const;
    TouchPadEventArgs* EventArgs() const { return args_.get(); }
    int TrackedPointerId() const { return trackedPointerId_; }

    void Awake() override;
    void Update() override;

private:
    using HitList = std::vector<engine::Ref<engine::Collider2D>>;

    bool Press();
    bool DragStep();
    bool Release();
    void ResetTracking();

    static inline engine::Ref<TouchPadS> instance_;
    engine::Vector2 screenTouchPos_;
    bool isTouched_ = false;
    bool isActive_ = true;
    HitList currentHits_;
    HitList newHits_;
    std::shared_ptr<TouchPadEventArgs> args_;
    int trackedPointerId_ = kNoPointer;
    engine::Vector2 previousPos_;
    bool dragBegun_ = false;
};
