/*
 * Fetches the daily bonus configuration, adjusts it on the client and passes it on. ReqConfig
 * settles isTakeEnvelope before anyone sees the result, calls its success callback and then
 * invokes the shared infoSyncListener event. ReqStar wraps that request with the loading state and
 * FinishRequest, while the second Show opens the page from a configuration already at hand.
 */
#include "reward/extensions/dailybonus/ZyDailyBonusModel.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "reward/core/FrameConst.h"
#include "reward/core/NetUtils.h"
#include "reward/core/PlatformUtil.h"
#include "reward/core/ReplyEnvelope.h"
#include "reward/extensions/core/SDKExtendsReport.h"
#include "reward/extensions/core/SDKExtendsReportEvent.h"
#include "reward/extensions/novice/EcpmGate.h"

engine::Event<const ZyDailyBonusConfigModel&>& ZyDailyBonusModel::infoSyncListener() {
    static engine::Event<const ZyDailyBonusConfigModel&> listener;
    // The static initialiser runs once, so repeated calls add a single reset hook, which drops the
    // listeners gathered so far.
    static const bool hooked = [] {
        engine::Engine::AddResetHook([] { listener.Clear(); });
        return true;
    }();
    (void)hooked;
    return listener;
}

void ZyDailyBonusModel::ReqConfig(std::function<void(const ZyDailyBonusConfigModel&)> success,
                                  std::function<void(const std::string&)> fail) {
    NetUtils::Run(NetUtils::SendPostRequest(
        FrameConst::ServerHost() + std::string(kConfigPath), std::string(),
        [success, fail](const std::string& text) {
            const ReplyEnvelope reply = ReplyEnvelope::Parse(text);
            ZyDailyBonusConfigModel config;
            if (!reply.Ok() || !reply.DataAs(config)) {
                // A reply that is Ok but does not fit the model is reported with the fixed
                // malformed message instead of Problem().
                const std::string problem = reply.Ok() ? std::string(ReplyEnvelope::kMalformedMessage) : reply.Problem();
                engine::Log::Warning(std::string(kFailLog) + problem);
                if (fail) fail(problem);
                return;
            }
            const double ecpm = PlatformUtil::GetInstance()->GetFirstAdEcpm();
            for (const ZyNewUserEcpmItem& band : config.ecpmItems) {
                if (!EcpmGate::Suppresses(band, ecpm)) continue;
                // One suppressing band is enough to withdraw the offer, whatever isTakeEnvelope
                // the server sent.
                config.isTakeEnvelope = 1;
                SDKExtendsReport::Report(SDKExtendsReportEvent::novice_task_page_hide,
                                         SDKExtendsReport::Values{{std::string(EcpmGate::kEcpmKey), EcpmGate::EcpmText(ecpm)}});
            }
            if (config.envelopeRewardType == 1) config.isTakeEnvelope = 1;
            if (success) success(config);
            infoSyncListener().Invoke(config);
        },
        [fail](const std::string& error) {
            engine::Log::Warning(std::string(kFailLog) + error);
            if (fail) fail(error);
        }));
}

void ZyDailyBonusModel::Show(Listener caller) { OpenWithRequest(std::move(caller), ExtendsSceneType::DailyBonus); }

void ZyDailyBonusModel::Show(const ZyDailyBonusConfigModel& info, Listener caller) {
    // A refusal returns before any member is set, so an open page keeps its listener and data.
    if (!ZySDKExtends::SceneEntrance(ExtendsSceneType::DailyBonus) || ViewIsShow(ExtendsSceneType::DailyBonus)) {
        if (caller) caller->OnFail(std::string());
        return;
    }
    sceneType = ExtendsSceneType::DailyBonus;
    listener = std::move(caller);
    // Set before ShowView, since the page's Start reads its configuration from commonData.
    commonData = info;
    ShowView();
}

void ZyDailyBonusModel::ReqStar(Action success, Action fail) {
    // Stored before the request goes out, so FinishRequest finds them; a failure passes it a
    // default configuration.
    SetReqCallBack(std::move(success), std::move(fail));
    ShowLoading();
    ReqConfig([](const ZyDailyBonusConfigModel& info) { Instance().FinishRequest(true, info); },
              [](const std::string&) { Instance().FinishRequest(false, {}); });
}
