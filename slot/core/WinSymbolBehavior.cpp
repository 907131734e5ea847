/*
 * Start stores the symbol, picture, order and machine before it calls Play, so a subclass can read
 * them there; destruction leads to Stop.
 */
#include "slot/core/WinSymbolBehavior.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "slot/core/SlotController.h"
#include "slot/core/SlotSymbol.h"

ENGINE_REGISTER_COMPONENT(WinSymbolBehavior)

int WinSymbolBehavior::NextWinOrder() {
    // Initialised on the first call only, so the reset hook is added once.
    static const bool resetHooked = [] {
        engine::Engine::AddResetHook([] { winOrder_ = 0; });
        return true;
    }();
    (void)resetHooked;
    // 99 goes to 100, and 100 wraps to 0.
    winOrder_ = winOrder_ > kMaxWinOrder - 1 ? 0 : winOrder_ + 1;
    return winOrder_;
}

void WinSymbolBehavior::Start() {
    SlotSymbol* symbol = GetComponentInParent<SlotSymbol>();
    symbol_.Reset(symbol);
    iconSprite_ = symbol ? symbol->GetIconSprite() : nullptr;
    sortingOrder_ = symbol ? symbol->GetSortingOrder() : defaultSortingOrder;
    sortingLayerID_ = symbol ? symbol->GetSortingLayerID() : defaultSortingLayerID;
    slot_.Reset(GetComponentInParent<SlotController>());
    Play();
}

void WinSymbolBehavior::OnDestroy() { Stop(); }
