#pragma once
// Hands drags across its own scrolling direction to the nearest drag handler at or above Parent,
// so a list inside a list scrolls the outer one.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/ui/EventInterfaces.h"

class UIDragEventPass : public engine::Behaviour,
                        public engine::IBeginDragHandler,
                        public engine::IDragHandler,
                        public engine::IEndDragHandler {
    ENGINE_COMPONENT(UIDragEventPass, engine::Behaviour)
public:
    engine::Ref<engine::GameObject> Parent;
    // 0: this element scrolls horizontally; 1: vertically.
    int m_direction = 0;
    ENGINE_FIELDS(Parent, m_direction)

    // The direction of the current drag (0 horizontal, 1 vertical).
    int dragDirection = 0;

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

private:
    template <class THandler>
    void Pass(engine::PointerEventData& eventData, void (*fn)(THandler&, engine::PointerEventData&));
};
