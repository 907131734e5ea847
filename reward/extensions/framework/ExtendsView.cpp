/*
 * Ties an extension page to the UI manager through its scene type, and keeps the banner advert
 * hidden for as long as the page is enabled.
 */
#include "reward/extensions/framework/ExtendsView.h"

#include "reward/core/AdModel.h"
#include "reward/core/views/SDKUIManager.h"

ENGINE_REGISTER_COMPONENT(ExtendsView)

void ExtendsView::Hide() { SDKUIManager::Instance().HideView(sceneType); }

// The lock is cleared first, so the view is already unlocked when the manager is asked to destroy
// it.
void ExtendsView::Destroy() {
    isLockView = false;
    SDKUIManager::Instance().DestroyView(sceneType);
}

void ExtendsView::OnEnable() { AdModel::HideBanner(ExtendsSceneTypeName(sceneType)); }

void ExtendsView::OnDisable() { AdModel::ShowBanner(ExtendsSceneTypeName(sceneType)); }
