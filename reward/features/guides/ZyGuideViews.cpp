/*
 * Opens three guides through one shared helper and ends each on a button click or a tap. The two
 * that point at a button keep it in a Ref, wait briefly in a coroutine and look it up again before
 * placing the hand, since the button's screen may have closed meanwhile. Only the daily bonus
 * guide remembers its finish in Prefs; the others open whenever they are asked for.
 */
#include "reward/features/guides/ZyGuideViews.h"

#include "engine/Prefs.h"
#include "reward/core/views/SDKUIManager.h"

ENGINE_REGISTER_COMPONENT(ZyGuideView)
ENGINE_REGISTER_COMPONENT(ZyGuideView_ButtonClick)
ENGINE_REGISTER_COMPONENT(ZyGuideView_DailyBonus)

namespace {

// Gives null both when the view does not open and when it carries no Guide component, so callers
// need a single check.
template <class Guide>
Guide* Open(SceneCommonType type, int sortingOrder) {
    engine::GameObject* view = SDKUIManager::Instance().ShowView(type, nullptr, sortingOrder);
    return view ? view->GetComponent<Guide>() : nullptr;
}

}  // namespace

ZyGuideView* ZyGuideView::ShowView(int sortingOrder) { return Open<ZyGuideView>(SceneCommonType::GuideView, sortingOrder); }

void ZyGuideView::ShowButton(engine::Button* btn) {
    if (!btn) return;
    StartCoroutine(PointAt(engine::Ref<engine::Button>(btn)));
}

engine::Routine ZyGuideView::PointAt(engine::Ref<engine::Button> btn) {
    // Positions are read once the frame has ended, when a button placed during this frame has its
    // position.
    co_await engine::WaitForEndOfFrame{};
    engine::Button* button = btn.Get();
    if (!button) co_return;
    if (engine::Transform* pointer = target.Get()) pointer->SetPosition(button->transform()->position());
    if (engine::Transform* finger = hand.Get()) {
        PulseHand(finger);
        AddCanvasComponent(finger->gameObject(), GuideOrder() + 1);
    }
    engine::Ref<ZyGuideView> self(this);
    // The base name is spelled out because the one-argument ShowButton of this class hides the
    // base's version that takes a handler.
    ZyGuideBaseView::ShowButton(button, [self] {
        if (ZyGuideView* guide = self.Get()) guide->CloseView();
    });
}

void ZyGuideView_ButtonClick::ShowView(engine::Button* guideButton, bool isForce) {
    const int order = ParentCanvasOrder(guideButton);
    if (!guideButton || order == 0) return;
    // A button whose screen draws at order 7 gets its guide at 8.
    auto* guide = Open<ZyGuideView_ButtonClick>(SceneCommonType::GuideView_ButtonClick, order + 1);
    if (!guide) return;
    guide->guideButton = engine::Ref<engine::Button>(guideButton);
    guide->isForce = isForce;
}

void ZyGuideView_ButtonClick::Start() {
    if (engine::GameObject* lock = LockMask.Get()) lock->SetActive(isForce);
    if (engine::Transform* hand = guideHand.Get()) hand->gameObject()->SetActive(false);
    StartCoroutine(ShowHand());
}

engine::Routine ZyGuideView_ButtonClick::ShowHand() {
    co_await engine::WaitForSeconds{kHandDelay};
    engine::Button* button = guideButton.Get();
    engine::Transform* hand = guideHand.Get();
    if (!button) co_return;
    if (hand) {
        ShowLifted(hand->gameObject(), 1);
        hand->SetPosition(button->transform()->position());
        PulseHand(hand);
    }
    // Unforced, the hand is only a hint: the button gets no handler from the guide, and
    // OnNextGuideClick ends it.
    if (!isForce) co_return;
    engine::Ref<ZyGuideView_ButtonClick> self(this);
    ShowButton(button, [self] {
        ZyGuideView_ButtonClick* guide = self.Get();
        if (!guide) return;
        if (engine::Transform* finger = guide->guideHand.Get()) finger->gameObject()->SetActive(false);
        guide->Destroy();
    });
}

void ZyGuideView_ButtonClick::OnNextGuideClick() {
    // Forced, only the button ends the guide.
    if (isForce || isLockView) return;
    Destroy();
}

void ZyGuideView_DailyBonus::ShowView(int sortingOrder) {
    if (engine::Prefs::GetInt(kDoneKey, 0) == 1) return;
    Open<ZyGuideView_DailyBonus>(SceneCommonType::GuideView_DailyBonus, sortingOrder);
}

void ZyGuideView_DailyBonus::OnNextGuideClick() {
    if (isLockView) return;
    engine::Prefs::SetInt(kDoneKey, 1);
    Destroy();
}
