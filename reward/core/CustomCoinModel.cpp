/*
 * Sends two POST requests about the mall's game coins and carries the replies into
 * ZyCurrencyMallModel. Both public methods go through Post, which deals with transport and
 * envelope failures itself and hands accepted data to the method's own lambda. That lambda reads
 * the members with Number and answers finish. The requests are linked by the stored show rate:
 * ReqTotalCoin may set it, and ReqAddCoin multiplies by it.
 */
#include "reward/core/CustomCoinModel.h"

#include <cmath>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "reward/core/FrameConst.h"
#include "reward/core/NetUtils.h"
#include "reward/core/ReplyEnvelope.h"
#include "reward/extensions/mall/ZyCurrencyMallModel.h"

namespace {

// A member read as a decimal number: a finite JSON number or a number text.
std::optional<double> Number(const nlohmann::json& data, std::string_view name) {
    if (!data.is_object()) return std::nullopt;
    const auto found = data.find(std::string(name));
    if (found == data.end()) return std::nullopt;
    double value = 0;
    if (found->is_number()) {
        value = found->get<double>();
    } else if (!found->is_string() || !ZyCurrencyMallModel::ParseNumber(found->get_ref<const std::string&>(), value)) {
        return std::nullopt;
    }
    // Stops infinity and NaN here, so neither can reach the stored coins or finish.
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

// The accepted reply's data, or none (logged) for a failure of any kind.
std::optional<nlohmann::json> AcceptedData(const std::string& text) {
    const ReplyEnvelope reply = ReplyEnvelope::Parse(text);
    if (!reply.Ok()) {
        engine::Log::Warning(std::string(CustomCoinModel::kFailedLog) + reply.Problem());
        return std::nullopt;
    }
    return reply.data;
}

// Once accepted is called, it takes over the duty of answering finish; Post answers 0 itself on
// the other paths. finish may be empty, so it is tested before each call.
void Post(std::string_view path, std::function<void(const nlohmann::json&)> accepted,
          std::function<void(double)> finish) {
    NetUtils::Run(NetUtils::SendPostRequest(
        FrameConst::ServerHost() + std::string(path), std::string(),
        [accepted, finish](const std::string& text) {
            if (std::optional<nlohmann::json> data = AcceptedData(text)) {
                accepted(*data);
            } else if (finish) {
                finish(0);
            }
        },
        [finish](const std::string& error) {
            engine::Log::Warning(std::string(CustomCoinModel::kFailedLog) + error);
            if (finish) finish(0);
        }));
}

}  // namespace

void CustomCoinModel::ReqTotalCoin(std::function<void(double)> finish) {
    Post(
        kTotalPath,
        [finish](const nlohmann::json& data) {
            // The total is checked before the rate is touched, so an unreadable total changes
            // nothing even when showRate is good.
            const std::optional<double> total = Number(data, kCoinMember);
            if (!total) {
                engine::Log::Warning(kBadReplyLog);
                if (finish) finish(0);
                return;
            }
            // The show rate is an int; anything else leaves the stored rate.
            const auto rate = data.find(std::string(kShowRateMember));
            // Stricter than Number: 2.5, 2.0 and the text "2" are all refused as a rate.
            if (rate != data.end() && rate->is_number_integer() && rate->get<long long>() > 0) {
                ZyCurrencyMallModel::SetGameCoinShowRate(static_cast<double>(rate->get<long long>()));
            }
            if (finish) finish(*total);
        },
        finish);
}

void CustomCoinModel::ReqAddCoin(std::function<void(double)> finish) {
    Post(
        kAddPath,
        [finish](const nlohmann::json& data) {
            const std::optional<double> added = Number(data, kAddedMember);
            const std::optional<double> total = Number(data, kCoinMember);
            if (!added || !total) {
                engine::Log::Warning(kBadReplyLog);
                if (finish) finish(0);
                return;
            }
            // The total is stored unscaled and before finish runs; only the answer is scaled. With
            // addCoin 5 and a rate of 100, finish gets 500.
            ZyCurrencyMallModel::SetGameCoin(*total);
            if (finish) finish(*added * ZyCurrencyMallModel::GameCoinShowRate());
        },
        finish);
}
