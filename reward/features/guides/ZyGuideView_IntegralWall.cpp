/*
 * Points a pulsing hand at the claim button of the wall's first task line and finishes at the
 * first tap. ShowView opens the guide and hands it the wall, and Start hides the hand until
 * PointAtFirstTask has found a button. A tap stores the done key even if the hand never appeared,
 * unless the view is locked.
 */
#include "reward/features/guides/ZyGuideView_IntegralWall.h"

#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "reward/core/views/SDKUIManager.h"
#include "reward/extensions/offerwall/ZyIntegralWallItem.h"
#include "reward/extensions/offerwall/ZyIntegralWallView.h"

ENGINE_REGISTER_COMPONENT(ZyGuideView_IntegralWall)

void ZyGuideView_IntegralWall::ShowView(ZyIntegralWallView* integralWallView) {
    if (engine::Prefs::GetInt(kDoneKey, 0) == 1 || !integralWallView) return;
    const int order = ParentCanvasOrder(integralWallView);
    if (order == 0) return;
    engine::GameObject* view =
        SDKUIManager::Instance().ShowView(SceneCommonType::GuideView_IntegralWall, nullptr, order + 1);
    auto* guide = view ? view->GetComponent<ZyGuideView_IntegralWall>() : nullptr;
    if (guide) guide->integralWallView = engine::Ref<ZyIntegralWallView>(integralWallView);
}

void ZyGuideView_IntegralWall::Start() {
    if (engine::Transform* hand = guideHand.Get()) hand->gameObject()->SetActive(false);
    StartCoroutine(PointAtFirstTask());
}

engine::Transform* ZyGuideView_IntegralWall::FirstTaskButton(ZyIntegralWallView* wall) {
    engine::RectTransform* content = wall ? wall->GameItemContent.Get() : nullptr;
    if (!content) return nullptr;
    for (int i = 1; i < content->childCount(); ++i) {
        engine::GameObject* row = content->GetChild(i)->gameObject();
        auto* item = row->GetComponent<ZyIntegralWallItem>();
        engine::Transform* lines = item ? item->task_content.Get() : nullptr;
        // The fixed children come before the task lines. If there were 2 of them, a row with 2
        // children would have no task and be skipped, while a row with 3 would have its first task
        // line at index 2.
        if (!row->activeSelf() || !lines || lines->childCount() <= ZyIntegralWallItem::kFixedTaskChildren) continue;
        return lines->GetChild(ZyIntegralWallItem::kFixedTaskChildren)->Find(kClaimButton);
    }
    return nullptr;
}

engine::Routine ZyGuideView_IntegralWall::PointAtFirstTask() {
    // The hand and the wall are looked up after the wait, because either may have gone during it.
    co_await engine::WaitForSeconds{kHandDelay};
    engine::Transform* hand = guideHand.Get();
    engine::Transform* button = FirstTaskButton(integralWallView.Get());
    if (!hand || !button) co_return;
    ShowLifted(hand->gameObject(), 1);
    hand->SetPosition(button->position());
    PulseHand(hand);
}

void ZyGuideView_IntegralWall::OnNextGuideClick() {
    if (isLockView) return;
    engine::Prefs::SetInt(kDoneKey, 1);
    Destroy();
}
