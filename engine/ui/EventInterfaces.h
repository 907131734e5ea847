#pragma once
// UI event handler interfaces and their dispatch. A component receives an event by implementing the
// matching interface; ExecuteEvents calls it on the components of one object, or on the first
// object up the hierarchy that has a handler.
#include <exception>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class IEventSystemHandler {
public:
    virtual ~IEventSystemHandler() = default;
};

class IPointerEnterHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};
class IPointerExitHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};
class IPointerDownHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};
class IPointerUpHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};
class IPointerClickHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};
// Called on the drag target at the press, before any drag starts.
class IInitializePotentialDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};
class IBeginDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};
class IDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnDrag(PointerEventData& eventData) = 0;
};
class IEndDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};
// Called on the object under the pointer when a drag ends over it.
class IDropHandler : public virtual IEventSystemHandler {
public:
    virtual void OnDrop(PointerEventData& eventData) = 0;
};
class ISelectHandler : public virtual IEventSystemHandler {
public:
    virtual void OnSelect(BaseEventData& eventData) = 0;
};
class IDeselectHandler : public virtual IEventSystemHandler {
public:
    virtual void OnDeselect(BaseEventData& eventData) = 0;
};

class ExecuteEvents {
public:
    // Calls one handler method with the event's data.
    template <class THandler, class TData>
    using EventFunction = void (*)(THandler& handler, TData& eventData);

    static constexpr const char* kHandlerThrew = "UI event handler failed: ";
    static constexpr const char* kUnknownException = "unknown exception";

    // Runs fn on every handler of target (behaviours only while active and enabled), logging and
    // skipping handlers that throw. Returns whether any handler ran.
    template <class THandler, class TData>
    static bool Execute(GameObject* target, std::type_identity_t<TData>& eventData, EventFunction<THandler, TData> fn) {
        if (!target || target->IsDestroyed()) return false;
        std::vector<THandler*> handlers;
        GetHandlers<THandler>(target, handlers);
        for (THandler* handler : handlers) {
            // An earlier handler may have destroyed or disabled this one.
            auto* component = dynamic_cast<Component*>(handler);
            if (component && !ShouldSendTo(component)) continue;
            try {
                fn(*handler, eventData);
            } catch (const std::exception& e) {
                Log::Error(std::string(kHandlerThrew) + e.what());
            } catch (...) {
                Log::Error(std::string(kHandlerThrew) + kUnknownException);
            }
        }
        return !handlers.empty();
    }

    // Executes on the first object from root upwards that has a handler; returns that object.
    template <class THandler, class TData>
    static GameObject* ExecuteHierarchy(GameObject* root, std::type_identity_t<TData>& eventData,
                                        EventFunction<THandler, TData> fn) {
        GameObject* handlerObject = GetEventHandler<THandler>(root);
        if (handlerObject) Execute<THandler, TData>(handlerObject, eventData, fn);
        return handlerObject;
    }

    // The first object from root upwards with a handler that would receive the event.
    template <class THandler>
    static GameObject* GetEventHandler(GameObject* root) {
        for (GameObject* go = root; go; go = Parent(go)) {
            if (CanHandle<THandler>(go)) return go;
        }
        return nullptr;
    }

    template <class THandler>
    static bool CanHandle(GameObject* go) {
        if (!go || go->IsDestroyed()) return false;
        for (const auto& c : go->components()) {
            if (ShouldSendTo(c.get()) && dynamic_cast<THandler*>(c.get())) return true;
        }
        return false;
    }

    template <class THandler>
    static void GetHandlers(GameObject* go, std::vector<THandler*>& out) {
        for (const auto& c : go->components()) {
            if (!ShouldSendTo(c.get())) continue;
            if (auto* h = dynamic_cast<THandler*>(c.get())) out.push_back(h);
        }
    }

    // The standard handler calls.
    static void PointerEnter(IPointerEnterHandler& h, PointerEventData& d) { h.OnPointerEnter(d); }
    static void PointerExit(IPointerExitHandler& h, PointerEventData& d) { h.OnPointerExit(d); }
    static void PointerDown(IPointerDownHandler& h, PointerEventData& d) { h.OnPointerDown(d); }
    static void PointerUp(IPointerUpHandler& h, PointerEventData& d) { h.OnPointerUp(d); }
    static void PointerClick(IPointerClickHandler& h, PointerEventData& d) { h.OnPointerClick(d); }
    static void InitializePotentialDrag(IInitializePotentialDragHandler& h, PointerEventData& d) {
        h.OnInitializePotentialDrag(d);
    }
    static void BeginDrag(IBeginDragHandler& h, PointerEventData& d) { h.OnBeginDrag(d); }
    static void Drag(IDragHandler& h, PointerEventData& d) { h.OnDrag(d); }
    static void EndDrag(IEndDragHandler& h, PointerEventData& d) { h.OnEndDrag(d); }
    static void Drop(IDropHandler& h, PointerEventData& d) { h.OnDrop(d); }
    static void Select(ISelectHandler& h, BaseEventData& d) { h.OnSelect(d); }
    static void Deselect(IDeselectHandler& h, BaseEventData& d) { h.OnDeselect(d); }

    static constexpr EventFunction<IPointerEnterHandler, PointerEventData> pointerEnterHandler = &PointerEnter;
    static constexpr EventFunction<IPointerExitHandler, PointerEventData> pointerExitHandler = &PointerExit;
    static constexpr EventFunction<IPointerDownHandler, PointerEventData> pointerDownHandler = &PointerDown;
    static constexpr EventFunction<IPointerUpHandler, PointerEventData> pointerUpHandler = &PointerUp;
    static constexpr EventFunction<IPointerClickHandler, PointerEventData> pointerClickHandler = &PointerClick;
    static constexpr EventFunction<IInitializePotentialDragHandler, PointerEventData> initializePotentialDrag =
        &InitializePotentialDrag;
    static constexpr EventFunction<IBeginDragHandler, PointerEventData> beginDragHandler = &BeginDrag;
    static constexpr EventFunction<IDragHandler, PointerEventData> dragHandler = &Drag;
    static constexpr EventFunction<IEndDragHandler, PointerEventData> endDragHandler = &EndDrag;
    static constexpr EventFunction<IDropHandler, PointerEventData> dropHandler = &Drop;
    static constexpr EventFunction<ISelectHandler, BaseEventData> selectHandler = &Select;
    static constexpr EventFunction<IDeselectHandler, BaseEventData> deselectHandler = &Deselect;

private:
    static GameObject* Parent(GameObject* go);
    // Behaviours only while active and enabled; other components always.
    static bool ShouldSendTo(Component* component);
};

}  // namespace engine
