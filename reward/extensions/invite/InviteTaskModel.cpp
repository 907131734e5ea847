#include "reward/extensions/invite/InviteTaskModel.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "reward/core/FrameConst.h"
#include "reward/core/NetUtils.h"
#include "reward/core/ReplyEnvelope.h"

namespace {

engine::Routine Request(int page, NetUtils::TextAction success, NetUtils::TextAction fail) {
    const std::string body = NetUtils::DataBody(
        {{std::string(InviteTaskModel::kPageKey), page}, {std::string(InviteTaskModel::kPageSizeKey), InviteTaskModel::kPageSize}});
    return NetUtils::SendPostRequest(FrameConst::ServerHost() + std::string(InviteTaskModel::kInvitePath), body,
                                     std::move(success), std::move(fail));
}

// The reply's data, or the problem of a refused or unreadable reply.
bool Read(const std::string& text, QoData_Invite& info, std::string& problem) {
    const ReplyEnvelope reply = ReplyEnvelope::Parse(text);
    if (!reply.Ok()) {
        problem = reply.Problem();
        return false;
    }
    if (!reply.DataAs(info)) {
        problem = std::string(ReplyEnvelope::kMalformedMessage);
        return false;
    }
    return true;
}

}  // namespace

float InviteTaskModel::Progress(const QoData_Invite& info) {
    if (info.inviteTarget <= 0) return 0.f;
    return static_cast<float>(info.inviteCompleted - info.taked * info.inviteTarget) /
           static_cast<float>(info.inviteTarget);
}

void InviteTaskModel::Show(Listener caller) {
    if (ViewIsShow(ExtendsSceneType::InviteTask)) {
        if (caller) caller->OnFail(std::string());
        return;
    }
    listener = std::move(caller);
    sceneType = ExtendsSceneType::InviteTask;
    ReqStar(nullptr, [this] {
        if (listener) listener->OnFail(std::string());
    });
}

void InviteTaskModel::ReqStar(Action success, Action fail) {
    SetReqCallBack(std::move(success), std::move(fail));
    ShowLoading();
    NetUtils::Run(Request(
        1,
        [this](const std::string& text) {
            QoData_Invite info;
            std::string problem;
            HideLoading();
            if (!Read(text, info, problem)) {
                engine::Log::Warning(std::string(kFailedLog) + problem);
                ReqFailCallback();
                return;
            }
            commonData = std::move(info);
            ShowView();
            ReqSuccessCallback();
        },
        [this](const std::string& error) {
            HideLoading();
            engine::Log::Warning(std::string(kFailedLog) + error);
            ReqFailCallback();
        }));
}

void InviteTaskModel::GetInviteTaskInfo(int page, std::function<void(const QoData_Invite&)> finish) {
    ZySDKExtends::ShowLoading();
    NetUtils::Run(Request(
        page,
        [finish = std::move(finish)](const std::string& text) {
            ZySDKExtends::HideLoading();
            QoData_Invite info;
            std::string problem;
            if (!Read(text, info, problem)) {
                engine::Log::Warning(std::string(kFailedLog) + problem);
                return;
            }
            if (finish) finish(info);
        },
        [](const std::string& error) {
            ZySDKExtends::HideLoading();
            engine::Log::Warning(std::string(kFailedLog) + error);
        }));
}
