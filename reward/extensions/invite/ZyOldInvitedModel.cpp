#include "reward/extensions/invite/ZyOldInvitedModel.h"

#include <memory>
#include <utility>

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "reward/core/FrameConst.h"
#include "reward/core/NetUtils.h"
#include "reward/core/ReplyEnvelope.h"

int ZyOldInvitedModel::HasShown() { return engine::Prefs::GetInt(kHasShownKey, 0); }

void ZyOldInvitedModel::SetHasShown(int value) { engine::Prefs::SetInt(kHasShownKey, value); }

void ZyOldInvitedModel::ReqConfig(std::function<void(const OldInvitedConfig&)> success,
                                  std::function<void(const std::string&)> fail) {
    auto failed = std::make_shared<std::function<void(const std::string&)>>(std::move(fail));
    NetUtils::Run(NetUtils::SendGetRequest(
        FrameConst::ServerHost() + std::string(kConfigPath), std::nullopt,
        [success = std::move(success), failed](const std::string& text) {
            const ReplyEnvelope reply = ReplyEnvelope::Parse(text);
            OldInvitedConfig config;
            if (!reply.Ok() || !reply.DataAs(config)) {
                // A refusal hands on the server's message (empty when it has none).
                const std::string message = reply.Ok() ? std::string(ReplyEnvelope::kMalformedMessage) : reply.Problem();
                engine::Log::Warning(std::string(kFailedLog) + message);
                if (*failed) (*failed)(message);
                return;
            }
            if (success) success(config);
        },
        [failed](const std::string& error) {
            engine::Log::Warning(std::string(kFailedLog) + error);
            if (*failed) (*failed)(error);
        }));
}

void ZyOldInvitedModel::Show(Listener caller) { OpenWithRequest(std::move(caller), ExtendsSceneType::OldInvited); }

void ZyOldInvitedModel::Show(const OldInvitedConfig& info, Listener caller) {
    if (!ZySDKExtends::SceneEntrance(ExtendsSceneType::OldInvited) || ViewIsShow(ExtendsSceneType::OldInvited)) {
        if (caller) caller->OnFail(std::string());
        return;
    }
    sceneType = ExtendsSceneType::OldInvited;
    listener = std::move(caller);
    commonData = info;
    ShowView();
}

void ZyOldInvitedModel::ReqStar(Action success, Action fail) {
    SetReqCallBack(std::move(success), std::move(fail));
    RequestIntoWithLoading(commonData, [this](auto done, auto failed) { ReqConfig(std::move(done), std::move(failed)); });
}

void ZyOldInvitedModel::ShowWithLoading(Listener caller) {
    isLoading = true;
    Show(std::move(caller));
}

void ZyOldInvitedModel::ShowWithoutLoading(Listener caller) {
    isLoading = false;
    Show(std::move(caller));
}

void ZyOldInvitedRuleModel::Show(Listener caller) {
    if (!ZySDKExtends::SceneEntrance(ExtendsSceneType::OldInvitedRule) || ViewIsShow(ExtendsSceneType::OldInvitedRule)) {
        if (caller) caller->OnFail(std::string());
        return;
    }
    listener = std::move(caller);
    sceneType = ExtendsSceneType::OldInvitedRule;
    ShowView();
}
