/*
 * Ties a wild feature to the spin events of its machine and gathers the wild symbols and their
 * reels when a spin ends. OnStart makes the subscriptions and takes the wild id, which
 * CollectWilds then uses to query the reels.
 */
#include "slot/core/WildFeature.h"

#include <algorithm>

#include "slot/core/SlotController.h"
#include "slot/core/SlotGroupBehavior.h"
#include "slot/core/SlotSymbol.h"

ENGINE_REGISTER_COMPONENT(WildFeature)

void WildFeature::OnStart() {
    slot.Reset(GetComponentInParent<SlotController>());
    // Old subscriptions go first, so a repeated OnStart that finds no machine leaves none behind.
    startSpin_.Reset();
    endSpin_.Reset();
    if (SlotController* machine = slot.Get()) {
        engine::Ref<WildFeature> self(this);
        startSpin_ = machine->StartSpinEvent.SubscribeScoped([self] {
            if (self) self->OnStartSpin();
        });
        endSpin_ = machine->WildsEndSpinEvent.SubscribeScoped([self] {
            if (self) self->OnEndSpin();
        });
        wild_id = machine->wild_id;
    }
    wildSymbols.clear();
    wildReels.clear();
}

void WildFeature::CollectWilds() {
    wildSymbols.clear();
    wildReels.clear();
    const SlotController* machine = slot.Get();
    if (!machine) return;
    for (const auto& reel : machine->slotGroupsBeh) {
        if (reel && reel->HasSymbolInAnyRayCaster(wild_id, found_)) {
            wildSymbols.insert(wildSymbols.end(), found_.begin(), found_.end());
        }
    }
    for (const auto& symbol : wildSymbols) {
        SlotGroupBehavior* reel = symbol ? symbol->Reel() : nullptr;
        // The search keeps a reel from being listed twice: two wilds on one reel add one entry.
        if (reel && std::find(wildReels.begin(), wildReels.end(), reel) == wildReels.end())
            wildReels.emplace_back(reel);
    }
}
