/*
 * Requests the daily tasks and opens their page once the data is in. Show stores the listener and
 * scene type, then ReqStar sends the request, puts the parsed reply in commonData and calls
 * ShowView. DailyTaskListener ties this to pages opened from the task page, closing it first and
 * calling Show again afterwards, so the rows come back with new server data.
 */
#include "reward/extensions/dailytask/DailyTaskModel.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "reward/core/FrameConst.h"
#include "reward/core/NetUtils.h"
#include "reward/core/ReplyEnvelope.h"
#include "reward/extensions/core/ReplyNumbers.h"
#include "reward/extensions/dailytask/ZyDailyTaskView.h"

void DailyTaskModel::Show(Listener caller) {
    if (ViewIsShow(ExtendsSceneType::DailyTask)) {
        if (caller) caller->OnFail(std::string());
        return;
    }
    listener = std::move(caller);
    sceneType = ExtendsSceneType::DailyTask;
    // No success callback is needed, because ReqStar opens the page itself; a failed request
    // reaches the caller through the stored listener.
    ReqStar(nullptr, [] {
        if (auto& l = Instance().listener) l->OnFail(std::string());
    });
}

void DailyTaskModel::ReqStar(Action success, Action fail) {
    SetReqCallBack(std::move(success), std::move(fail));
    ShowLoading();
    NetUtils::Run(NetUtils::SendPostRequest(
        FrameConst::ServerHost() + std::string(kTaskPath), std::string(),
        [](const std::string& text) {
            DailyTaskModel& model = Instance();
            model.HideLoading();
            ReplyEnvelope reply = ReplyEnvelope::Parse(text);
            QoData_DailyTask data;
            // The order matters: ReplaceTextNumber works on reply.data in place, which has to
            // happen before DataAs reads totalScore into a double.
            if (!reply.Ok() || !ReplyNumbers::ReplaceTextNumber(reply.data, kTotalScoreMember) || !reply.DataAs(data)) {
                engine::Log::Warning(std::string(kFailLog) + reply.Problem());
                model.ReqFailCallback();
                return;
            }
            // Filled before ShowView, because the page's Start copies its data from here.
            model.commonData = data;
            model.ShowView();
            model.ReqSuccessCallback();
        },
        [](const std::string& error) {
            DailyTaskModel& model = Instance();
            model.HideLoading();
            engine::Log::Warning(std::string(kFailLog) + error);
            model.ReqFailCallback();
        }));
}

void DailyTaskModel::ShowGuideView(Listener caller) {
    if (!ZySDKExtends::SceneEntrance(ExtendsSceneType::DailyTaskGuide) || ViewIsShow(ExtendsSceneType::DailyTaskGuide)) {
        if (caller) caller->OnFail(std::string());
        return;
    }
    listener = std::move(caller);
    sceneType = ExtendsSceneType::DailyTaskGuide;
    ShowView();
}

void DailyTaskListener::OnShow() {
    if (auto* page = taskView_.Get())
        if (auto* view = page->GetComponent<ZyDailyTaskView>()) view->CloseView();
}

// Passes no listener, so no caller is told if this reopening fails.
void DailyTaskListener::OnDestroy() { DailyTaskModel::Instance().Show(nullptr); }
