#pragma once
// The answer to one question of the malls' help page, with a button that writes to support (at
// most five e-mails a day, one per 3 s).
#include <string>
#include <string_view>

#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "reward/extensions/core/ExtendsView.h"

class ZyAnswerView : public ExtendsView {
    ENGINE_COMPONENT(ZyAnswerView, ExtendsView)
public:
    static constexpr std::string_view kQuestionPrefix = "question_";
    static constexpr std::string_view kQuestionSuffix = "_title";
    static constexpr std::string_view kAnswerPrefix = "question_";
    static constexpr std::string_view kAnswerSuffix = "_answer";
    static constexpr std::string_view kSupportAddress = "support@slotgame.example";
    static constexpr std::string_view kPaymentSupportAddress = "payments@slotgame.example";
    static constexpr int kPaymentQuestion = 4;
    static constexpr std::string_view kMailTitle = "";
    static constexpr std::string_view kMailBodyKey = "question_mail_body";
    static constexpr std::string_view kDailyLimitKey = "question_mail_limit";
    static constexpr float kToastSeconds = 2.f;
    static constexpr double kMailPauseSeconds = 3;

    engine::Ref<engine::Button> close;
    engine::Ref<engine::Button> sendMall;
    engine::Ref<engine::Text> desText;
    engine::Ref<engine::Text> questionText;
    engine::Ref<engine::Text> mailText;
    int questionIndex = 0;
    bool showingEmail = false;
    ENGINE_FIELDS(close, sendMall, desText, questionText, mailText)

    // The page last created, or null.
    static ZyAnswerView* Instance() { return instance_.Get(); }
    static std::string_view AddressOf(int question);

    void Init(int _questionIndex);
    void ResetShow() { showingEmail = false; }
    void SendMall();
    void OnClose();

    void Awake() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<ZyAnswerView> instance_;
};
