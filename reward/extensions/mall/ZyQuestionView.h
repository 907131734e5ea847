#pragma once
// The malls' help page: five questions that open the answer page, and a button that writes to the
// support address through the platform's e-mail, at most five times a day and once per 3 s.
// Buttons are the named children q0 to q5 and close.
#include <string_view>

#include "engine/Reflect.h"
#include "reward/extensions/core/ExtendsView.h"

class ZyQuestionView : public ExtendsView {
    ENGINE_COMPONENT(ZyQuestionView, ExtendsView)
public:
    static constexpr std::string_view kCloseName = "close";
    static constexpr std::string_view kQuestionPrefix = "q";
    static constexpr int kQuestions = 6;
    static constexpr int kMailButton = 5;
    static constexpr double kMailPauseSeconds = 3;
    ENGINE_FIELDS()

    void OpenAnswer(int index);
    void ResetShow() { _showingEmail = false; }
    void CloseView();
    bool ShowingEmail() const { return _showingEmail; }

    void Start() override;

private:
    bool _showingEmail = false;
};
