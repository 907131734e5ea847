/*
 * Opens one drawing order above the mall, lifts the parent of the mall's cash text over the mask
 * and waits for a single tap. ShowView fills in the mall after the view has opened and Start reads
 * it from there, so Start has to run later than that assignment. The tap stores the finish in
 * Prefs, which turns later ShowView calls away.
 */
#include "reward/features/guides/ZyGuideView_PointsMall.h"

#include "engine/Prefs.h"
#include "reward/core/SDKLanguageManager.h"
#include "reward/core/views/SDKUIManager.h"
#include "reward/extensions/mall/ZyPointsMallView.h"

ENGINE_REGISTER_COMPONENT(ZyGuideView_PointsMall)

void ZyGuideView_PointsMall::ShowView(ZyPointsMallView* pointsMallView) {
    if (!pointsMallView || engine::Prefs::GetInt(kDoneKey, 0) == 1) return;
    const int order = ParentCanvasOrder(pointsMallView);
    if (order == 0 || pointsMallView->GroupItemList.empty()) return;
    engine::GameObject* view = SDKUIManager::Instance().ShowView(SceneCommonType::GuideView_PointsMall, nullptr, order + 1);
    auto* guide = view ? view->GetComponent<ZyGuideView_PointsMall>() : nullptr;
    if (guide) guide->pointsMallView = engine::Ref<ZyPointsMallView>(pointsMallView);
}

void ZyGuideView_PointsMall::Start() {
    if (auto* text = guideText.Get()) text->SetText(SDKLanguageManager::Ins().GetTextByKey(kTextKey));
    if (auto* hand = guideHand.Get()) hand->gameObject()->SetActive(false);
    ZyPointsMallView* mall = pointsMallView.Get();
    engine::Text* cash = mall ? mall->cash.Get() : nullptr;
    engine::Transform* parent = cash ? cash->transform()->parent() : nullptr;
    if (parent) {
        item = engine::Ref<engine::GameObject>(parent->gameObject());
        ShowLifted(parent->gameObject(), 1);
    }
    if (auto* bubble = guideTextBg.Get()) bubble->SetAnchoredPosition(kBubblePosition);
}

void ZyGuideView_PointsMall::OnNextGuideClick() {
    if (isLockView) return;
    // The lifted object belongs to the mall and outlives the guide, so its extra canvas has to
    // come off before the guide goes.
    RemoveCanvasComponent(item.Get());
    engine::Prefs::SetInt(kDoneKey, 1);
    Destroy();
}
