/*
 * Routes the help page's named buttons: the question buttons open the answer page, and the mail
 * button sends a support e-mail through ZyQuestionViewModel. Start binds the buttons once, and
 * each listener holds a Ref to the page that it checks at the press. The daily limit lives in the
 * model, while the short pause between two mails is this page's own flag, cleared by a routine.
 */
#include "reward/extensions/mall/ZyQuestionView.h"

#include <functional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "reward/extensions/promo/ZyAnswerView.h"
#include "reward/extensions/mall/ZyQuestionViewModel.h"

ENGINE_REGISTER_COMPONENT(ZyQuestionView)

namespace {

engine::Routine ResetLater(engine::Ref<ZyQuestionView> view, double seconds) {
    co_await engine::WaitForSeconds(seconds);
    // The page can be gone after the wait, so the Ref is resolved only now.
    if (ZyQuestionView* v = view.Get()) v->ResetShow();
}

void Bind(engine::Transform* root, std::string_view name, std::function<void(ZyQuestionView&)> action,
          engine::Ref<ZyQuestionView> self) {
    // A layout without this child, or a child without a Button, is skipped and the other buttons
    // still work.
    engine::Transform* child = root->Find(name);
    auto* button = child ? child->gameObject()->GetComponent<engine::Button>() : nullptr;
    if (!button) return;
    button->onClick.AddListener([self, action] {
        if (ZyQuestionView* view = self.Get()) action(*view);
    });
}

}  // namespace

void ZyQuestionView::Start() {
    engine::Ref<ZyQuestionView> self(this);
    for (int i = 0; i < kQuestions; ++i) {
        // Index 0 binds q0 and index 5 binds q5, the mail button. Each lambda copies its own i, so
        // a later press still knows its question.
        Bind(transform(), std::string(kQuestionPrefix) + std::to_string(i), [i](ZyQuestionView& v) { v.OpenAnswer(i); },
             self);
    }
    Bind(transform(), kCloseName, [](ZyQuestionView& v) { v.CloseView(); }, self);
}

void ZyQuestionView::OpenAnswer(int index) {
    if (index != kMailButton) {
        // Show comes first because Init needs the answer page's instance; if no page came up, the
        // index is dropped.
        ZyAnswerViewModel::Instance().Show(nullptr);
        if (ZyAnswerView* answer = ZyAnswerView::Instance()) answer->Init(index);
        return;
    }
    // Checked before the pause flag, so a press within 3 s of the fifth mail shows the limit toast
    // instead of being ignored.
    if (!ZyQuestionViewModel::CanSendMall()) {
        ZyQuestionViewModel::ShowLimitToast();
        return;
    }
    if (_showingEmail) return;
    _showingEmail = true;
    // The routine ends with the page, so a late reset touches nothing.
    StartCoroutine(ResetLater(engine::Ref<ZyQuestionView>(this), kMailPauseSeconds));
    ZyQuestionViewModel::SendMail(ZyQuestionViewModel::kSupportAddress);
}

void ZyQuestionView::CloseView() {
    if (!isLockView) Destroy();
}
