/*
 * Turns each frame's mouse or touch state into handler calls on UI objects, and keeps the selected
 * object. After input is read, the first enabled event system runs one pass: it casts every
 * pointer into the canvases, then sends press and release, hover and drag events through
 * ExecuteEvents. What a pointer pressed, hovers over and drags is kept in its PointerEventData, so
 * steps in later frames continue from it. Handlers run in the middle of a pass and may destroy
 * objects or disable the event system, so handles are read again and the active state is checked
 * between steps.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Camera.h"
#include "engine/world/Ray.h"

namespace engine {
namespace {

constexpr const char* kAlreadySelecting = "EventSystem: selection changed while a selection change was running";
// Overlay canvases: the ray starts this far in front of the screen plane.
constexpr float kOverlayRayDepth = 100.f;

// Enabled systems in the order they were enabled; the front one is current. A function-local
// static is built on first use, so it is ready whichever file's static objects start first.
std::vector<EventSystem*>& Systems() {
    static std::vector<EventSystem*> systems;
    return systems;
}

// Nearest object that is a or b itself or an ancestor of both. Null when either is null or they
// are in separate trees, which callers take as "go all the way to the root".
GameObject* FindCommonRoot(GameObject* a, GameObject* b) {
    if (!a || !b) return nullptr;
    for (Transform* ta = a->transform(); ta; ta = ta->parent()) {
        for (Transform* tb = b->transform(); tb; tb = tb->parent()) {
            if (ta == tb) return ta->gameObject();
        }
    }
    return nullptr;
}

// Keeps the previous press in lastPress. A release sets the press to null and so moves the pressed
// object into lastPress, where the next press looks for it to count repeated clicks. The early
// return stops a repeated call from overwriting that.
void SetPointerPress(PointerEventData& data, GameObject* press) {
    if (data.pointerPress.Get() == press) return;
    data.lastPress = data.pointerPress;
    data.pointerPress = press;
}

// Compares squared lengths, which avoids a square root. With threshold 10, a move of (6, 8) gives
// 36 + 64 = 100 >= 100 and starts the drag, while (6, 7) gives 85 and does not.
bool ShouldStartDrag(const PointerEventData& data, int threshold) {
    if (!data.useDragThreshold) return true;
    const float t = static_cast<float>(threshold);
    return (data.pressPosition - data.position).SqrMagnitude() >= t * t;
}

}  // namespace

ENGINE_REGISTER_COMPONENT(EventSystem)

Camera* PointerEventData::enterEventCamera() const {
    GraphicRaycaster* module = pointerCurrentRaycast.module.Get();
    return module ? module->eventCamera() : nullptr;
}

Camera* PointerEventData::pressEventCamera() const {
    GraphicRaycaster* module = pointerPressRaycast.module.Get();
    return module ? module->eventCamera() : nullptr;
}

// Climbs one level for the handler searches; null at a root object ends them.
GameObject* ExecuteEvents::Parent(GameObject* go) {
    Transform* parent = go->transform()->parent();
    return parent ? parent->gameObject() : nullptr;
}

// The destroyed check comes first because Execute asks again just before each call, when an
// earlier handler may already have destroyed this component.
bool ExecuteEvents::ShouldSendTo(Component* component) {
    if (component->IsDestroyed()) return false;
    if (Behaviour* behaviour = component->AsBehaviour()) return behaviour->isActiveAndEnabled();
    return true;
}

EventSystem* EventSystem::current() {
    auto& systems = Systems();
    return systems.empty() ? nullptr : systems.front();
}

// Every enabled system listens, but only the current one processes, so input is handled once per
// frame. When the front system is disabled, the next in the list takes over without registering
// again.
void EventSystem::OnEnable() {
    Systems().push_back(this);
    inputListener_ = Input::AddAfterInputListener([this] {
        if (current() == this) Process();
    });
}

// The listener captures this, so it has to go before the object does. Exit and deselect events are
// sent while this system is still in the list, so handlers that ask for current() still find one.
void EventSystem::OnDisable() {
    Input::RemoveAfterInputListener(inputListener_);
    inputListener_ = 0;
    ClearPointers();
    SetSelectedGameObject(nullptr);
    std::erase(Systems(), this);
}

void EventSystem::Start() {
    if (GameObject* first = firstSelectedGameObject.Get()) SetSelectedGameObject(first);
}

void EventSystem::SetSelectedGameObject(GameObject* selected) {
    BaseEventData data(this);
    SetSelectedGameObject(selected, data);
}

// The old object gets OnDeselect while it is still recorded as selected; the new one is recorded
// before its OnSelect. Either may be null, since Execute ignores null. A handler that tries to
// change the selection from inside these calls is refused with a logged error.
void EventSystem::SetSelectedGameObject(GameObject* selected, BaseEventData& eventData) {
    if (selecting_) {
        Log::Error(kAlreadySelecting);
        return;
    }
    if (selected == selected_.Get()) return;
    // Clears the flag on every way out of the function; a flag left set would block all later
    // selection changes.
    struct Guard {
        bool& flag;
        explicit Guard(bool& f) : flag(f) { flag = true; }
        ~Guard() { flag = false; }
    } guard(selecting_);
    ExecuteEvents::Execute(selected_.Get(), eventData, ExecuteEvents::deselectHandler);
    selected_ = selected;
    ExecuteEvents::Execute(selected, eventData, ExecuteEvents::selectHandler);
}

// Fills the list with the hits of all active ray casters, front to back, and numbers them. The
// list is cleared first, so results from an earlier call do not survive.
void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& raycastResults) {
    raycastResults.clear();
    const auto& raycasters = GraphicRaycaster::all();
    std::size_t modules = 0;
    for (std::size_t i = 0; i < raycasters.size(); ++i) {
        const std::size_t before = raycastResults.size();
        if (raycasters[i]->isActiveAndEnabled()) raycasters[i]->Raycast(eventData, raycastResults);
        // Counts ray casters that hit something. With one, its own order already stands and the
        // sort is skipped.
        if (raycastResults.size() > before) ++modules;
    }
    // Each ray caster returns its own hits in order; across canvases the draw order decides.
    if (modules > 1) {
        orderScratch_.clear();
        for (std::size_t i = 0; i < raycastResults.size(); ++i) {
            orderScratch_.push_back(Ordered{i, raycastResults[i].graphic->GetDrawOrderKey()});
        }
        // Ties keep the ray casters' order (by index), so the sort needs no buffer of its own.
        std::sort(orderScratch_.begin(), orderScratch_.end(), [&raycastResults](const Ordered& a, const Ordered& b) {
            const RaycastResult& ra = raycastResults[a.index];
            const RaycastResult& rb = raycastResults[b.index];
            if (ra.module == rb.module) {
                if (ra.depth != rb.depth) return ra.depth > rb.depth;
            } else {
                if (b.key < a.key) return true;
                if (a.key < b.key) return false;
            }
            return a.index < b.index;
        });
        // The indices refer to the unsorted list, so the results are copied out in order and then
        // swapped in. Clearing the scratch list afterwards drops the old results but keeps its
        // memory for the next cast.
        sortScratch_.clear();
        for (const Ordered& o : orderScratch_) sortScratch_.push_back(raycastResults[o.index]);
        raycastResults.swap(sortScratch_);
        sortScratch_.clear();
    }
    for (std::size_t i = 0; i < raycastResults.size(); ++i) raycastResults[i].index = static_cast<int>(i);
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    const PointerEventData* data = GetPointerData(pointerId);
    return data && data->pointerEnter.Get() != nullptr;
}

// Mouse ids count down from kMouseLeftId, so the left button's id gives index 0 and the id one
// below it gives 1. Other ids are finger ids. Null until that pointer has been processed.
const PointerEventData* EventSystem::GetPointerData(int pointerId) const {
    if (pointerId <= PointerEventData::kMouseLeftId && pointerId >= PointerEventData::kMouseMiddleId) {
        const auto index = static_cast<std::size_t>(PointerEventData::kMouseLeftId - pointerId);
        return index < mouse_.size() ? mouse_[index].get() : nullptr;
    }
    for (const auto& data : touches_) {
        if (data->pointerId == pointerId) return data.get();
    }
    return nullptr;
}

// Creates the data for all three buttons on the first call, so a button's index, id and
// InputButton value stay in step. The index must be 0 to 2. The entries are held by pointer, so
// references stay valid while the vector grows.
PointerEventData& EventSystem::MouseData(int index) {
    while (mouse_.size() < 3) {
        auto data = std::make_unique<PointerEventData>(this);
        data->pointerId = PointerEventData::kMouseLeftId - static_cast<int>(mouse_.size());
        data->button = static_cast<InputButton>(mouse_.size());
        mouse_.push_back(std::move(data));
    }
    return *mouse_[static_cast<std::size_t>(index)];
}

PointerEventData* EventSystem::FindTouchData(int fingerId) {
    for (auto& data : touches_) {
        if (data->pointerId == fingerId) return data.get();
    }
    return nullptr;
}

// Touches go before the mouse, which is not processed while a finger is down. Remembered touches
// also lead to the touch path, so fingers that have vanished are cleaned up even when no touch is
// left.
void EventSystem::Process() {
    if (!isActiveAndEnabled()) return;
    processing_ = true;
    if (Input::touchCount() > 0 || !touches_.empty()) {
        ProcessTouches();
    } else if (Input::mousePresent()) {
        ProcessMouse();
    }
    processing_ = false;
    // Runs the clearing that ClearPointers put off because a handler disabled the system during
    // this pass.
    if (clearPending_) {
        clearPending_ = false;
        mouse_.clear();
        touches_.clear();
    }
}

// Takes the frontmost valid hit. The old hit is cleared first, so a pointer over empty space ends
// up with no target.
void EventSystem::RaycastInto(PointerEventData& data) {
    RaycastAll(data, raycastScratch_);
    data.pointerCurrentRaycast.Clear();
    for (const RaycastResult& result : raycastScratch_) {
        if (result.isValid()) {
            data.pointerCurrentRaycast = result;
            break;
        }
    }
    raycastScratch_.clear();
}

void EventSystem::ProcessMouse() {
    PointerEventData& left = MouseData(0);
    const Vector2 position = Input::mousePosition();
    // The first pass after start or after a clear has no earlier position; taking the current one
    // makes the delta zero instead of a jump.
    if (!mouseSeen_) {
        left.position = position;
        mouseSeen_ = true;
    }
    left.Reset();
    // The delta needs the old position, so it is worked out before the position is replaced: from
    // (100, 50) to (103, 54) gives (3, 4).
    left.delta = position - left.position;
    left.position = position;
    RaycastInto(left);
    // All buttons share one cursor, so one ray cast serves them all.
    for (int b = 1; b < Input::kMouseButtons; ++b) {
        PointerEventData& other = MouseData(b);
        other.Reset();
        other.position = left.position;
        other.delta = left.delta;
        other.pointerCurrentRaycast = left.pointerCurrentRaycast;
    }
    // A handler may turn the event system off: nothing more is delivered then.
    for (int b = 0; b < Input::kMouseButtons; ++b) {
        PointerEventData& data = MouseData(b);
        ProcessPress(data, Input::GetMouseButtonDown(b), Input::GetMouseButtonUp(b), false);
        if (!isActiveAndEnabled()) return;
        // Hover follows the left button's data only; otherwise each object would get enter and
        // exit once per button.
        if (b == 0) ProcessMove(data);
        if (!isActiveAndEnabled()) return;
        ProcessDrag(data);
        if (!isActiveAndEnabled()) return;
    }
}

void EventSystem::ProcessTouches() {
    const auto& touches = Input::touches();
    // Fingers that vanished without a release (input cleared) just leave.
    for (std::size_t i = 0; i < touches_.size();) {
        const int id = touches_[i]->pointerId;
        const bool present =
            std::any_of(touches.begin(), touches.end(), [id](const Touch& t) { return t.fingerId == id; });
        if (present) {
            ++i;
            continue;
        }
        // No up, click or end-drag event is sent here, only the exits. The index stays put after
        // the erase because the next entry moves into its place.
        HandlePointerExitAndEnter(*touches_[i], nullptr);
        touches_.erase(touches_.begin() + static_cast<std::ptrdiff_t>(i));
    }
    for (std::size_t i = 0; i < touches.size(); ++i) {
        ProcessTouch(touches[i]);
        if (!isActiveAndEnabled()) return;
    }
}

void EventSystem::ProcessTouch(const Touch& touch) {
    PointerEventData* data = FindTouchData(touch.fingerId);
    const bool created = data == nullptr;
    if (created) {
        touches_.push_back(std::make_unique<PointerEventData>(this));
        data = touches_.back().get();
        data->pointerId = touch.fingerId;
        data->position = touch.position;
    }
    const bool pressed = touch.phase == TouchPhase::Began;
    const bool released = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    data->Reset();
    // A new finger has no earlier position to measure from, so its delta is zero.
    data->delta = (pressed || created) ? Vector2{} : touch.position - data->position;
    data->position = touch.position;
    data->button = InputButton::Left;
    if (touch.phase == TouchPhase::Canceled) {
        data->pointerCurrentRaycast.Clear();  // a cancelled touch is over nothing: no click
    } else {
        RaycastInto(*data);
    }
    ProcessPress(*data, pressed, released, true);
    if (!isActiveAndEnabled()) return;
    if (!released) {
        ProcessMove(*data);
        if (isActiveAndEnabled()) ProcessDrag(*data);
        return;
    }
    // A lifted finger's data is dropped after its release events; data must not be used after
    // this.
    std::erase_if(touches_,
                  [id = touch.fingerId](const std::unique_ptr<PointerEventData>& d) { return d->pointerId == id; });
}

// Press comes before release, so a button pressed and released within one frame still gets down,
// up and click in that order. Over empty space the target is null, which the ExecuteEvents calls
// accept.
void EventSystem::ProcessPress(PointerEventData& data, bool pressed, bool released, bool isTouch) {
    GameObject* currentOverGo = data.pointerCurrentRaycast.gameObject.Get();
    if (pressed) {
        data.eligibleForClick = true;
        data.delta = Vector2{};
        data.dragging = false;
        data.useDragThreshold = true;
        data.pressPosition = data.position;
        data.pointerPressRaycast = data.pointerCurrentRaycast;
        DeselectIfSelectionChanged(currentOverGo, data);
        // A finger has no hover before it lands, so enter is sent here, ahead of pointer down. The
        // mouse gets its hover from ProcessMove.
        if (isTouch && data.pointerEnter.Get() != currentOverGo) HandlePointerExitAndEnter(data, currentOverGo);

        GameObject* newPressed =
            ExecuteEvents::ExecuteHierarchy(currentOverGo, data, ExecuteEvents::pointerDownHandler);
        if (!isActiveAndEnabled()) return;  // a handler turned the event system off
        GameObject* newClick = ExecuteEvents::GetEventHandler<IPointerClickHandler>(currentOverGo);
        // An object that handles only clicks still becomes the press target; without this the
        // release would find no press to match and send no click.
        if (!newPressed) newPressed = newClick;
        const auto now = static_cast<float>(Time::unscaledTime());
        if (newPressed && newPressed == data.lastPress.Get()) {
            // Time is measured from press to press on the same object. Three quick presses count
            // 1, 2, 3; a slow fourth starts again at 1.
            data.clickCount = now - data.clickTime < kDoubleClickSeconds ? data.clickCount + 1 : 1;
        } else {
            data.clickCount = 1;
        }
        SetPointerPress(data, newPressed);
        data.rawPointerPress = currentOverGo;
        data.clickTime = now;
        // The drag target is looked up separately from the press target, so a button can take the
        // press while a parent takes the drag.
        data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(currentOverGo);
        if (GameObject* drag = data.pointerDrag.Get()) {
            ExecuteEvents::Execute(drag, data, ExecuteEvents::initializePotentialDrag);
        }
    }
    if (released) {
        // The handlers may destroy things: re-read the handles after each call.
        ExecuteEvents::Execute(data.pointerPress.Get(), data, ExecuteEvents::pointerUpHandler);
        if (!isActiveAndEnabled()) return;
        currentOverGo = data.pointerCurrentRaycast.gameObject.Get();
        GameObject* upHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(currentOverGo);
        GameObject* press = data.pointerPress.Get();
        // A click needs the release to be over the same click handler as the press, and the press
        // not to have been cancelled by a drag.
        if (press && press == upHandler && data.eligibleForClick) {
            ExecuteEvents::Execute(press, data, ExecuteEvents::pointerClickHandler);
        }
        // Remembered now because the drop handler may change the state. Drop is sent before
        // end-drag, and dragging stays true until both are done.
        const bool wasDragging = data.dragging && data.pointerDrag.Get();
        if (wasDragging) ExecuteEvents::ExecuteHierarchy(currentOverGo, data, ExecuteEvents::dropHandler);
        data.eligibleForClick = false;
        SetPointerPress(data, nullptr);
        data.rawPointerPress = nullptr;
        if (wasDragging) ExecuteEvents::Execute(data.pointerDrag.Get(), data, ExecuteEvents::endDragHandler);
        data.dragging = false;
        data.pointerDrag = nullptr;
        if (isTouch) {
            HandlePointerExitAndEnter(data, nullptr);  // a lifted finger is over nothing
        } else if (data.pointerEnter.Get() != currentOverGo) {
            // Hover may have been held back during the press: bring it up to date.
            HandlePointerExitAndEnter(data, nullptr);
            HandlePointerExitAndEnter(data, currentOverGo);
        }
    }
}

void EventSystem::ProcessMove(PointerEventData& data) {
    HandlePointerExitAndEnter(data, data.pointerCurrentRaycast.gameObject.Get());
}

// Begins the drag once the pointer has moved far enough, then sends a drag event on each frame
// with movement. The frame that begins it also sends the first drag event. A pointer at rest sends
// none.
void EventSystem::ProcessDrag(PointerEventData& data) {
    if (!data.IsPointerMoving() || !data.pointerDrag.Get()) return;
    if (!data.dragging && ShouldStartDrag(data, pixelDragThreshold)) {
        ExecuteEvents::Execute(data.pointerDrag.Get(), data, ExecuteEvents::beginDragHandler);
        data.dragging = true;
    }
    if (!data.dragging) return;
    // A drag taken by another object than the press cancels the press (no click).
    if (data.pointerPress.Get() != data.pointerDrag.Get()) {
        ExecuteEvents::Execute(data.pointerPress.Get(), data, ExecuteEvents::pointerUpHandler);
        data.eligibleForClick = false;
        SetPointerPress(data, nullptr);
        data.rawPointerPress = nullptr;
    }
    ExecuteEvents::Execute(data.pointerDrag.Get(), data, ExecuteEvents::dragHandler);
}

// Sends exits from the old target upwards, then enters from the new target upwards, both stopping
// below the common ancestor. Moving from A/B/C to A/B/D exits C and enters D; A and B stay hovered
// and hear nothing.
void EventSystem::HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnterTarget) {
    // Leaving everything, or a hovered object that was destroyed: there is no parent chain left to
    // climb, so the recorded hovered list says who gets the exit.
    if (!newEnterTarget || !data.pointerEnter.Get()) {
        for (std::size_t i = 0; i < data.hovered.size(); ++i) {
            ExecuteEvents::Execute(data.hovered[i].Get(), data, ExecuteEvents::pointerExitHandler);
        }
        data.hovered.clear();
        if (!newEnterTarget) {
            data.pointerEnter = nullptr;
            return;
        }
    }
    if (data.pointerEnter.Get() == newEnterTarget) return;
    GameObject* oldEnter = data.pointerEnter.Get();
    GameObject* commonRoot = FindCommonRoot(oldEnter, newEnterTarget);
    if (oldEnter) {
        for (Transform* t = oldEnter->transform(); t; t = t->parent()) {
            if (commonRoot && commonRoot->transform() == t) break;
            ExecuteEvents::Execute(t->gameObject(), data, ExecuteEvents::pointerExitHandler);
            GameObject* left = t->gameObject();
            // Drops handles of destroyed objects along with the one just left.
            std::erase_if(data.hovered, [left](const Ref<GameObject>& h) { return h.Get() == left || !h.Get(); });
        }
    }
    // Set before the enter calls, so their handlers already see the new target.
    data.pointerEnter = newEnterTarget;
    for (Transform* t = newEnterTarget->transform(); t && t->gameObject() != commonRoot; t = t->parent()) {
        ExecuteEvents::Execute(t->gameObject(), data, ExecuteEvents::pointerEnterHandler);
        data.hovered.emplace_back(t->gameObject());
    }
}

// Only clears the selection; selecting the pressed object is left to its handlers. A press inside
// the selected object, on a child without its own select handler, finds that same object and keeps
// the selection.
void EventSystem::DeselectIfSelectionChanged(GameObject* currentOverGo, BaseEventData& eventData) {
    GameObject* selectHandler = ExecuteEvents::GetEventHandler<ISelectHandler>(currentOverGo);
    if (selectHandler != selected_.Get()) SetSelectedGameObject(nullptr, eventData);
}

// Sends exits for everything hovered and forgets presses and drags, without up or end-drag events.
// The state is reset at once even when deleting the data has to wait.
void EventSystem::ClearPointers() {
    auto forget = [this](PointerEventData& data) {
        HandlePointerExitAndEnter(data, nullptr);
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
        data.pointerDrag = nullptr;
        data.dragging = false;
        data.eligibleForClick = false;
    };
    for (auto& data : mouse_) forget(*data);
    for (auto& data : touches_) forget(*data);
    mouseSeen_ = false;
    if (processing_) {
        clearPending_ = true;  // the pass that is running still holds one of them
        return;
    }
    mouse_.clear();
    touches_.clear();
}

// Casts a ray through the screen point onto the rectangle's plane and gives the hit in the
// rectangle's own space. The hit may lie outside the rectangle's edges. On false, localPoint is
// left unchanged.
bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* cam,
                                        Vector2& localPoint) {
    const Vector3 planePoint = rect.position();
    const Vector3 normal = rect.rotation() * Vector3::forward();
    Ray ray = cam ? cam->ScreenPointToRay(Vector3(screenPoint.x, screenPoint.y, 0.f))
                  : Ray(Vector3(screenPoint.x, screenPoint.y, planePoint.z - kOverlayRayDepth), Vector3::forward());
    const float facing = Vector3::Dot(ray.direction, normal);
    // A ray nearly parallel to the plane has no usable hit, and the division below would blow up.
    if (std::fabs(facing) < 1e-6f) return false;
    // For an unrotated overlay rectangle facing is 1 and the distance is the full 100, so the hit
    // has the screen point's own x and y.
    const float distance = Vector3::Dot(planePoint - ray.origin, normal) / facing;
    // With a camera, a plane behind the ray's start is no hit. Without one the start depth is
    // arbitrary, so a tilted rectangle may be met at a negative distance and still counts.
    if (cam && distance < 0) return false;
    const Vector3 local = rect.InverseTransformPoint(ray.GetPoint(distance));
    localPoint = Vector2(local.x, local.y);
    return true;
}

}  // namespace engine
