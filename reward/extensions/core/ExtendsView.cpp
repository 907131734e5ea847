#include "reward/extensions/core/ExtendsView.h"

#include "reward/core/AdModel.h"
#include "reward/core/views/SDKUIManager.h"
#include "reward/extensions/core/ZySDKExtends.h"

ENGINE_REGISTER_COMPONENT(ExtendsView)

void ExtendsView::Hide() { SDKUIManager::Instance().HideView(sceneType); }

void ExtendsView::Destroy() {
    isLockView = false;
    SDKUIManager::Instance().DestroyView(sceneType);
}

void ExtendsView::ReportEvent_pageQuitClick() { ZySDKExtends::ReportPage(ZySDKExtends::kPageQuitEvent, sceneType); }

void ExtendsView::ReportEvent_buttomClickCancel() { ZySDKExtends::ReportPage(ZySDKExtends::kCancelEvent, sceneType); }

void ExtendsView::Close(bool cancel) {
    if (isLockView) return;
    // Destroying ends this behaviour's frame use only at the end of the frame; the scene is kept.
    const ExtendsSceneType scene = sceneType;
    Destroy();
    ZySDKExtends::ReportPage(cancel ? ZySDKExtends::kCancelEvent : ZySDKExtends::kPageQuitEvent, scene);
}

void ExtendsView::OnEnable() { AdModel::HideBanner(ExtendsSceneTypeName(sceneType)); }

void ExtendsView::OnDisable() { AdModel::ShowBanner(ExtendsSceneTypeName(sceneType)); }
