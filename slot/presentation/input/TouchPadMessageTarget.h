#pragma once
// A receiver of the kit's touch notifications on a 2D collider's object: each notification raises
// the event of its name for the components that subscribe. Pointer sources deliver a notification
// to every active and enabled receiver on the collider's object.
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/ui/EventInterfaces.h"
#include "slot/presentation/input/TouchPadEventArgs.h"

namespace engine {
class Collider2D;
class GameObject;
}  // namespace engine

class TouchPadMessageTarget : public engine::Behaviour {
    ENGINE_COMPONENT(TouchPadMessageTarget, engine::Behaviour)
public:
    using TouchEvent = engine::Event<TouchPadEventArgs&>;
    using Notification = void (TouchPadMessageTarget::*)(TouchPadEventArgs&);

    TouchEvent PointerDownEvent;
    TouchEvent DragBeginEvent;
    TouchEvent DragEnterEvent;
    TouchEvent DragExitEvent;
    TouchEvent DragDropEvent;
    TouchEvent PointerUpEvent;
    TouchEvent DragEvent;

    virtual void PointerDown(TouchPadEventArgs& tpea) { Raise(PointerDownEvent, tpea); }
    virtual void DragBegin(TouchPadEventArgs& tpea) { Raise(DragBeginEvent, tpea); }
    virtual void DragEnter(TouchPadEventArgs& tpea) { Raise(DragEnterEvent, tpea); }
    virtual void DragExit(TouchPadEventArgs& tpea) { Raise(DragExitEvent, tpea); }
    virtual void DragDrop(TouchPadEventArgs& tpea) { Raise(DragDropEvent, tpea); }
    virtual void PointerUp(TouchPadEventArgs& tpea) { Raise(PointerUpEvent, tpea); }
    virtual void Drag(TouchPadEventArgs& tpea) { Raise(DragEvent, tpea); }

    // The drag icon; nothing assigns one, so it stays null.
    engine::GameObject* GetDataIcon() const { return dragIcon_.Get(); }
    engine::GameObject* GetGameObject() const { return gameObject(); }

    // Delivers a notification to the receivers on the collider's object (skipped when the collider
    // is gone); a receiver that throws is logged and the others still get it.
    template <Notification Op>
    static void Send(engine::Collider2D* collider, TouchPadEventArgs& args);
    // Send to every collider of the list that still exists, in order.
    template <Notification Op>
    static void SendAll(const std::vector<engine::Ref<engine::Collider2D>>& colliders, TouchPadEventArgs& args) {
        for (const engine::Ref<engine::Collider2D>& collider : colliders) {
            if (collider) Send<Op>(collider.Get(), args);
        }
    }
    // The first receiver on the collider's object, or null.
    static TouchPadMessageTarget* TargetOf(engine::Collider2D* collider);

private:
    static void Raise(TouchEvent& event, TouchPadEventArgs& tpea) {
        if (event.Count() > 0) event.Invoke(tpea);
    }
    template <Notification Op>
    static void Call(TouchPadMessageTarget& target, TouchPadEventArgs& args) {
        (target.*Op)(args);
    }
    static engine::GameObject* ObjectOf(engine::Collider2D* collider);

    engine::Ref<engine::GameObject> dragIcon_;
};

template <TouchPadMessageTarget::Notification Op>
void TouchPadMessageTarget::Send(engine::Collider2D* collider, TouchPadEventArgs& args) {
    engine::GameObject* target = ObjectOf(collider);
    if (!target) return;
    engine::ExecuteEvents::Execute<TouchPadMessageTarget, TouchPadEventArgs>(target, args, &Call<Op>);
}
