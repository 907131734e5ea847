/*
 * Shows one FAQ entry chosen by its index and starts a mail to the matching support address. Awake
 * records the page as the current one and binds its buttons by child name; Init then fills the
 * texts. SendMall relies on the index Init stored, and a flag cleared by a coroutine spaces the
 * mails.
 */
#include "reward/extensions/promo/ZyAnswerView.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "reward/core/SDKLanguageManager.h"
#include "reward/extensions/mall/ZyQuestionViewModel.h"

ENGINE_REGISTER_COMPONENT(ZyAnswerView)

namespace {

engine::Ref<ZyAnswerView>& Current() {
    static engine::Ref<ZyAnswerView> current;
    return current;
}

engine::GameObject* Child(engine::Transform* root, std::string_view name) {
    engine::Transform* child = root->Find(name);
    return child ? child->gameObject() : nullptr;
}

void SetText(engine::Transform* root, std::string_view name, const std::string& text) {
    if (engine::GameObject* child = Child(root, name))
        if (auto* label = child->GetComponent<engine::Text>()) label->SetText(text);
}

// The view is held as a Ref across the wait because the page may be closed meanwhile; then there
// is no flag left to reset.
engine::Routine ResetLater(engine::Ref<ZyAnswerView> view, double seconds) {
    co_await engine::WaitForSeconds(seconds);
    if (ZyAnswerView* v = view.Get()) v->ResetShow();
}

}  // namespace

void ZyAnswerViewModel::Show(Listener caller) {
    if (!ZySDKExtends::SceneEntrance(ExtendsSceneType::PointsMall) || ViewIsShow(ExtendsSceneType::Answer)) {
        if (caller) caller->OnFail(std::string());
        return;
    }
    // Stored only after both checks, so a refused call leaves the listener of the page already
    // showing in place.
    listener = std::move(caller);
    sceneType = ExtendsSceneType::Answer;
    ShowView();
}

ZyAnswerView* ZyAnswerView::Instance() { return Current().Get(); }

void ZyAnswerView::Awake() {
    Current() = engine::Ref<ZyAnswerView>(this);
    engine::Ref<ZyAnswerView> self(this);
    auto bind = [&](std::string_view name, void (*action)(ZyAnswerView&)) {
        engine::GameObject* child = Child(transform(), name);
        auto* button = child ? child->GetComponent<engine::Button>() : nullptr;
        if (!button) return;
        // The listener outlives bind, so it copies self and the function pointer instead of using
        // the outer reference captures.
        button->onClick.AddListener([self, action] {
            if (ZyAnswerView* view = self.Get()) action(*view);
        });
    };
    bind(kSendName, [](ZyAnswerView& v) { v.SendMall(); });
    bind(kCloseName, [](ZyAnswerView& v) {
        if (!v.isLockView) v.Destroy();
    });
}

std::string_view ZyAnswerView::Address() const {
    return questionIndex == kPayoutQuestion ? ZyQuestionViewModel::kPayoutSupportAddress
                                            : ZyQuestionViewModel::kSupportAddress;
}

void ZyAnswerView::Init(int index) {
    // Set before the texts, since Address() depends on it. Init(4) looks up "question_4_title" and
    // "question_4_answer" and shows the payout address.
    questionIndex = index;
    const SDKLanguageManager& language = SDKLanguageManager::Ins();
    const std::string number = std::to_string(index);
    SetText(transform(), kQuestionTextName,
            language.GetTextByKey(std::string(kQuestionPrefix) + number + std::string(kQuestionSuffix)));
    SetText(transform(), kDesTextName,
            language.GetTextByKey(std::string(kAnswerPrefix) + number + std::string(kAnswerSuffix)));
    SetText(transform(), kMailTextName, std::string(Address()));
}

void ZyAnswerView::SendMall() {
    // The limit is tested before the pause flag: at the limit each press shows the toast, while a
    // press during the 3 s pause is dropped silently.
    if (!ZyQuestionViewModel::CanSendMall()) {
        ZyQuestionViewModel::ShowLimitToast();
        return;
    }
    if (showingEmail) return;
    showingEmail = true;
    StartCoroutine(ResetLater(engine::Ref<ZyAnswerView>(this), kMailPauseSeconds));
    ZyQuestionViewModel::SendMail(Address());
}
