/*
 * Fetches the new-user envelope and decides whether the player gets to see it. Show stores the
 * listener and starts ReqStar, whose reply is first checked against the eCPM bands; a type 1
 * envelope is then shown as it came, while any other goes through ReqCoin and is shown with the
 * coins that were really credited. The server callbacks reach the model through Instance() rather
 * than a captured pointer. The envelope travels to the page in commonData, so that member must be
 * filled before ShowView runs.
 */
#include "reward/extensions/novice/NoviceTaskModel.h"

#include "engine/Log.h"
#include "reward/core/FrameConst.h"
#include "reward/core/NetUtils.h"
#include "reward/core/PlatformUtil.h"
#include "reward/core/ReplyEnvelope.h"
#include "reward/core/views/ZyToastView.h"
#include "reward/extensions/core/ReplyNumbers.h"
#include "reward/extensions/core/SDKExtendsReport.h"
#include "reward/extensions/core/SDKExtendsReportEvent.h"
#include "reward/extensions/core/UserScoreStore.h"
#include "reward/extensions/novice/EcpmGate.h"

void NoviceTaskModel::Show(Listener caller) {
    // A refused call answers its own caller and leaves the stored listener and sceneType as they
    // were, so it does not disturb a page that is already open.
    if (!ZySDKExtends::SceneEntrance(ExtendsSceneType::NoviceTask) || ViewIsShow(ExtendsSceneType::NoviceTaskReward)) {
        if (caller) caller->OnFail(std::string());
        return;
    }
    listener = std::move(caller);
    sceneType = ExtendsSceneType::NoviceTaskReward;
    ReqStar(nullptr, [] {
        if (auto& l = Instance().listener) l->OnFail(std::string());
    });
}

void NoviceTaskModel::ReportShowFail(const std::string& code, const std::string& message) {
    SDKExtendsReport::Report(SDKExtendsReportEvent::novice_task_page_show_fail,
                             SDKExtendsReport::Values{{std::string(kCodeKey), code}, {std::string(kMessageKey), message}});
}

void NoviceTaskModel::ReqStar(Action success, Action fail) {
    // Stored before the request goes out, because the outcomes below end in ReqSuccessCallback or
    // ReqFailCallback instead of calling success and fail themselves.
    SetReqCallBack(std::move(success), std::move(fail));
    if (isLoading) ZySDKCommon::ShowLoading();
    ReqNewUserEnvelope(
        [](const ZyNewUserAmount& envelope) {
            NoviceTaskModel& model = Instance();
            ZySDKCommon::HideLoading();
            const double ecpm = PlatformUtil::GetInstance()->GetFirstAdEcpm();
            // The first band that suppresses this eCPM ends the request with the fail callback and
            // a hide report. An envelope without bands passes. The check stands before ReqCoin, so
            // an envelope kept back here credits no coins.
            for (const ZyNewUserEcpmItem& band : envelope.ecpmItems) {
                if (!EcpmGate::Suppresses(band, ecpm)) continue;
                engine::Log::Info(std::string(kGateLog) + EcpmGate::EcpmText(ecpm));
                model.ReqFailCallback();
                SDKExtendsReport::Report(SDKExtendsReportEvent::novice_task_page_hide,
                                         SDKExtendsReport::Values{{std::string(EcpmGate::kEcpmKey), EcpmGate::EcpmText(ecpm)}});
                return;
            }
            if (envelope.rewardType == 1) {
                model.commonData = envelope;
                model.ShowView();
                model.ReqSuccessCallback();
                return;
            }
            // The envelope is a reference that lasts only for this callback, so the coin reply
            // needs its own copy, and mutable lets it overwrite cash. If the envelope said 100 and
            // the server added 80, the page gets 80.
            model.ReqCoin([envelope = ZyNewUserAmount(envelope)](double added) mutable {
                NoviceTaskModel& m = Instance();
                if (added > 0) {
                    envelope.cash = added;
                    m.commonData = envelope;
                    m.ShowView();
                    m.ReqSuccessCallback();
                    return;
                }
                // Both a credit of 0 and the -1 of a failed coin request end up here.
                m.ReportShowFail(std::string(kNoCoinCode), std::string());
                m.ReqFailCallback();
            });
        },
        [](int code, const std::string& message) {
            NoviceTaskModel& model = Instance();
            ZySDKCommon::HideLoading();
            model.ReqFailCallback();
            model.ReportShowFail(std::to_string(code), message);
        });
}

void NoviceTaskModel::ReqNewUserEnvelope(std::function<void(const ZyNewUserAmount&)> success,
                                         std::function<void(int, const std::string&)> fail) {
    NetUtils::Run(NetUtils::SendPostRequest(
        FrameConst::ServerHost() + std::string(kEnvelopePath), std::string(),
        [success, fail](const std::string& text) {
            ReplyEnvelope reply = ReplyEnvelope::Parse(text);
            ZyNewUserAmount envelope;
            if (!reply.Ok()) {
                engine::Log::Warning(std::string(kRefusedLog) + reply.Problem());
                // A reply that is no envelope is no "no envelope" answer (-1).
                if (fail) fail(reply.valid ? reply.status : kEnvelopeTransportCode, reply.Problem());
                return;
            }
            // The cash member is converted inside reply.data before DataAs reads that same data
            // into the record, so the order matters. Failure of either step counts as a malformed
            // reply, with the transport code instead of a server status.
            if (!ReplyNumbers::ReplaceTextNumber(reply.data, kCashMember) || !reply.DataAs(envelope)) {
                engine::Log::Warning(std::string(kRefusedLog) + std::string(ReplyEnvelope::kMalformedMessage));
                if (fail) fail(kEnvelopeTransportCode, std::string(ReplyEnvelope::kMalformedMessage));
                return;
            }
            if (success) success(envelope);
        },
        [fail](const std::string& error) {
            engine::Log::Warning(std::string(kRefusedLog) + error);
            if (fail) fail(kEnvelopeTransportCode, error);
        }));
}

void NoviceTaskModel::ReqCoin(std::function<void(double)> success) {
    if (isLoading) ZySDKCommon::ShowLoading();
    NetUtils::Run(NetUtils::SendPostRequest(
        FrameConst::ServerHost() + std::string(kCoinPath), std::string(),
        [success](const std::string& text) {
            ZySDKCommon::HideLoading();
            const ReplyEnvelope reply = ReplyEnvelope::Parse(text);
            if (!reply.Ok()) {
                engine::Log::Warning(std::string(kRefusedLog) + reply.Problem());
                Instance().ReportShowFail(std::to_string(reply.valid ? reply.status : -1), reply.Problem());
                if (success) success(-1);
                return;
            }
            const double added = ReplyNumbers::NumberOf(reply.data, kAddCoinMember, 0);
            const double balance = ReplyNumbers::NumberOf(reply.data, kCoinMember, 0);
            // A reply without addCoin reads as 0 and leaves the stored score alone; otherwise the
            // score becomes the server's new balance, not the old score plus the added coins.
            if (added > 0) UserScoreStore::UpdateScore(balance);
            if (success) success(added);
        },
        [success](const std::string& error) {
            ZySDKCommon::HideLoading();
            engine::Log::Warning(std::string(kRefusedLog) + error);
            Instance().ReportShowFail(std::string(kCoinTransportCode), error);
            if (success) success(-1);
        }));
}
