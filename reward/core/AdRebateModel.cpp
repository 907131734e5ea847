/*
 * Asks the reward server for a rebate and turns the reply into amounts for the caller. Both
 * request forms end in Send, which puts the finish, the start time and an answered flag into one
 * Pending shared by the success and failure callbacks. OnReply sorts a reply into unreadable,
 * refused or paid; the failing outcomes answer with zeros, and the paid one can also update the
 * score store.
 */
#include "reward/core/AdRebateModel.h"

#include <charconv>
#include <memory>
#include <optional>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "foundation/time/DateTime.h"
#include "reward/core/FrameConst.h"
#include "reward/core/HeaderUtils.h"
#include "reward/core/NetUtils.h"
#include "reward/core/ReplyEnvelope.h"
#include "reward/core/SDKReport.h"
#include "reward/extensions/core/UserScoreStore.h"

namespace {

// One request's finish, called once whatever happens.
struct Pending {
    AdRebateModel::Finish finish;
    DateTime called;
    bool answered = false;

    // The flag is set before the finish runs, so a finish that leads back here finds the request
    // already answered. An empty finish is allowed and only skipped.
    void Answer(const AdRebateInfo& info) {
        if (answered) return;
        answered = true;
        if (finish) finish(info);
    }
};

// A member's value as a decimal number: a JSON number, or a text holding one.
std::optional<double> Amount(const nlohmann::json& data, std::string_view member) {
    const auto found = data.find(member);
    if (found == data.end()) return std::nullopt;
    if (found->is_number()) return found->get<double>();
    if (!found->is_string()) return std::nullopt;
    const std::string& text = found->get_ref<const std::string&>();
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be read: "1.5" gives 1.5, while "1.5x" stops at the x and gives no
    // value.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

void OnReply(Pending& pending, const std::string& text) {
    const double interval =
        static_cast<double>(DateTime::Now().WallDifferenceMs(pending.called)) / static_cast<double>(DateTime::kMsPerSecond);
    const ReplyEnvelope reply = ReplyEnvelope::Parse(text);
    if (!reply.valid) {
        engine::Log::Warning(std::string(AdRebateModel::kUnreadableLog) + reply.Problem());
        pending.Answer({});
        return;
    }
    if (reply.status != 0) {
        SDKReport::TrackAdRebate(interval, false);
        engine::Log::Warning(std::string(AdRebateModel::kRefusedLog) + reply.message);
        pending.Answer({});
        return;
    }
    // Reported before the amounts are read, so a reply with status 0 counts as paid even when its
    // amounts turn out unreadable.
    SDKReport::TrackAdRebate(interval, true);
    AdRebateInfo info;
    const std::optional<double> addCoin = Amount(reply.data, AdRebateModel::kAddCoinMember);
    const std::optional<double> coins = Amount(reply.data, AdRebateModel::kCoinsMember);
    bool readable = addCoin && coins;
    if (readable) {
        info.addCoin = *addCoin;
        info.coins = *coins;
    }
    // The bonus pair is optional: without the added bonus both bonus fields stay 0, but once it is
    // present both must read or the whole reply is rejected.
    if (readable && reply.data.contains(AdRebateModel::kAddBonusMember)) {
        const std::optional<double> addBonus = Amount(reply.data, AdRebateModel::kAddBonusMember);
        const std::optional<double> bonus = Amount(reply.data, AdRebateModel::kBonusMember);
        readable = addBonus && bonus;
        if (readable) {
            info.addBonus = *addBonus;
            info.bonus = *bonus;
        }
    }
    if (!readable) {
        engine::Log::Warning(std::string(AdRebateModel::kUnreadableLog) + std::string(AdRebateModel::kAddCoinMember));
        // info may already hold the coin amounts here; a fresh zero value is answered instead.
        pending.Answer({});
        return;
    }
    pending.Answer(info);
    // The caller hears first and the store second. The store gets the new balances, not the
    // amounts added, and is left alone when nothing was added.
    if (info.addCoin > 0) UserScoreStore::UpdateScore(info.coins, info.bonus);
}

void Send(std::optional<std::string> body, AdRebateModel::Finish finish) {
    HeaderUtils::ChangeHeader();
    std::string url = FrameConst::ServerHost() + std::string(AdRebateModel::kRebatePath);
    auto pending = std::make_shared<Pending>(Pending{std::move(finish), DateTime::Now(), false});
    auto success = [pending](const std::string& text) { OnReply(*pending, text); };
    auto fail = [pending](const std::string& error) {
        engine::Log::Warning(std::string(AdRebateModel::kFailedLog) + error);
        pending->Answer({});
    };
    if (body) {
        NetUtils::Run(NetUtils::SendPostRequest(std::move(url), std::move(*body), success, fail));
    } else {
        NetUtils::Run(NetUtils::SendGetRequest(std::move(url), std::nullopt, success, fail));
    }
}

}  // namespace

void AdRebateModel::ReqFinished(Finish finish) { Send(std::nullopt, std::move(finish)); }

void AdRebateModel::ReqFinished(std::string_view gameCode, Finish finish) {
    nlohmann::json data;
    data[std::string(kGameCodeMember)] = std::string(gameCode);
    Send(NetUtils::DataBody(data), std::move(finish));
}

void AdRebateModel::ReqChristmas(Finish finish) { ReqFinished(kChristmasGameCode, std::move(finish)); }
