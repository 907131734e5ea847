#pragma once
// The UI event system: turns the frame's pointer input (the mouse, or each touch) into UI events
// on the objects under the pointer, and keeps the selected object.
//
// It runs in the engine's Input phase, right after the frame's input is applied and before any
// Start or Update, so handlers see this frame's input. Only the current (first enabled) event
// system processes; while it is disabled nothing is delivered. Pointer handling follows the usual
// rules: a press goes to the first pointer-down handler up the hierarchy (or the first click
// handler), a click is a release over the object that took the press unless a drag started on
// another object, a drag starts once the pointer has moved pixelDragThreshold pixels (or at once
// when the handler turned the threshold off), enter and exit follow the hovered hierarchy. With
// touches present the mouse is ignored; each finger is its own pointer and exits when lifted.
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Reflect.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class Camera;
class RectTransform;
struct Touch;

// EventSystem. Defaults: drag threshold 10 pixels, no first selected object.
class EventSystem : public Behaviour {
    ENGINE_COMPONENT(EventSystem, Behaviour)
public:
    static constexpr float kDoubleClickSeconds = 0.3f;  // clicks this close count up clickCount

    int pixelDragThreshold = 10;
    Ref<GameObject> firstSelectedGameObject;

    ENGINE_FIELDS(pixelDragThreshold, firstSelectedGameObject)

    // The event system that processes input: the first enabled one; null when none.
    static EventSystem* current();

    GameObject* currentSelectedGameObject() const { return selected_.Get(); }
    // Sends deselect to the old selection and select to the new one (null clears). Ignored while
    // a selection change is already running.
    void SetSelectedGameObject(GameObject* selected);
    void SetSelectedGameObject(GameObject* selected, BaseEventData& eventData);
    bool alreadySelecting() const { return selecting_; }

    // Every UI element under eventData.position, topmost first (replaces the list's contents).
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& raycastResults);
    // True when the pointer (-1 the mouse, or a finger id) is over a UI element.
    bool IsPointerOverGameObject(int pointerId = PointerEventData::kMouseLeftId) const;
    // The tracked state of a pointer; null when it is not tracked.
    const PointerEventData* GetPointerData(int pointerId) const;

    // Runs one pass over the frame's input (the Input phase calls it on the current system).
    void Process();

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    PointerEventData& MouseData(int index);
    PointerEventData* FindTouchData(int fingerId);
    void ProcessMouse();
    void ProcessTouches();
    void ProcessTouch(const Touch& touch);
    void ProcessPress(PointerEventData& data, bool pressed, bool released, bool isTouch);
    void ProcessMove(PointerEventData& data);
    void ProcessDrag(PointerEventData& data);
    void HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnterTarget);
    void DeselectIfSelectionChanged(GameObject* currentOverGo, BaseEventData& eventData);
    void RaycastInto(PointerEventData& data);
    // Sends exit to everything hovered and forgets every pointer (when disabled).
    void ClearPointers();

    Ref<GameObject> selected_;
    bool selecting_ = false;
    std::size_t inputListener_ = 0;
    bool processing_ = false;                               // inside Process: pointer records must stay allocated
    bool clearPending_ = false;                             // disabled during Process: forget the pointers when it ends
    std::vector<std::unique_ptr<PointerEventData>> mouse_;  // left, right, middle
    std::vector<std::unique_ptr<PointerEventData>> touches_;
    bool mouseSeen_ = false;
    std::vector<RaycastResult> raycastScratch_;
    struct Ordered {
        std::size_t index;
        DrawOrderKey key;
    };
    std::vector<Ordered> orderScratch_;
    std::vector<RaycastResult> sortScratch_;
};

// Converts a screen point (pixels) to a point in rect's local space (its rectangle's units),
// through cam (null for overlay canvases, where screen pixels are world units). False when the
// point's ray does not meet the rectangle's plane.
bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* cam,
                                        Vector2& localPoint);

}  // namespace engine
