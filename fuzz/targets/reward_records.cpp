// Reward replies mapped into their records: granted rewards and doubles, the mini-game and box
// settings, settlements, coin balances, the bonus pool and the Orvia materials. The input is a
// reply envelope (its data is read) or, when it is none, the data itself. A record that reads is
// written, read again and written again: both writes must be equal.
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Reflect.h"
#include "fuzz/FuzzSupport.h"
#include "reward/core/ConfigModel.h"
#include "reward/core/QoUserCoin.h"
#include "reward/core/ReplyEnvelope.h"
#include "reward/extensions/core/RebateSign.h"
#include "reward/extensions/core/UserScoreStore.h"
#include "reward/features/records/QoAward.h"
#include "reward/features/records/QoDataCommon.h"

namespace {

using nlohmann::json;

std::string Dump(const json& value) { return value.dump(-1, ' ', false, json::error_handler_t::replace); }

template <class T>
void ReadAs(const json& data) {
    T record{};
    if (!ReplyEnvelope::Read(data, record)) return;
    const json written = engine::reflect::WriteValue(record);
    T again{};
    fuzz::Check(ReplyEnvelope::Read(json::parse(Dump(written)), again), "a written record does not read",
                Dump(written));
    const json rewritten = engine::reflect::WriteValue(again);
    fuzz::Check(Dump(rewritten) == Dump(written), "a record does not read back equal",
                Dump(written) + "\n  " + Dump(rewritten));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::LogCapture quiet;
    const std::string_view text = fuzz::Text(data, size);
    const ReplyEnvelope envelope = ReplyEnvelope::Parse(text);
    const json body = envelope.valid ? envelope.data : json::parse(text, nullptr, false);
    if (body.is_discarded()) return 0;
    ReadAs<QoAward>(body);
    ReadAs<QoUserCoin>(body);
    ReadAs<QoDataCommon>(body);
    ReadAs<QoDataDouble>(body);
    ReadAs<SDKSettlementData>(body);
    ReadAs<QoData_Achievement>(body);
    ReadAs<QoData_Box>(body);
    ReadAs<QoData_Sign>(body);
    ReadAs<QoData_Turntable>(body);
    ReadAs<QoData_Slot>(body);
    ReadAs<QoData_ScratchCard>(body);
    ReadAs<ZyAdRebateCoinInfo>(body);
    ReadAs<RebateSign>(body);
    ReadAs<std::vector<OrviaMaterials>>(body);
    return 0;
}
