/*
 * Keeps the daily count of support e-mails in the preference store and opens the help page.
 * CanSendMall must run before SendMail: it is the step that stores today's date and clears an
 * older count, whereas SendMail only adds one and starts the mail.
 */
#include "reward/extensions/mall/ZyQuestionViewModel.h"

#include "engine/Prefs.h"
#include "foundation/time/DateTime.h"
#include "reward/core/PlatformUtil.h"
#include "reward/core/SDKLanguageManager.h"
#include "reward/core/views/ZyToastView.h"

int ZyQuestionViewModel::QuestionCount() { return engine::Prefs::GetInt(kCountKey, 0); }
void ZyQuestionViewModel::SetQuestionCount(int count) { engine::Prefs::SetInt(kCountKey, count); }
int ZyQuestionViewModel::QuestionYear() { return engine::Prefs::GetInt(kYearKey, 0); }
int ZyQuestionViewModel::QuestionMonth() { return engine::Prefs::GetInt(kMonthKey, 0); }
int ZyQuestionViewModel::QuestionDay() { return engine::Prefs::GetInt(kDayKey, 0); }

// Not a pure query: on a day other than the stored one it writes count 0 and today's date. With a
// stored count of 4 it allows one more mail; SendMail makes that 5, and the next call returns
// false until the date changes.
bool ZyQuestionViewModel::CanSendMall() {
    const DateTime today = DateTime::Now();
    if (QuestionDay() != 0 && QuestionYear() == today.Year() && QuestionMonth() == today.Month() &&
        QuestionDay() == today.Day()) {
        return QuestionCount() < kMailsPerDay;
    }
    // Any difference in the date lands here, including a clock set back.
    SetQuestionCount(0);
    engine::Prefs::SetInt(kYearKey, today.Year());
    engine::Prefs::SetInt(kMonthKey, today.Month());
    engine::Prefs::SetInt(kDayKey, today.Day());
    return true;
}

void ZyQuestionViewModel::Show(Listener caller) {
    // A refused call reports OnFail with an empty text and leaves the current listener in place,
    // so a page already open keeps its own caller.
    if (!ZySDKExtends::SceneEntrance(ExtendsSceneType::PointsMall) || ViewIsShow(ExtendsSceneType::Question)) {
        if (caller) caller->OnFail(std::string());
        return;
    }
    listener = std::move(caller);
    sceneType = ExtendsSceneType::Question;
    ShowView();
}

void ZyQuestionViewModel::SendMail(std::string_view address) {
    // Counted before the platform is asked, so the limit covers mails started, not mails known to
    // be sent.
    SetQuestionCount(QuestionCount() + 1);
    PlatformUtil::GetInstance()->SendEmail(address, kMailTitle, SDKLanguageManager::Ins().GetTextByKey(kMailBodyKey));
}

void ZyQuestionViewModel::ShowLimitToast() {
    ZyToastView::Show(SDKLanguageManager::Ins().GetTextByKey(kDailyLimitKey), false, kToastSeconds);
}
