/*
 * Shows short messages through one shared view, registered in instance_ on Awake and cleared on
 * destruction. The static calls look up a text, make the view through the view manager if needed
 * and hand over to PopUp. PopUp sets the text, restarts the layout and queues all tweens at once,
 * with the running flag keeping a second set from starting before the last one ends.
 */
#include "reward/core/views/ZyToastView.h"

#include "engine/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "reward/core/SDKLanguageManager.h"
#include "reward/core/views/SDKUIManager.h"

ENGINE_REGISTER_COMPONENT(ZyToastView)

void ZyToastView::Awake() { instance_.Reset(this); }

void ZyToastView::Start() { Measure(); }

void ZyToastView::OnDestroy() {
    // Another view may have registered since; only the registered one clears the reference.
    if (instance_.Get() == this) instance_.Reset();
}

void ZyToastView::Measure() {
    if (engine::Transform* panel = toast.Get()) yPos = panel->localPosition().y;
}

void ZyToastView::Show(std::string_view str, bool flip, float duration) {
    if (!Instance()) SDKUIManager::Instance().ShowView(SceneType::Toast, nullptr);
    // Looked up again, as a view made by ShowView registers itself in Awake. If there is still
    // none, the toast is dropped.
    if (ZyToastView* view = Instance()) view->PopUp(str, flip, duration);
}

void ZyToastView::ShowKey(std::string_view key, float duration) {
    Show(SDKLanguageManager::Ins().GetTextByKey(key), false, duration);
}

void ZyToastView::ShowLimitTips() { ShowKey(kLimitTipsKey, 2.f); }
void ZyToastView::ShowBindLimit() { ShowKey(kBindLimitKey, 5.f); }
void ZyToastView::ShowWithdrawTotalLimit() { ShowKey(kWithdrawTotalLimitKey, 5.f); }
void ZyToastView::ShowNetworkError() { ShowKey(kNetworkErrorKey, 2.f); }
void ZyToastView::ShowEmailFail() { ShowKey(kEmailFailKey, 2.f); }
void ZyToastView::ShowWithdrawSuccess() { ShowKey(kWithdrawSuccessKey, 5.f); }
void ZyToastView::ShowWithdrawFailed() { ShowKey(kWithdrawFailedKey, 2.f); }
void ZyToastView::ShowWithdrawLimit() { ShowKey(kWithdrawLimitKey, 5.f); }

void ZyToastView::PopUp(std::string_view str, bool flip, float duration) {
    // A view that was just made can get here before its Start, so the rest height is measured on
    // demand.
    if (yPos == kUnmeasured) Measure();
    if (engine::Text* label = contentText.Get()) label->SetText(std::string(str));
    // A coroutine can only be started on an active object.
    if (gameObject()->activeInHierarchy()) StartCoroutine(FlushUI());
    const float target = flip ? -yPos : yPos;
    // The text is already replaced, but the new flip and duration are ignored and the running
    // toast keeps its timing.
    if (running) return;
    engine::Transform* panel = toast.Get();
    engine::CanvasGroup* group = canvasGroup.Get();
    if (!panel || !group) return;
    running = true;
    // The zero-length tweens set the start state. With a rest height of 100 and a duration of 2,
    // the panel goes from 70 to 100 in the first 0.3 seconds, then from 100 to 130 between 2 and
    // 2.3 seconds. Both delays count from now, not from the end of the fade-in.
    engine::FadeTo(group, 0.f, 0.f);
    engine::LocalMoveYTo(panel, target - kRise, 0.f);
    engine::FadeTo(group, 1.f, kFadeSeconds);
    engine::LocalMoveYTo(panel, target, kFadeSeconds);
    engine::FadeTo(group, 0.f, kFadeSeconds).SetDelay(duration);
    engine::Ref<ZyToastView> self(this);
    engine::LocalMoveYTo(panel, target + kRise, kFadeSeconds).SetDelay(duration).OnComplete([self] {
        if (ZyToastView* view = self.Get()) view->running = false;
    });
}

// Changing the spacing in two different frames makes the group lay out the new text twice. The
// group is held as a Ref because it may be destroyed during the wait.
engine::Routine ZyToastView::FlushUI() {
    engine::Ref<engine::VerticalLayoutGroup> group;
    if (engine::Text* label = contentText.Get()) {
        if (engine::Transform* parent = label->transform()->parent())
            group = parent->GetComponent<engine::VerticalLayoutGroup>();
    }
    if (!group) co_return;
    group->spacing = 0.f;
    co_await engine::NextFrame{};
    if (group) group->spacing = 1.f;
}

void ZySDKCommon::ShowLoading() { SDKUIManager::Instance().ShowView(SceneType::Loading, nullptr); }

void ZySDKCommon::HideLoading() { SDKUIManager::Instance().HideView(SceneType::Loading); }
