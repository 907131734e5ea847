#include "reward/core/devtools/GuideChainViewListener.h"

#include "reward/core/devtools/LoggingViewListener.h"
#include "reward/extensions/dailytask/DailyTaskModel.h"
#include "reward/features/boxes/PopupBoxModel.h"

void GuideChainViewListener::OnShow() { LoggingViewListener::Write(name, LoggingViewListener::kShowText); }
void GuideChainViewListener::OnOpen() { LoggingViewListener::Write(name, LoggingViewListener::kOpenText); }
void GuideChainViewListener::OnHide() { LoggingViewListener::Write(name, LoggingViewListener::kHideText); }
void GuideChainViewListener::OnDestroy() {
    LoggingViewListener::Write(name, LoggingViewListener::kDestroyText);
    // Closing the sign-in that follows the log-in leads on to the daily-task guide.
    if (name == kSignInName) DailyTaskModel::Instance().ShowGuideView(nullptr);
}

void GuideChainViewListener::OnFail(const std::string& error) {
    LoggingViewListener::Write(name, LoggingViewListener::kFailText, error);
    if (name == kNoviceTaskName) PopupBoxModel::Instance().Show(nullptr);
}
