/*
 * Runs the pool page: it shows the points of today and yesterday with their cash, and hands
 * yesterday's bonus to the withdrawal page. Fill copies the configuration from the model, and the
 * button handlers work on that copy. After a withdrawal the copy is marked as taken and passed to
 * the score store and to infoSyncListener, so the entrance can restart its countdown without a new
 * request.
 */
#include "reward/extensions/bonuspool/ZyBonusPoolView.h"

#include <any>
#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/world/Renderer.h"
#include "reward/extensions/core/ExtendsFormat.h"
#include "reward/core/DoubleExtensions.h"
#include "reward/core/FrameConst.h"
#include "reward/core/SDKLanguageManager.h"
#include "reward/core/views/ZyToastView.h"
#include "reward/extensions/bonuspool/ZyBonusPoolModel.h"
#include "reward/extensions/bonuspool/ZyBonusPoolRecordModel.h"
#include "reward/extensions/bonuspool/ZyBonusPoolRuleModel.h"
#include "reward/extensions/core/SDKExtendsReport.h"
#include "reward/extensions/core/SDKExtendsReportEvent.h"
#include "reward/features/withdraw/ZyCreditCardView.h"
#include "reward/features/withdraw/ZyWithdrawView.h"

ENGINE_REGISTER_COMPONENT(ZyBonusPoolView)

namespace {
std::string Symbol() {
    const auto& login = FrameConst::loginInfo();
    return login ? login->accountDto.symbol : std::string();
}
void SetText(const engine::Ref<engine::Text>& text, std::string value) {
    if (auto* t = text.Get()) t->SetText(std::move(value));
}
// The listener holds a Ref to the view, so a press that arrives after the page is gone does
// nothing.
template <class F>
void Bind(const engine::Ref<engine::Button>& button, engine::Ref<ZyBonusPoolView> self, F f) {
    if (auto* b = button.Get()) b->onClick.AddListener([self, f] {
            if (auto* view = self.Get()) f(*view);
        });
}
}  // namespace

// Stacks the parts of the box relative to the page's own sorting order. For a page at 10 the box
// gets 10, its back canvas 12, the effects 13 and the front canvas 14, so the effects draw between
// back and front. Without a box or a page canvas nothing is changed, and a missing child is
// skipped.
void ZyBonusPoolView::LayerBox() {
    auto* object = box.Get();
    auto* page = GetComponent<engine::Canvas>();
    if (!object || !page) return;
    const int order = page->sortingOrder;
    auto setCanvas = [](engine::GameObject* target, int value) {
        if (auto* canvas = target ? target->GetComponent<engine::Canvas>() : nullptr) {
            // The override makes a nested canvas use its own order instead of following its
            // parent.
            canvas->overrideSorting = true;
            canvas->sortingOrder = value;
        }
    };
    setCanvas(object, order);
    auto child = [object](std::string_view name) {
        engine::Transform* found = object->transform()->Find(name);
        return found ? found->gameObject() : nullptr;
    };
    setCanvas(child(kBoxBackCanvas), order + 2);
    setCanvas(child(kBoxFrontCanvas), order + 4);
    for (std::string_view name : kBoxEffects)
        if (engine::GameObject* effects = child(name))
            for (engine::Renderer* renderer : effects->GetComponentsInChildren<engine::Renderer>(true))
                renderer->sortingOrder = order + 3;
}

void ZyBonusPoolView::Start() {
    LayerBox();
    engine::Ref<ZyBonusPoolView> self(this);
    Bind(closeBtn, self, [](ZyBonusPoolView& v) { v.CloseView(); });
    Bind(withdrawBtn, self, [](ZyBonusPoolView& v) { v.OnWithdrawClick(); });
    Bind(helpBtn, self, [](ZyBonusPoolView& v) { v.OnHelpClick(); });
    Bind(recordBtn, self, [](ZyBonusPoolView& v) { v.OnRecordClick(); });
    Bind(tipBtn, self, [](ZyBonusPoolView& v) { v.OnTipsClick(); });
    Fill();
}

void ZyBonusPoolView::Fill() {
    // The cast gives null when commonData holds another type; the page then fills from the
    // configuration it already has.
    if (const auto* info = std::any_cast<ZyAdRebateCoinInfo>(&ZyBonusPoolModel::Instance().commonData))
        adRebateCoinInfo = *info;
    const ZyAdRebateCoinInfo& info = adRebateCoinInfo;
    // Today's points go into the tomorrow fields because they can be withdrawn only once they
    // count as yesterday's; yesterday's points fill the today fields below. At rate 100, 250
    // points show as 2.5 in cash.
    SetText(tomorrowCoin, DoubleExtensions::ToCurrencyString(info.todayBonus, true));
    SetText(tomorrowAmount,
            Symbol() + DoubleExtensions::ToCurrencyString(ZyBonusPoolModel::CashOf(info.todayBonus, info.rate), true));
    isCanWithdraw = ZyBonusPoolModel::IsWithdrawable(info);
    // Only take 1 brings the placeholders. IsWithdrawable wants take to be 0, so any other value
    // shows the amounts but hides the button.
    if (info.take == 1) {
        SetText(todayCoin, std::string(kPlaceholder));
        SetText(todayAmount, std::string(kPlaceholder));
    } else {
        SetText(todayCoin, DoubleExtensions::ToCurrencyString(info.yesterdayBonus, true));
        SetText(todayAmount, Symbol() + DoubleExtensions::ToCurrencyString(
                                            ZyBonusPoolModel::CashOf(info.yesterdayBonus, info.rate), true));
    }
    if (auto* b = withdrawBtn.Get()) b->gameObject()->SetActive(isCanWithdraw);
}

// The click is reported before the check, with a flag telling whether a withdrawal was possible.
// An empty result means that the withdrawal page was not opened; otherwise the caller gets the
// request that was passed to it.
std::optional<ZyWithdrawInfo> ZyBonusPoolView::OnWithdrawClick() {
    SDKExtendsReport::Report(SDKExtendsReportEvent::bonus_pool_withdraw_click,
                             SDKExtendsReport::Values{{std::string(kFlagKey),
                                                       std::string(isCanWithdraw ? kFlagYes : kFlagNo)}});
    if (!isCanWithdraw) return std::nullopt;
    ZyWithdrawInfo info;
    info.amount = ZyBonusPoolModel::CashOf(adRebateCoinInfo.yesterdayBonus, adRebateCoinInfo.rate);
    info.type = ZyWithdrawType::bonus_pool;
    info.id = 1;
    engine::Ref<ZyBonusPoolView> self(this);
    // Success is reported through a callback, and the Ref covers a page destroyed before it comes.
    ZyWithdrawView::ShowView(info, [self] {
        if (auto* view = self.Get()) view->OnWithdrawSuccess();
    });
    return info;
}

void ZyBonusPoolView::OnWithdrawSuccess() {
    isCanWithdraw = false;
    // The copy has to be marked before it is stored and sent: subscribers judge it with
    // IsWithdrawable, and with take still 0 the entrance would keep its countdown hidden.
    adRebateCoinInfo.take = 1;
    UserScoreStore::scoreInfo() = adRebateCoinInfo;
    SetText(todayCoin, std::string(kPlaceholder));
    SetText(todayAmount, std::string(kPlaceholder));
    if (auto* b = withdrawBtn.Get()) b->gameObject()->SetActive(false);
    UserScoreStore::UpdateScore(adRebateCoinInfo.coin);
    ZyBonusPoolModel::infoSyncListener().Invoke(adRebateCoinInfo);
}

void ZyBonusPoolView::OnHelpClick() {
    ZyBonusPoolRuleModel::Instance().minAmount = adRebateCoinInfo.minAmount;
    ZyBonusPoolRuleModel::Instance().Show(nullptr);
}

void ZyBonusPoolView::OnTipsClick() {
    const auto& language = SDKLanguageManager::Ins();
    // OnWithdrawSuccess sets take in this same copy, so the tip changes right after a withdrawal.
    // Until then it names the minimum amount with the account's symbol.
    if (adRebateCoinInfo.take == 1) {
        ZyToastView::Show(language.GetTextByKey(kTakenTipKey), false, kToastSeconds);
        return;
    }
    ZyToastView::Show(ExtendsFormat::Format(language.GetTextByKey(kMinAmountTipKey),
                                           {Symbol(), DoubleExtensions::ToCurrencyString(adRebateCoinInfo.minAmount, true)}),
                      false, kToastSeconds);
}

// For other currencies, nullptr selects the listener overload, which loads the bonus pool's own
// records and is subject to the switch of their scene.
void ZyBonusPoolView::OnRecordClick() {
    // Credit-card withdrawals land in the virtual card, whose page lists them.
    if (ZyWithdrawView::AccountCurrency() == ZyWithdrawView::kCreditCardCurrency)
        ZyCreditCardView::ShowView();
    else
        ZyBonusPoolRecordModel::Instance().Show(nullptr);
}
