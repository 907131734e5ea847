#include "slot/core/SlotController.h"

#include "slot/core/SlotGroupBehavior.h"
#include "slot/core/WinSymbolBehavior.h"

ENGINE_REGISTER_COMPONENT(SlotController)

WinSymbolBehavior* SlotController::FindWinSymbolBehavior(std::string_view tag) const {
    for (const auto& behavior : winSymbolBehaviors) {
        WinSymbolBehavior* tmpl = behavior.Get();
        if (tmpl && tmpl->winTag.find(tag) != std::string::npos) return tmpl;
    }
    return nullptr;
}

void SlotController::CreateFullPayTable() {
    fullPayTable.clear();
    const int reels = ReelsCount();
    for (PayLine& row : payTable) {
        row.ClampLine(reels);
        fullPayTable.push_back(row);
        if (!useWild) continue;
        std::vector<PayLine> variants = row.GetWildLines(this);
        fullPayTable.insert(fullPayTable.end(), std::make_move_iterator(variants.begin()),
                            std::make_move_iterator(variants.end()));
    }
}
