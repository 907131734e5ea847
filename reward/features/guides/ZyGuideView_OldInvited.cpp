/*
 * Explains the invite page in two steps after an opening text: the invite button with the amount
 * for one friend, then the withdraw button with the adverts a friend needs. Each accepted call of
 * OnNextGuideClick drops the remembered lift and uses guideIndex to pick what comes next. The
 * invite step ends only through the lifted button's callback, the withdraw step at a tap. The call
 * after that, or one that finds the page gone, stores the done key.
 */
#include "reward/features/guides/ZyGuideView_OldInvited.h"

#include <string>

#include "engine/Prefs.h"
#include "engine/ui/LayoutRebuilder.h"
#include "reward/core/DoubleExtensions.h"
#include "reward/core/FrameConst.h"
#include "reward/core/SDKLanguageManager.h"
#include "reward/core/views/SDKUIManager.h"
#include "reward/extensions/core/ExtendsFormat.h"
#include "reward/extensions/invite/ZyOldInvitedView.h"

ENGINE_REGISTER_COMPONENT(ZyGuideView_OldInvited)

void ZyGuideView_OldInvited::ShowView(ZyOldInvitedView* rebateView) {
    if (!rebateView || engine::Prefs::GetInt(kDoneKey, 0) == 1) return;
    const int order = ParentCanvasOrder(rebateView);
    if (order == 0) return;
    engine::GameObject* view = SDKUIManager::Instance().ShowView(SceneCommonType::ZyGuideView_OldInvited, nullptr, order + 1);
    auto* guide = view ? view->GetComponent<ZyGuideView_OldInvited>() : nullptr;
    // OnNextGuideClick works on this page; with the reference unset, the first tap would finish
    // the guide for good.
    if (guide) guide->rebateView = engine::Ref<ZyOldInvitedView>(rebateView);
}

void ZyGuideView_OldInvited::Start() {
    if (engine::Text* text = guideText.Get()) text->SetText(SDKLanguageManager::Ins().GetTextByKey(kTextKeys[0]));
    if (engine::Transform* hand = guideHand.Get()) hand->gameObject()->SetActive(false);
    StartCoroutine(AfterStart());
}

engine::Routine ZyGuideView_OldInvited::AfterStart() {
    co_await engine::WaitForSeconds{kStartDelay};
    // The opening text stays until the player taps: the first step comes with that tap.
    RefreshLayoutRebuilder();
}

void ZyGuideView_OldInvited::RefreshLayoutRebuilder() {
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(guideTextBg.Get());
}

void ZyGuideView_OldInvited::Unlift() {
    // Before the withdraw step showItem is empty, and RemoveCanvasComponent ignores the null it
    // gives. The invite button is not tracked here because ShowButton's listener removes that lift
    // itself.
    RemoveCanvasComponent(showItem.Get());
    showItem = {};
}

void ZyGuideView_OldInvited::OnNextGuideClick() {
    if (isBreakClick || isLockView) return;
    Unlift();
    ZyOldInvitedView* view = rebateView.Get();
    if (guideIndex >= 2 || !view) {
        engine::Prefs::SetInt(kDoneKey, 1);
        Destroy();
        return;
    }
    const SDKLanguageManager& language = SDKLanguageManager::Ins();
    engine::Transform* hand = guideHand.Get();
    if (guideIndex == 0) {
        isBreakClick = true;
        const auto& login = FrameConst::loginInfo();
        // Without login data the symbol is left out and the amount stands alone.
        const std::string amount = (login ? login->accountDto.symbol : std::string()) +
                                   DoubleExtensions::ToCurrencyString(view->InvitedRebate.singleInviteAmount, true);
        if (engine::Text* text = guideText.Get())
            text->SetText(ExtendsFormat::Format(language.GetTextByKey(kTextKeys[1]),
                                                {std::string(kValueOpening) + amount + std::string(kValueClosing)}));
        if (engine::RectTransform* bubble = guideTextBg.Get()) bubble->SetAnchoredPosition(kInviteBubble);
        engine::Button* invite = view->InvitedBtn.Get();
        if (hand) {
            ShowLifted(hand->gameObject(), 1);
            if (invite) hand->SetPosition(invite->transform()->position());
            PulseHand(hand);
        }
        // Set before the button can be pressed: its callback calls this method again and must find
        // 1 to reach the withdraw step. With 0 it would repeat the invite step.
        guideIndex = 1;
        engine::Ref<ZyGuideView_OldInvited> self(this);
        ShowButton(invite, [self] {
            ZyGuideView_OldInvited* guide = self.Get();
            if (!guide) return;
            // Hidden only for the moment, as the withdraw step shows the hand again through
            // ShowLifted.
            if (engine::Transform* finger = guide->guideHand.Get()) finger->gameObject()->SetActive(false);
            // While the flag is set, the call below would return at its first line and the guide
            // would stay on this step.
            guide->isBreakClick = false;
            guide->OnNextGuideClick();
        });
        RefreshLayoutRebuilder();
        return;
    }
    // Step 1: the withdraw button and the advert count a friend must reach.
    if (engine::Text* text = guideText.Get())
        text->SetText(ExtendsFormat::Format(language.GetTextByKey(kTextKeys[2]),
                                            {std::string(kValueOpening) + std::to_string(view->InvitedRebate.needAdNum) +
                                             std::string(kValueClosing)}));
    engine::Button* withdraw = view->FriendBtn.Get();
    if (hand) {
        // The hand goes one layer above the button lifted below: with the guide at 11, the hand
        // draws at 14 and the button at 13.
        ShowLifted(hand->gameObject(), 2);
        if (withdraw) hand->SetPosition(withdraw->transform()->position());
        PulseHand(hand);
    }
    if (engine::RectTransform* bubble = guideTextBg.Get()) bubble->SetAnchoredPosition(kWithdrawBubble);
    if (withdraw) {
        // Remembered so that the next call can take the lift away. The button is only raised,
        // without the raycaster and callback of ShowButton, so this step waits for a tap on the
        // tap area.
        showItem = engine::Ref<engine::GameObject>(withdraw->gameObject());
        ShowLifted(withdraw->gameObject(), 1);
    }
    RefreshLayoutRebuilder();
    // With index 2 the next accepted tap stores the done key and closes the guide.
    guideIndex = 2;
}
