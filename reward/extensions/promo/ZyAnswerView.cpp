#include "reward/extensions/promo/ZyAnswerView.h"

#include "engine/Routine.h"
#include "reward/core/PlatformUtil.h"
#include "reward/core/SDKLanguageManager.h"
#include "reward/core/views/ZyToastView.h"
#include "reward/extensions/mall/ZyQuestionViewModel.h"

ENGINE_REGISTER_COMPONENT(ZyAnswerView)

namespace {

std::string Key(std::string_view prefix, int index, std::string_view suffix) {
    return std::string(prefix) + std::to_string(index) + std::string(suffix);
}

}  // namespace

void ZyAnswerView::Awake() {
    instance_.Reset(this);
    engine::Ref<ZyAnswerView> self(this);
    if (engine::Button* button = close.Get())
        button->onClick.AddListener([self] {
            if (ZyAnswerView* view = self.Get()) view->OnClose();
        });
    if (engine::Button* button = sendMall.Get())
        button->onClick.AddListener([self] {
            if (ZyAnswerView* view = self.Get()) view->SendMall();
        });
}

void ZyAnswerView::OnDestroy() {
    if (instance_.Get() == this) instance_.Reset();
}

std::string_view ZyAnswerView::AddressOf(int question) {
    return question == kPaymentQuestion ? kPaymentSupportAddress : kSupportAddress;
}

void ZyAnswerView::Init(int _questionIndex) {
    questionIndex = _questionIndex;
    const SDKLanguageManager& language = SDKLanguageManager::Ins();
    if (engine::Text* text = questionText.Get())
        text->SetText(language.GetTextByKey(Key(kQuestionPrefix, questionIndex, kQuestionSuffix)));
    if (engine::Text* text = desText.Get())
        text->SetText(language.GetTextByKey(Key(kAnswerPrefix, questionIndex, kAnswerSuffix)));
    if (engine::Text* text = mailText.Get()) text->SetText(std::string(AddressOf(questionIndex)));
}

void ZyAnswerView::SendMall() {
    if (!ZyQuestionViewModel::CanSendMall()) {
        ZyToastView::Show(SDKLanguageManager::Ins().GetTextByKey(kDailyLimitKey), false, kToastSeconds);
        return;
    }
    if (showingEmail) return;
    showingEmail = true;
    engine::Ref<ZyAnswerView> self(this);
    engine::RoutineScheduler::StartTask(this, false, kMailPauseSeconds, [self] {
        if (ZyAnswerView* view = self.Get()) view->ResetShow();
    });
    ZyQuestionViewModel::SetQuestionCount(ZyQuestionViewModel::QuestionCount() + 1);
    PlatformUtil::GetInstance()->SendEmail(AddressOf(questionIndex), kMailTitle,
                                           SDKLanguageManager::Ins().GetTextByKey(kMailBodyKey));
}

void ZyAnswerView::OnClose() {
    if (isLockView) return;
    Destroy();
}
