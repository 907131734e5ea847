#pragma once
// The FAQ answer page of the malls' help page: one question with its answer and the support
// address, and a button that writes to support (five a day, one per 3 s). Named children:
// questionText, desText, mailText (texts), sendMall and close (buttons).
#include <string_view>

#include "engine/Reflect.h"
#include "reward/extensions/core/ExtendsView.h"
#include "reward/extensions/core/ZySDKExtends.h"

class ZyAnswerViewModel : public ZySDKExtends::ViewModel<ZyAnswerViewModel> {
public:
    // Opens at once while the points mall is on.
    void Show(Listener caller) override;
    void ReqStar(Action, Action) override {}
};

class ZyAnswerView : public ExtendsView {
    ENGINE_COMPONENT(ZyAnswerView, ExtendsView)
public:
    static constexpr std::string_view kQuestionPrefix = "question_";
    static constexpr std::string_view kQuestionSuffix = "_title";
    static constexpr std::string_view kAnswerPrefix = "question_";
    static constexpr std::string_view kAnswerSuffix = "_answer";
    static constexpr std::string_view kQuestionTextName = "questionText";
    static constexpr std::string_view kDesTextName = "desText";
    static constexpr std::string_view kMailTextName = "mailText";
    static constexpr std::string_view kSendName = "sendMall";
    static constexpr std::string_view kCloseName = "close";
    // The question whose answer names the payout address.
    static constexpr int kPayoutQuestion = 4;
    static constexpr double kMailPauseSeconds = 3;
    ENGINE_FIELDS()

    // The page created last, while it lives.
    static ZyAnswerView* Instance();

    void Init(int questionIndex);
    void SendMall();
    void ResetShow() { showingEmail = false; }
    void Awake() override;

    int questionIndex = 0;
    bool showingEmail = false;

private:
    std::string_view Address() const;
};
