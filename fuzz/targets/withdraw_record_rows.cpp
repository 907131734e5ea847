// The withdrawal records of the reward server as the record page shows them: every entry gives a
// row (amount text with the prefix and symbol, a known status text or none), whatever its amount
// text holds.
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "fuzz/FuzzSupport.h"
#include "reward/core/ReplyEnvelope.h"
#include "reward/extensions/bonuspool/ZyBonusPoolRecordView.h"
#include "reward/features/withdraw/ZyWithdrawInfo.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using V = ZyBonusPoolRecordView;
    engine::LogCapture quiet;
    const std::string_view text = fuzz::Text(data, size);
    const ReplyEnvelope envelope = ReplyEnvelope::Parse(text);
    const nlohmann::json body = envelope.valid ? envelope.data : nlohmann::json::parse(text, nullptr, false);
    if (body.is_discarded()) return 0;
    ZyInvitationAdWithdrawRecord record;
    if (!ReplyEnvelope::Read(body, record)) return 0;
    const std::string head = std::string(V::kAmountPrefix) + record.symbol;
    for (const auto& entry : record.beanList) {
        const std::string amount = V::AmountText(record, entry);
        fuzz::Check(amount.starts_with(head), "an amount text lost its prefix or symbol", amount);
        const std::string_view key = V::StatusOf(entry.transferStatus).key;
        fuzz::Check(key.empty() || key == V::kReviewKey || key == V::kFailedKey || key == V::kPaidKey,
                    "an unknown status text", key);
    }
    return 0;
}
