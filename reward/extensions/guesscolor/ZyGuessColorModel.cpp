/*
 * Fetches the game's configuration and plays rounds against the server, turning every reply into
 * either a typed result or an error text. Both requests share OnReply, which parses the envelope,
 * books a reward if the request has a booking step, and only then calls the caller's success. The
 * reply handlers hold copies of the callbacks and not the model or a page, so a reward is booked
 * even when nobody is left to show it.
 */
#include "reward/extensions/guesscolor/ZyGuessColorModel.h"

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "foundation/util/GameLog.h"
#include "reward/core/FrameConst.h"
#include "reward/core/NetUtils.h"
#include "reward/core/ReplyEnvelope.h"
#include "reward/extensions/core/UserScoreStore.h"
#include "reward/extensions/mall/ZyCurrencyMallModel.h"

namespace {

// Registered while the program's statics are initialised. The listener is static and would
// otherwise keep its captured objects past a reset.
const bool kResetHook = [] {
    engine::Engine::AddResetHook([] { ZyGuessColorModel::customRewardListener = nullptr; });
    return true;
}();

// The data of a status-0 reply read onto out; else the failure with the reply's problem.
template <class T>
void OnReply(const std::string& text, std::function<void(const T&)> success, const ZyGuessColorModel::TextAction& fail,
             std::function<void(T&)> book = nullptr) {
    const ReplyEnvelope reply = ReplyEnvelope::Parse(text);
    T out;
    if (!reply.Ok() || !reply.DataAs(out)) {
        // Reaching this point with an Ok reply means its data could not be read into T, so the
        // reply has no problem text of its own and the malformed message stands in.
        const std::string problem = reply.Ok() ? std::string(ReplyEnvelope::kMalformedMessage) : reply.Problem();
        GameLog::Log(ZyGuessColorModel::kFailedLog, problem);
        if (fail) fail(problem);
        return;
    }
    // Booking comes before success, so the balances are already up to date when the page reacts.
    if (book) book(out);
    if (success) success(out);
}

}  // namespace

void ZyGuessColorModel::Show(Listener caller) { OpenWithRequest(std::move(caller), ExtendsSceneType::GuessColor); }

// The callbacks are set before the request starts, so they are in place however soon it finishes.
void ZyGuessColorModel::ReqStar(Action success, Action fail) {
    SetReqCallBack(std::move(success), std::move(fail));
    RequestIntoWithLoading(ItemConfig, [this](auto done, auto failed) { ReqConfig(std::move(done), std::move(failed)); });
}

void ZyGuessColorModel::ReqConfig(std::function<void(const ZyGuessColorConfigs&)> success, TextAction fail) {
    // Takes failures of the request itself; a reply that arrives but is bad is logged and passed
    // on by OnReply. Either way the caller's fail gets one text.
    auto failed = [fail](const std::string& error) {
        GameLog::Log(kFailedLog, error);
        if (fail) fail(error);
    };
    NetUtils::Run(NetUtils::SendGetRequest(
        FrameConst::ServerHost() + std::string(kConfigPath), std::nullopt,
        [success, fail](const std::string& text) { OnReply<ZyGuessColorConfigs>(text, success, fail); }, failed));
}

void ZyGuessColorModel::ReqReward(int index, std::function<void(const ZyGuessColorReward&)> success, TextAction fail) {
    nlohmann::json data = nlohmann::json::object();
    data[std::string(kChoiceKey)] = index;
    auto failed = [fail](const std::string& error) {
        GameLog::Log(kFailedLog, error);
        if (fail) fail(error);
    };
    NetUtils::Run(NetUtils::SendPostRequest(
        FrameConst::ServerHost() + std::string(kPlayPath), NetUtils::DataBody(data),
        [success, fail](const std::string& text) {
            // Game coins are added to the stored balance: 100 with addCoin 20 becomes 120. For
            // cash, addCoin only decides whether to book, and coin and bonus are handed over as
            // the new absolute values. The other reward types change no balance here.
            OnReply<ZyGuessColorReward>(text, success, fail, [](ZyGuessColorReward& reward) {
                // Booked at once, so a page closed before the reveal loses nothing.
                if (reward.rewardType == ZyGuessColorReward::kGameCoins && reward.addCoin > 0)
                    ZyCurrencyMallModel::SetGameCoin(ZyCurrencyMallModel::GameCoin() + reward.addCoin);
                else if (reward.rewardType == ZyGuessColorReward::kCashScore && reward.addCoin > 0)
                    UserScoreStore::UpdateScore(reward.coin, reward.bonus);
            });
        },
        failed));
}
