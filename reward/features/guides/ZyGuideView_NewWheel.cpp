/*
 * Runs the wheel's first-visit guide in two steps: point at the play button, then finish once it
 * is pressed. Start launches the first step by name through InvokeLater and InvokeOperation,
 * without waiting for a tap. PointAtPlay blocks plain taps and lifts the button, whose callback
 * unblocks them and calls OnNextGuideClick again to store the done key. If the wheel disappears
 * first, the guide closes without that key.
 */
#include "reward/features/guides/ZyGuideView_NewWheel.h"

#include "engine/Prefs.h"
#include "engine/ui/LayoutRebuilder.h"
#include "foundation/util/GameLog.h"
#include "reward/core/SDKLanguageManager.h"
#include "reward/core/views/SDKUIManager.h"
#include "reward/extensions/core/UserScoreStore.h"
#include "reward/extensions/newwheel/ZyNewWheelView.h"

ENGINE_REGISTER_COMPONENT(ZyGuideView_NewWheel)

bool ZyGuideView_NewWheel::IsDue() {
    const auto& score = UserScoreStore::scoreInfo();
    // A missing score counts as 0 cash, so the guide may still open; a score of 0.5 already rules
    // it out.
    const double cash = score ? score->coin : 0.0;
    return cash <= 0 && engine::Prefs::GetInt(kDoneKey, 0) != 1;
}

bool ZyGuideView_NewWheel::ShowView(ZyNewWheelView* wheelView) {
    if (!wheelView || !IsDue()) return false;
    const int order = ParentCanvasOrder(wheelView);
    if (order == 0) return false;
    engine::GameObject* view =
        SDKUIManager::Instance().ShowView(SceneCommonType::ZyGuideView_NewWheel, nullptr, order + 1);
    auto* guide = view ? view->GetComponent<ZyGuideView_NewWheel>() : nullptr;
    if (!guide) return false;
    guide->wheelView = wheelView;
    return true;
}

void ZyGuideView_NewWheel::Start() {
    if (engine::Transform* hand = guideHand.Get()) hand->gameObject()->SetActive(false);
    StartCoroutine(InvokeLater(kStartOperation, kStartDelay));
}

void ZyGuideView_NewWheel::Update() {
    // IsSet limits this to a reference that was once assigned. One that was never assigned is null
    // too, but must not close the guide.
    if (wheelView.IsSet() && !wheelView) Destroy();
}

engine::Routine ZyGuideView_NewWheel::InvokeLater(std::string_view name, float seconds) {
    co_await engine::WaitForSeconds{seconds};
    InvokeOperation(name);
}

bool ZyGuideView_NewWheel::InvokeOperation(std::string_view name) {
    if (name == kStartOperation) {
        OnNextGuideClick();
        return true;
    }
    if (name == kRefreshOperation) {
        RefreshLayoutRebuilder();
        return true;
    }
    GameLog::Log(kUnknownOperationLog, name);
    return false;
}

void ZyGuideView_NewWheel::RefreshLayoutRebuilder() {
    if (engine::RectTransform* bubble = guideTextBg.Get()) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(bubble);
}

void ZyGuideView_NewWheel::OnNextGuideClick() {
    // A tap during the 0.1-second start delay runs the first step early. The delayed call then
    // stops here, because PointAtPlay has set isBreakClick.
    if (isBreakClick || isLockView) return;
    if (guideIndex == 0) {
        // Advanced before PointAtPlay, since the button's callback comes back to this method and
        // needs index 1 to reach the finishing lines.
        guideIndex = 1;
        PointAtPlay();
        return;
    }
    engine::Prefs::SetInt(kDoneKey, 1);
    Destroy();
}

void ZyGuideView_NewWheel::PointAtPlay() {
    ZyNewWheelView* wheel = wheelView.Get();
    engine::Button* play = wheel ? wheel->playBtn.Get() : nullptr;
    if (!play) {
        // The wheel is gone: nothing left to point at, and the guide shows again next time.
        Destroy();
        return;
    }
    isBreakClick = true;
    if (engine::Text* text = guideText.Get()) text->SetText(SDKLanguageManager::Ins().GetTextByKey(kTextKey));
    if (engine::RectTransform* bubble = guideTextBg.Get()) bubble->SetAnchoredPosition(kBubblePosition);
    RefreshLayoutRebuilder();
    if (engine::Transform* hand = guideHand.Get()) {
        ShowLifted(hand->gameObject(), 1);
        hand->SetPosition(play->transform()->position());
        PulseHand(hand);
    }
    showItem = play->gameObject();
    engine::Ref<ZyGuideView_NewWheel> self(this);
    // Runs after the button's own click, by which time the guide may be gone.
    ShowButton(play, [self] {
        ZyGuideView_NewWheel* guide = self.Get();
        if (!guide) return;
        if (engine::Transform* hand = guide->guideHand.Get()) hand->gameObject()->SetActive(false);
        // Must be cleared before the call below, which would otherwise return without storing the
        // done key.
        guide->isBreakClick = false;
        guide->OnNextGuideClick();
    });
}
