/*
 * Runs the cover page in one of two modes, chosen by Init and held in static members, so Init has
 * to run before the page's Start reads them. Start sets what is visible at first, Update then
 * reveals the texts by timer outside guide mode, and a claim hands over to the withdraw page and
 * closes this one.
 */
#include "reward/features/withdraw/ZyCreditCardMaskView.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "reward/extensions/core/SDKExtendsReport.h"
#include "reward/extensions/core/SDKExtendsReportEvent.h"
#include "reward/features/withdraw/WithdrawInput.h"
#include "reward/features/withdraw/ZyCreditCardView.h"
#include "reward/features/withdraw/ZyWithdrawView.h"

ENGINE_REGISTER_COMPONENT(ZyCreditCardMaskView)

void ZyCreditCardMaskView::Init(bool isGuide, std::optional<ZyNewUserAmount> amount) {
    if (isGuide) SDKExtendsReport::Report(SDKExtendsReportEvent::credit_card_novice_show, std::nullopt);
    _isGuide = isGuide;
    _amount = std::move(amount);
}

void ZyCreditCardMaskView::Show(const engine::Ref<engine::Text>& text, bool shown) {
    if (engine::Text* t = text.Get()) t->gameObject()->SetActive(shown);
}

void ZyCreditCardMaskView::Start() {
    withdrawinput::Bind(btn_close, this, &ZyCreditCardMaskView::CloseView);
    withdrawinput::Bind(btn_close_mask, this, &ZyCreditCardMaskView::ClaimBtnEvent);
    for (const auto* button : {&btn_close_mask, &btn_claim}) {
        if (engine::Button* b = button->Get()) b->gameObject()->SetActive(_isGuide);
    }
    // The close button stays hidden in both modes; only the end of the reveal in Update brings it
    // back.
    if (engine::Button* b = btn_close.Get()) b->gameObject()->SetActive(false);
    if (!_isGuide) {
        for (std::size_t i = 0; i < txts.size(); ++i) Show(txts[i], i == 0);
    }
}

void ZyCreditCardMaskView::Update() {
    const int count = static_cast<int>(txts.size());
    if (_isGuide || timeIndex >= count) return;
    _time += engine::Time::deltaTime();
    if (_time < kRevealSeconds) return;
    // Restarting from zero reveals at most one text per frame. With three texts, the first shows
    // from Start, the others after one and two seconds, and the close button after three.
    _time = 0;
    ++timeIndex;
    if (timeIndex < count) Show(txts[static_cast<std::size_t>(timeIndex)], true);
    if (timeIndex == count) {
        if (engine::Button* b = btn_close.Get()) b->gameObject()->SetActive(true);
    }
}

void ZyCreditCardMaskView::ClaimBtnEvent() {
    SDKExtendsReport::Report(SDKExtendsReportEvent::credit_card_novice_withdraw_click, std::nullopt);
    // The success callback captures nothing and reads the static _amount, so it still works after
    // the CloseView below has destroyed this page.
    ZyWithdrawView::ShowView({0, ZyWithdrawType::new_user_envelope, 1, "", ""}, [] {
        SDKExtendsReport::Report(SDKExtendsReportEvent::credit_card_novice_withdraw_success, std::nullopt);
        SDKExtendsAttrReport::Report(SDKExtendsReportAttrEvent::novice_task_withdraw_success, std::nullopt);
        if (_amount && _amount->video == 1) ZyCreditCardView::PlayNoviceAdvert();
    });
    CloseView();
}

void ZyCreditCardMaskView::CloseView() {
    if (isLockView) return;
    Destroy();
    // Storing 1 makes later ZyCreditCardView::ShowView calls pass isGuide as false. A locked page
    // returns earlier and leaves the stored value alone.
    ZyCreditCardView::SetCreditCardEntranceGuide(1);
}
