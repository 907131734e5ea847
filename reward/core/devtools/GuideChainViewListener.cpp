#include "reward/core/devtools/GuideChainViewListener.h"

#include "reward/core/devtools/LoggingViewListener.h"
#include "reward/features/boxes/PopupBoxModel.h"

void GuideChainViewListener::OnShow() { LoggingViewListener::Write(name, LoggingViewListener::kShowText); }
void GuideChainViewListener::OnOpen() { LoggingViewListener::Write(name, LoggingViewListener::kOpenText); }
void GuideChainViewListener::OnHide() { LoggingViewListener::Write(name, LoggingViewListener::kHideText); }
void GuideChainViewListener::OnDestroy() { LoggingViewListener::Write(name, LoggingViewListener::kDestroyText); }

void GuideChainViewListener::OnFail(const std::string& error) {
    LoggingViewListener::Write(name, LoggingViewListener::kFailText, error);
    if (name == kNoviceTaskName) PopupBoxModel::Instance().Show(nullptr);
}
