/*
 * Compares the first movement of a drag with this element's own axis and, when they differ, sends
 * the begin, drag and end events on through Pass. OnBeginDrag has to run first, as it sets the
 * direction the other two rely on.
 */
#include "shell/blocks/UIDragEventPass.h"

#include <cmath>

#include "engine/ui/PointerEventData.h"

ENGINE_REGISTER_COMPONENT(UIDragEventPass)

template <class THandler>
void UIDragEventPass::Pass(engine::PointerEventData& eventData, void (*fn)(THandler&, engine::PointerEventData&)) {
    if (!Parent || dragDirection == m_direction) return;
    // The handler found replaces Parent, so the next search starts from it.
    Parent = engine::ExecuteEvents::GetEventHandler<THandler>(Parent.Get());
    if (engine::GameObject* handler = Parent.Get())
        engine::ExecuteEvents::Execute<THandler, engine::PointerEventData>(handler, eventData, fn);
}

void UIDragEventPass::OnBeginDrag(engine::PointerEventData& eventData) {
    if (!Parent) return;
    // A delta of (3, -8) gives 1, vertical; equal amounts also count as vertical.
    dragDirection = std::fabs(eventData.delta.x) > std::fabs(eventData.delta.y) ? 0 : 1;
    Pass<engine::IBeginDragHandler>(eventData, [](engine::IBeginDragHandler& h, engine::PointerEventData& d) {
        h.OnBeginDrag(d);
    });
}

void UIDragEventPass::OnDrag(engine::PointerEventData& eventData) {
    Pass<engine::IDragHandler>(eventData, [](engine::IDragHandler& h, engine::PointerEventData& d) { h.OnDrag(d); });
}

void UIDragEventPass::OnEndDrag(engine::PointerEventData& eventData) {
    Pass<engine::IEndDragHandler>(eventData, [](engine::IEndDragHandler& h, engine::PointerEventData& d) {
        h.OnEndDrag(d);
    });
}
