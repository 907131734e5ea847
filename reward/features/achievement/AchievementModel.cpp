/*
 * Talks to the reward server about achievements and hands each parsed record to the caller.
 * GetData and ReachReward share Request and differ in path and in whether the coin balance is
 * updated; DoubleReward builds its own request from the settlement helpers. The showLoading flag
 * travels into the reply handlers, so the loading view is hidden only by a request that showed it.
 */
#include "reward/features/achievement/AchievementModel.h"

#include <memory>

#include "reward/core/FrameConst.h"
#include "reward/core/NetUtils.h"
#include "reward/core/ReplyEnvelope.h"
#include "reward/core/SDKReport.h"
#include "reward/core/ScoreInfoSys.h"
#include "reward/core/views/SDKUIManager.h"
#include "reward/features/popups/SettlementModel.h"

AchievementModel& AchievementModel::Instance() {
    static AchievementModel instance;
    return instance;
}

void AchievementModel::ShowLoading() { SDKUIManager::Instance().ShowView(SceneType::Loading, nullptr); }
void AchievementModel::HideLoading() { SDKUIManager::Instance().HideView(SceneType::Loading); }
void AchievementModel::AdShow() { SDKReport::AchievementAdShow(); }
void AchievementModel::AdSuccess() { SDKReport::AchievementAdSuccess(); }
void AchievementModel::AdFailed() { SDKReport::AchievementAdFailed(); }
void AchievementModel::AdClick() { SDKReport::AchievementAdClick(); }

void AchievementModel::GetData(bool showLoading, Success success, Fail fail) {
    Request(Kind::Data, showLoading, std::move(success), std::move(fail));
}

void AchievementModel::ReachReward(bool showLoading, Success success, Fail fail) {
    Request(Kind::Reach, showLoading, std::move(success), std::move(fail));
}

// Both kinds post an empty body and expect the same record type. The handlers capture this, which
// holds because the instance is a function-local static that lives until the program ends.
void AchievementModel::Request(Kind kind, bool showLoading, Success success, Fail fail) {
    if (showLoading) ShowLoading();
    const std::string_view path = kind == Kind::Data ? kDataPath : kReachPath;
    NetUtils::Run(NetUtils::SendPostRequest(
        FrameConst::ServerHost() + std::string(path), std::string(),
        [this, kind, showLoading, success, fail](const std::string& reply) {
            const ReplyEnvelope envelope = ReplyEnvelope::Parse(reply);
            QoData_Achievement record;
            if (!envelope.Ok() || !envelope.DataAs(record)) {
                if (showLoading) HideLoading();
                // Two failures share this branch: an envelope that is not Ok gives its own problem
                // text, while an Ok envelope whose data does not read gives kUnreadable.
                if (fail) fail(envelope.Ok() ? std::string(kUnreadable) : envelope.Problem());
                return;
            }
            // Only a claim moves the score, and only when the record carries userCoin. It happens
            // before success, so the callback already runs with the score updated.
            if (kind == Kind::Reach && record.userCoin)
                ScoreInfoSys::UpdateScore(record.userCoin->sysCode, record.userCoin->coin);
            if (success) success(record);
            if (showLoading) HideLoading();
        },
        [this, showLoading, fail](const std::string& error) {
            if (showLoading) HideLoading();
            if (fail) fail(error);
        }));
}

void AchievementModel::DoubleReward(bool showLoading, QoData_Achievement data, Success success, Fail fail) {
    if (showLoading) ShowLoading();
    // The reply handler has to change the record, but a by-value capture is const inside a
    // non-mutable lambda. The shared pointer gives it a writable record that also outlives this
    // call.
    auto shared = std::make_shared<QoData_Achievement>(std::move(data));
    NetUtils::Run(NetUtils::SendPostRequest(
        FrameConst::ServerHost() + std::string(SettlementModel::kDoublePath),
        SettlementModel::DoubleBody(GameCode::Achievement),
        [this, shared, showLoading, success, fail](const std::string& reply) {
            std::string message;
            if (!SettlementModel::ApplyDouble(reply, *shared, message)) {
                if (showLoading) HideLoading();
                if (fail) fail(message);
                return;
            }
            // The caller gets the same record it passed in, now with the double applied. The
            // loading view is hidden after success returns, whereas on failure it is hidden first.
            if (success) success(*shared);
            if (showLoading) HideLoading();
        },
        [this, showLoading, fail](const std::string& error) {
            if (showLoading) HideLoading();
            if (fail) fail(error);
        }));
}
