/*
 * At the end of a spin, gives the symbols of each wild reel the wild id and lays an expanding
 * object over the reel; at the next start, undoes both. The two lists carry the state between
 * these calls: replacedSymbols holds what to restore, expandingWilds what to close.
 */
#include "slot/core/ExpandingWildFeature.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "foundation/effects/TweenHelpers.h"
#include "slot/core/ExpandingWild.h"
#include "slot/core/RayCaster.h"
#include "slot/core/SlotController.h"
#include "slot/core/SlotGroupBehavior.h"
#include "slot/core/SlotSymbol.h"
#include "slot/presentation/tween/SimpleTween.h"

ENGINE_REGISTER_COMPONENT(ExpandingWildFeature)

void ExpandingWildFeature::OnStart() {
    WildFeature::OnStart();
    replacedSymbols.clear();
    expandingWilds.clear();
}

void ExpandingWildFeature::OnEndSpin() {
    CollectWilds();
    expandingWilds.clear();
    ExpandingWild* original = expandingWildTemplate.Get();
    // Without a template no symbol is altered either, so the reels keep their own ids.
    if (!original) return;
    for (const auto& reelRef : wildReels) {
        SlotGroupBehavior* reel = reelRef.Get();
        if (!reel) continue;
        for (const auto& caster : reel->RayCasters()) {
            SlotSymbol* symbol = caster ? caster->Symbol() : nullptr;
            if (!symbol) continue;
            // Only the first record of a symbol holds its own id. If a symbol with id 3 were met
            // again, its IconID would already be wild_id, and recording that would make the
            // restore keep it wild.
            const bool recorded = std::any_of(replacedSymbols.begin(), replacedSymbols.end(),
                                              [symbol](const auto& entry) { return entry.first == symbol; });
            if (!recorded) replacedSymbols.emplace_back(symbol, symbol->IconID);
            // The picture stays, the id becomes the wild id.
            if (const SlotIcon* icon = symbol->Icon()) {
                symbol->SetIcon(*icon, wild_id);
            } else {
                symbol->IconID = wild_id;
            }
            // The delay equals the expanding object's grow time, 0.5 seconds, so the symbols stay
            // visible behind it until it has reached full size.
            engine::Ref<engine::GameObject> symbolObject(symbol->gameObject());
            TweenHelpers::DelayAction(symbol->gameObject(), kHideDelay, [symbolObject] {
                if (symbolObject) symbolObject->SetActive(false);
            });
        }
        // Parenting the copy to the reel is what lets ExpandingWild::Start find the reel and its
        // symbols.
        if (ExpandingWild* copy = engine::Instantiate(original, reel->transform())) {
            copy->transform()->SetLocalPosition(engine::Vector3::zero());
            copy->gameObject()->SetActive(true);  // templates are kept inactive
            expandingWilds.emplace_back(copy);
        }
    }
}

void ExpandingWildFeature::OnStartSpin() {
    for (const auto& wild : expandingWilds) {
        if (wild) wild->CloseAndDestroy();
    }
    const SlotController* machine = slot.Get();
    for (const auto& [symbolRef, id] : replacedSymbols) {
        SlotSymbol* symbol = symbolRef.Get();
        if (!symbol) continue;
        // When the next spin starts within the half second, the hide is still waiting. Left
        // running, it would switch the symbol off again after the restore below.
        SimpleTween::Cancel(symbol->gameObject(), false);  // drops a pending hide
        // An id outside the icon table has no picture to look up, so only the number is put back.
        if (machine && id >= 0 && id < static_cast<int>(machine->slotIcons.size())) {
            symbol->SetIcon(machine->slotIcons[static_cast<std::size_t>(id)], id);
        } else {
            symbol->IconID = id;
        }
        symbol->gameObject()->SetActive(true);
    }
    expandingWilds.clear();
    replacedSymbols.clear();
}
