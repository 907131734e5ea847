#pragma once
// The kit's touch source fed by the UI event system: a UI object covering the machine's touch area
// receives the pointer callbacks, follows one pointer, finds the 2D colliders under it and sends
// press, drag and release notifications to their receivers. One instance: the first; a later one
// destroys its own object.
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/ui/EventInterfaces.h"
#include "slot/presentation/input/TouchPadEventArgs.h"

namespace engine {
class Collider2D;
}

class TouchPad : public engine::Behaviour,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler,
                 public engine::IBeginDragHandler,
                 public engine::IDragHandler,
                 public engine::IDropHandler,
                 public engine::IPointerExitHandler {
    ENGINE_COMPONENT(TouchPad, engine::Behaviour)
public:
    using TouchEvent = engine::Event<TouchPadEventArgs&>;

    // Deliver to the first collider under the point only (default true).
    bool onlyTopCollider = true;
    ENGINE_FIELDS(onlyTopCollider)

    // Every touch, whatever lies under it.
    TouchEvent ScreenDragEvent;
    TouchEvent ScreenPointerDownEvent;
    TouchEvent ScreenPointerUpEvent;

    static TouchPad* Instance() { return instance_.Get(); }

    void SetTouchActivity(bool activity) { isActive_ = activity; }
    engine::Vector2 ScreenTouchPos() const { return screenTouchPos_; }
    bool IsTouched() const { return isTouched_; }
    bool IsActive() const { return isActive_; }
    engine::Vector2 ScreenDragDirection() const { return screenTouchPos_ - previousPos_; }
    // The zero vector without a main camera.
    engine::Vector3 WorldTouchPos() const { return GetWorldTouchPos(); }
    engine::Vector3 GetWorldTouchPos() const;
    // The current touch's data (null before the first press).
    TouchPadEventArgs* EventArgs() const { return args_.get(); }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnDrop(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;

    void Awake() override;

private:
    using HitList = std::vector<engine::Ref<engine::Collider2D>>;
    // No pointer is followed (between touches).
    static constexpr int kNoPointer = -1000000;

    bool IsTracked(const engine::PointerEventData& eventData) const {
        return isActive_ && eventData.pointerId == trackedPointerId_;
    }
    void DragStep(engine::PointerEventData& eventData, bool begin);
    void Release(engine::PointerEventData& eventData, bool raiseScreenUp);

    static inline engine::Ref<TouchPad> instance_;
    engine::Vector2 screenTouchPos_;
    bool isTouched_ = false;
    bool isActive_ = true;
    HitList currentHits_;
    HitList newHits_;
    std::shared_ptr<TouchPadEventArgs> args_;
    int trackedPointerId_ = kNoPointer;
    engine::Vector2 previousPos_;
};
