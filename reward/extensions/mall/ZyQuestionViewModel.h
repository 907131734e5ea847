#pragma once
// The malls' help page model: no request; opens while the points mall is on. It also counts the
// support e-mails of the day, at most five, for the help page and the answer page.
#include <string_view>

#include "reward/extensions/core/ZySDKExtends.h"

class ZyQuestionViewModel : public ZySDKExtends::ViewModel<ZyQuestionViewModel> {
public:
    static constexpr std::string_view kCountKey = "zy_question_count";
    static constexpr std::string_view kYearKey = "zy_question_year";
    static constexpr std::string_view kMonthKey = "zy_question_month";
    static constexpr std::string_view kDayKey = "zy_question_day";
    static constexpr int kMailsPerDay = 5;
    // The build's support addresses: the general one, and the one of the fifth question.
    static constexpr std::string_view kSupportAddress = "support@slotgame.example";
    static constexpr std::string_view kPayoutSupportAddress = "payout@slotgame.example";
    static constexpr std::string_view kMailTitle = "";
    static constexpr std::string_view kMailBodyKey = "question_mail_body";
    static constexpr std::string_view kDailyLimitKey = "question_mail_limit";
    static constexpr float kToastSeconds = 2.f;

    // E-mails sent on the stored day, and that day (local date; day 0: never).
    static int QuestionCount();
    static void SetQuestionCount(int count);
    static int QuestionYear();
    static int QuestionMonth();
    static int QuestionDay();

    // True while fewer than five e-mails went out today; a new day starts the count again at 0.
    static bool CanSendMall();
    // Counts and starts a support e-mail to the address.
    static void SendMail(std::string_view address);
    static void ShowLimitToast();

    void Show(Listener caller) override;
    void ReqStar(Action, Action) override {}
};
