/*
 * Logs why an extension screen was refused and, by matching viewName against two known screens,
 * runs a fallback after a refusal or a guide on closing.
 */
#include "shell/sdk/ExtendsViewListener.h"

#include "foundation/util/GameLog.h"
#include "shell/sdk/SDKAdapter.h"
#include "shell/sdk/SDKManager.h"

void ExtendsViewListener::OnFail(const std::string& error) {
    GameLog::Log(viewName + std::string(kFailSeparator) + error);
    if (viewName == kNoviceTaskView) SDKAdapter::OpenPopupBox();
}

void ExtendsViewListener::OnDestroy() {
    if (viewName != kNewcomerView) return;
    if (SDKManager* manager = SDKManager::Instance()) manager->GuideNewcomer();
}
