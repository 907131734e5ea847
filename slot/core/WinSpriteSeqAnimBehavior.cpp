/*
 * The two halves are independent: a missing symbol or a missing sprite renderer skips only its own
 * half.
 */
#include "slot/core/WinSpriteSeqAnimBehavior.h"

#include "engine/GameObject.h"
#include "engine/world/SpriteRenderer.h"
#include "slot/core/SlotSymbol.h"

ENGINE_REGISTER_COMPONENT(WinSpriteSeqAnimBehavior)

void WinSpriteSeqAnimBehavior::Play() {
    if (SlotSymbol* symbol = Symbol()) symbol->HideRenderer();
    if (auto* renderer = GetComponent<engine::SpriteRenderer>())
        renderer->sortingOrder = SortingOrder() + NextWinOrder();
}
