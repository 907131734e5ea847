/*
 * Reads the stored jackpot amount once in Start, then follows the shared change event, whose
 * handler here filters by machine id and name and passes matching amounts on to the labels.
 */
#include "slot/core/JackPotInfo.h"

#include "engine/ui/Text.h"
#include "engine/world/TextMesh.h"
#include "foundation/events/CommonEvents.h"
#include "foundation/text/NumberFormatter.h"

ENGINE_REGISTER_COMPONENT(JackPotInfo)

void JackPotInfo::Start() {
    amount_ = GetAmount();
    engine::Ref<JackPotInfo> self(this);
    changeSubscription_ = CommonEvents::JackPotChangeEvent.SubscribeScoped(
        [self](const std::string& machine, const std::string& name, std::int64_t amount) {
            if (!self || machine != self->machineID || name != self->jpName) return;
            self->amount_ = amount;
            self->ShowAmount(amount);
        });
    ShowAmount(amount_);
}

void JackPotInfo::ShowAmount(std::int64_t amount) {
    // Without a label the formatting is skipped; with both, each gets the same text.
    if (!amountText && !amountTextMesh) return;
    const std::string text = NumberFormatter::Format(amount, coinsFormat);
    if (engine::Text* label = amountText.Get()) label->SetText(text);
    if (engine::TextMesh* label = amountTextMesh.Get()) label->text = text;
}
