/*
 * Keeps the one reward on show in static state, opens its popup and doubles it through a server
 * request. Show stores the reward, scene and game code before it opens the view, so the view finds
 * them complete. ReqDouble later folds the granted double into that same reward. Both paths push
 * the new balance to ScoreInfoSys, and the report events read the shared state, so they come after
 * the updates.
 */
#include "reward/features/popups/SettlementModel.h"

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "foundation/util/GameLog.h"
#include "reward/core/DoubleExtensions.h"
#include "reward/core/NetUtils.h"
#include "reward/core/PlatformUtil.h"
#include "reward/core/ReplyEnvelope.h"
#include "reward/core/ScoreInfoSys.h"
#include "reward/core/TrackModel.h"
#include "reward/core/views/SDKUIManager.h"

SceneType SettlementModel::sceneType = SceneType::None;
GameCode SettlementModel::gameCode = GameCode::None;
bool SettlementModel::isGetDoubleAward = false;

// The first call also registers the reset hook, once. That is early enough for the other static
// values too, because Show calls this before it stores a scene or a game code.
std::optional<QoDataCommon>& SettlementModel::Data() {
    static std::optional<QoDataCommon> data;
    static const bool resetHook = [] {
        engine::Engine::AddResetHook([] {
            data.reset();
            sceneType = SceneType::None;
            gameCode = GameCode::None;
            isGetDoubleAward = false;
        });
        return true;
    }();
    (void)resetHook;
    return data;
}

engine::Event<>& SettlementModel::closeCallback() {
    static engine::Event<> event;
    return event;
}

void SettlementModel::Show(const std::optional<QoDataCommon>& postData, SceneType scene, Listener listener) {
    // Without a reward the previous state stays untouched and no popup opens.
    if (!postData) {
        GameLog::Log(kNoDataLog);
        return;
    }
    isGetDoubleAward = false;
    Data() = postData;
    sceneType = scene;
    const auto& codes = FrameConst::gameCodeMap();
    if (const auto it = codes.find(scene); it != codes.end()) {
        gameCode = it->second;
    } else {
        GameLog::Log(kNoGameCodeLog, SceneTypeName(scene));
        gameCode = GameCode::None;
    }
    SDKUIManager::Instance().ShowView(SceneType::Settlement, std::move(listener));
    if (Data()->userCoin) ScoreInfoSys::UpdateScore(Data()->userCoin->sysCode, Data()->userCoin->coin);
    ReportEvent_rewardReceive(false);
}

bool SettlementModel::CanDouble() {
    const auto& data = Data();
    // The server's flag must be exactly 1. ApplyDouble sets it to 0, so a reward is offered for
    // doubling once.
    return data && data->award && data->award->doubles == 1 && gameCode != GameCode::None;
}

std::string SettlementModel::DoubleBody(GameCode code) {
    return NetUtils::DataBody(nlohmann::json{{std::string(kGameCodeMember), std::string(GameCodeName(code))}});
}

std::string SettlementModel::FailureMessage(const std::string& text) {
    // Parsing runs with exceptions off, so text that is not JSON gives a value that is no object
    // and ends as the empty text. A message member that is not a string ends the same way.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) return std::string();
    const auto it = json.find(ReplyEnvelope::kMessageMember);
    return it != json.end() && it->is_string() ? it->get<std::string>() : std::string();
}

bool SettlementModel::ApplyDouble(const std::string& reply, QoDataCommon& data, std::string& message) {
    const ReplyEnvelope envelope = ReplyEnvelope::Parse(reply);
    if (!envelope.Ok()) {
        // Only a well-formed refusal carries the server's own message; a reply that cannot be read
        // leaves it empty.
        message = envelope.valid ? envelope.message : std::string();
        return false;
    }
    QoDataDouble granted;
    if (!envelope.DataAs(granted)) {
        message.clear();
        return false;
    }
    if (!data.award) data.award = QoAward{};
    // The grant is added to the amount while the balance below is replaced: an award of 50 with a
    // grant of 50 becomes 100, and the coin total is taken as the server sent it.
    if (granted.award) data.award->amount += granted.award->amount;
    data.award->doubles = 0;
    data.userCoin = granted.userCoin;
    if (data.userCoin) ScoreInfoSys::UpdateScore(data.userCoin->sysCode, data.userCoin->coin);
    return true;
}

void SettlementModel::ReqDouble(std::function<void()> success, std::function<void(const std::string&)> fail) {
    // With no reward held, nothing is sent and neither callback runs.
    if (!Data()) return;
    NetUtils::Run(NetUtils::SendPostRequest(
        FrameConst::ServerHost() + std::string(kDoublePath), DoubleBody(gameCode),
        [success, fail](const std::string& reply) {
            auto& data = Data();
            // A reset can clear the reward while the request is under way, so it is tested again
            // before the reply is applied.
            if (!data) return;
            std::string message;
            if (!ApplyDouble(reply, *data, message)) {
                if (fail) fail(message);
                return;
            }
            isGetDoubleAward = true;
            ReportEvent_rewardReceive(true);
            if (success) success();
        },
        [fail](const std::string& error) {
            // The error text may hold a JSON reply, from which only the message is passed on.
            if (fail) fail(FailureMessage(error));
        }));
}

namespace {

TrackModel::Values RewardValues(bool doubled) {
    // A reward without a balance is reported as 0 coins with an empty currency.
    const auto& data = SettlementModel::Data();
    const double coin = data && data->userCoin ? data->userCoin->coin : 0;
    const std::string sysCode = data && data->userCoin ? data->userCoin->sysCode : std::string();
    return TrackModel::Values{
        {std::string(SettlementModel::kBalanceKey), DoubleExtensions::ToCurrencyString(coin, true)},
        {std::string(SettlementModel::kCurrencyKey), sysCode},
        {std::string(SettlementModel::kDoubleKey),
         std::string(doubled ? SettlementModel::kDoubled : SettlementModel::kSingle)},
    };
}

void Send(std::string_view eventName, const TrackModel::Values& values) {
    // The line is built now and captured by value, because the callback may run after the caller's
    // values are gone.
    const std::string logLine = std::string(SettlementModel::kReportLog) + PlatformUtil::ValuesJson(values);
    TrackModel::ReportEvent(eventName, values, [logLine] { GameLog::Log(logLine); }, nullptr);
}

}  // namespace

void SettlementModel::ReportEvent_rewardReceive(bool isDouble) { Send(kRewardReceiveEvent, RewardValues(isDouble)); }

void SettlementModel::ReportEvent_rewardButtomClick(bool isNoThank) {
    if (isNoThank) {
        Send(kNoThanksEvent, TrackModel::Values{{std::string(kEntranceKey), std::string(FrameConst::StaticName(sceneType))}});
        return;
    }
    const auto& data = Data();
    // The flag is read as it stands at the click: 1 while the double is on offer, 0 once
    // ApplyDouble has used it up.
    Send(kRewardButtonEvent, RewardValues(data && data->award && data->award->doubles == 1));
}
