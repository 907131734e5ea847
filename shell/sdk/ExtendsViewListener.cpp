#include "shell/sdk/ExtendsViewListener.h"

#include "foundation/util/GameLog.h"
#include "shell/sdk/SDKAdapter.h"

void ExtendsViewListener::OnFail(const std::string& error) {
    GameLog::Log(viewName + std::string(kFailSeparator) + error);
    if (viewName == kNoviceTaskView) SDKAdapter::OpenPopupBox();
}
