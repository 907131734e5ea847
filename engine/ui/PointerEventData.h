#pragma once
// Data passed to UI event handlers: the base event data, the result of one UI ray cast, and the
// state of one pointer (the mouse or one finger) as the event system tracks it.
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {

class EventSystem;
class Graphic;
class GraphicRaycaster;
class Camera;

// Base of every event's data. A handler may mark it used.
class BaseEventData {
public:
    explicit BaseEventData(EventSystem* eventSystem = nullptr) : eventSystem_(eventSystem) {}
    virtual ~BaseEventData() = default;
    EventSystem* eventSystem() const { return eventSystem_; }
    bool used() const { return used_; }
    void Use() { used_ = true; }
    void Reset() { used_ = false; }

private:
    EventSystem* eventSystem_;
    bool used_ = false;
};

// One UI element under a screen point. Results come ordered topmost first.
struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<Graphic> graphic;
    Ref<GraphicRaycaster> module;  // the ray caster that found it
    float distance = 0;            // from the event camera; 0 for overlay canvases
    Vector3 worldPosition;         // world position of the hit element's transform
    Vector2 screenPosition;        // the tested point, in pixels
    int sortingLayer = 0;
    int sortingOrder = 0;
    int depth = 0;  // draw position within its canvas tree; higher is drawn later
    int index = 0;  // position in the list it was returned in

    bool isValid() const { return gameObject.Get() != nullptr; }
    void Clear() { *this = RaycastResult{}; }
};

// Mouse buttons as the event system reports them.
enum class InputButton { Left = 0, Right = 1, Middle = 2 };

// State of one pointer. pointerId is -1, -2, -3 for the left, right and middle mouse buttons and
// the finger id for touches. Positions are screen pixels.
class PointerEventData : public BaseEventData {
public:
    static constexpr int kMouseLeftId = -1;
    static constexpr int kMouseRightId = -2;
    static constexpr int kMouseMiddleId = -3;

    using BaseEventData::BaseEventData;

    int pointerId = kMouseLeftId;
    Vector2 position;
    Vector2 delta;          // movement since the last frame
    Vector2 pressPosition;  // where the press happened
    InputButton button = InputButton::Left;
    int clickCount = 0;   // quick clicks on the same object count up
    float clickTime = 0;  // unscaled time of the last click, seconds

    Ref<GameObject> pointerEnter;     // the object the pointer is over (the raycast's object)
    Ref<GameObject> pointerPress;     // the object that took the press (down or click handler)
    Ref<GameObject> rawPointerPress;  // the object under the pointer at the press
    Ref<GameObject> lastPress;        // the previous pointerPress, for click counting
    Ref<GameObject> pointerDrag;      // the object that receives drag events
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    // Objects the pointer is inside of (those that got enter and not yet exit).
    std::vector<Ref<GameObject>> hovered;

    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;  // a drag starts only past the event system's threshold
    Vector2 scrollDelta;

    // The camera of the ray caster that found the current or the pressed object (null: overlay).
    Camera* enterEventCamera() const;
    Camera* pressEventCamera() const;
    bool IsPointerMoving() const { return delta.SqrMagnitude() > 0; }
};

}  // namespace engine
