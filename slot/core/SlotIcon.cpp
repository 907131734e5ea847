/*
 * Finds a symbol's win template by substring, so list order decides between several matching tags,
 * and gives the symbol a printable name.
 */
#include "slot/core/SlotIcon.h"

#include "slot/core/WinSymbolBehavior.h"

WinSymbolBehavior* SlotIcon::GetWinTemplate(std::string_view tag) const {
    for (const auto& behavior : privateWinBehaviors) {
        WinSymbolBehavior* tmpl = behavior.Get();
        if (tmpl && tmpl->winTag.find(tag) != std::string::npos) return tmpl;
    }
    return nullptr;
}

std::string SlotIcon::ToString() const { return iconSprite ? iconSprite->name : std::string(kNoSprite); }
