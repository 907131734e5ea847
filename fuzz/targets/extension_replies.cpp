// Replies of the reward extensions mapped into their records: the new wheel's sectors and draw,
// the tree event's configuration (a JSON text inside the data), the guess-colour game's
// configuration and play, the invitation pages' replies, and the lucky draw's configuration (a JSON
// text too) with its prize pick. The input is a reply envelope (its data is read) or, when it is none,
// the data itself. A record that reads is written, read again and written again: both writes must
// be equal.
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Reflect.h"
#include "fuzz/FuzzSupport.h"
#include "reward/core/ReplyEnvelope.h"
#include "reward/extensions/christmas/ZyChristmasTaskModel.h"
#include "reward/extensions/guesscolor/ZyGuessColorModel.h"
#include "reward/extensions/invite/FriendRebateData.h"
#include "reward/extensions/invite/InviteTaskModel.h"
#include "reward/extensions/invite/OldInvitedData.h"
#include "reward/extensions/luckydraw/ZyLuckyDrawPhoneModel.h"
#include "reward/extensions/newwheel/ZyNewWheelModel.h"

namespace {

using nlohmann::json;

std::string Dump(const json& value) { return value.dump(-1, ' ', false, json::error_handler_t::replace); }

template <class T>
void RoundTrip(const T& record) {
    const json written = engine::reflect::WriteValue(record);
    T again{};
    fuzz::Check(ReplyEnvelope::Read(json::parse(Dump(written)), again), "a written record does not read",
                Dump(written));
    const json rewritten = engine::reflect::WriteValue(again);
    fuzz::Check(Dump(rewritten) == Dump(written), "a record does not read back equal",
                Dump(written) + "\n  " + Dump(rewritten));
}

template <class T>
void ReadAs(const json& data) {
    T record{};
    if (ReplyEnvelope::Read(data, record)) RoundTrip(record);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::LogCapture quiet;
    const std::string_view text = fuzz::Text(data, size);
    const ReplyEnvelope envelope = ReplyEnvelope::Parse(text);
    const json body = envelope.valid ? envelope.data : json::parse(text, nullptr, false);
    if (body.is_discarded()) return 0;
    ReadAs<ZyNewWheelConfigs>(body);
    ReadAs<ZyNewWheelReward>(body);
    ReadAs<ZyGuessColorConfigs>(body);
    ReadAs<ZyGuessColorReward>(body);
    ReadAs<FriendRebate>(body);
    ReadAs<FriendRebateRecords>(body);
    ReadAs<QoData_Invite>(body);
    ReadAs<OldInvitedConfig>(body);
    ZyChristmasConfigModel config;
    if (ZyChristmasTaskModel::ReadConfig(body, config)) {
        RoundTrip(config);
        (void)ZyChristmasTaskModel::FormatTitle(config.title, "1");
    }
    LuckyDrawData draw;
    bool wantBazari = false;
    if (ZyLuckyDrawPhoneModel::ReadConfig(body, draw, wantBazari)) {
        RoundTrip(draw);
        RoundTrip(draw.luckyDrawPhone);
        // Every number of the range picks a pooled entry of positive weight.
        const auto& table = draw.luckyDrawPhone.lotteryProbabilities;
        for (int pieces : {0, 9}) {
            const int sum = ZyLuckyDrawPhoneModel::PoolSum(table, pieces, pieces * 2 + 1);
            for (int r : {0, sum / 2, sum - 1}) {
                if (sum <= 0) break;
                const int drawn = ZyLuckyDrawPhoneModel::Pick(table, pieces, pieces * 2 + 1, r);
                fuzz::Check(drawn >= 0 && table[static_cast<std::size_t>(drawn)].Chance > 0 &&
                                ZyLuckyDrawPhoneModel::InPool(table[static_cast<std::size_t>(drawn)], pieces,
                                                              pieces * 2 + 1),
                            "a pick outside the pool", Dump(body));
            }
        }
    }
    return 0;
}
