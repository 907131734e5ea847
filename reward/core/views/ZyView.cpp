/*
 * Gives views their way out and their reports: hiding and destroying go to the view manager under
 * the view's own sceneType, so that key must be set first. Page events go to the tracker with the
 * scene's name as entrance. Common views also hide the banner when enabled and show it again when
 * disabled.
 */
#include "reward/core/views/ZyView.h"

#include <string>

#include "foundation/util/GameLog.h"
#include "reward/core/AdModel.h"
#include "reward/core/FrameConst.h"
#include "reward/core/PlatformUtil.h"
#include "reward/core/TrackModel.h"
#include "reward/core/views/SDKUIManager.h"

ENGINE_REGISTER_COMPONENT(ZyView)
ENGINE_REGISTER_COMPONENT(ZyCommonView)

void ZyView::Hide() { SDKUIManager::Instance().HideView(sceneType); }

void ZyView::Destroy() {
    // The lock is cleared first, so it does not outlast the action that set it.
    isLockView = false;
    SDKUIManager::Instance().DestroyView(sceneType);
}

void ZyView::ReportEvent_pageQuitClick() { Report(kPageQuitClickEvent); }

void ZyView::ReportEvent_buttomClickCancel() { Report(kButtomClickCancelEvent); }

void ZyView::Report(std::string_view eventName) const {
    TrackModel::Values values{{std::string(kEntranceKey), std::string(FrameConst::StaticName(sceneType))}};
    // The success log holds copies only: it may run after the view is gone.
    const std::string logLine = std::string(kReportLog) + PlatformUtil::ValuesJson(values);
    TrackModel::ReportEvent(
        eventName, values, [logLine] { GameLog::Log(logLine); }, nullptr);
}

void ZyCommonView::Hide() { SDKUIManager::Instance().HideView(sceneType); }

void ZyCommonView::Destroy() {
    isLockView = false;
    SDKUIManager::Instance().DestroyView(sceneType);
}

// Paired with OnDisable: both pass the same scene name, so sceneType must not change while the
// view is enabled.
void ZyCommonView::OnEnable() { AdModel::HideBanner(SceneCommonTypeName(sceneType)); }

void ZyCommonView::OnDisable() { AdModel::ShowBanner(SceneCommonTypeName(sceneType)); }
