/*
 * Supplies the currency mall's answers to the steps that ZyMallView leaves open: the page comes
 * from ZyCurrencyMallModel, the header from the stored game coins, and the clock-in goes through
 * Sign. A tap on convert runs Checks and CanCashOut before a payment starts; the booking runs
 * last, on success, and is where the coins leave the balance.
 */
#include "reward/extensions/mall/ZyCurrencyMallView.h"

#include <cmath>

#include "engine/Screen.h"
#include "engine/ui/RectTransform.h"
#include "reward/core/SDKLanguageManager.h"
#include "reward/core/views/ZyToastView.h"
#include "reward/extensions/core/SDKExtendsReport.h"
#include "reward/extensions/core/SDKExtendsReportEvent.h"
#include "reward/extensions/mall/ZyConfirmInformationModel.h"
#include "reward/extensions/mall/ZyCurrencyMallModel.h"
#include "reward/extensions/mall/ZyMallRecordModels.h"

ENGINE_REGISTER_COMPONENT(ZyCurrencyMallView)

ZyWithdrawPage* ZyCurrencyMallView::ModelPage() { return ZyCurrencyMallModel::Instance().Page(); }

const ZyMallView::Events& ZyCurrencyMallView::MallEvents() const {
    namespace e = SDKExtendsReportEvent;
    // Filled by position, so the order has to match the members of Events.
    static const Events events{e::Current_Mall_clockin_click, e::Current_Mall_GO_click, e::Current_Mall_invite_click,
                               e::Current_Mall_other_click,   e::Current_Mall_claim_click, e::Current_Mall_claim_success,
                               e::Current_Mall_record_click};
    return events;
}

void ZyCurrencyMallView::OnCreateFirst() {
    const engine::Rect safe = engine::Screen::safeArea();
    // The cast drops fractions, so a gap of less than one pixel counts as no cut-out and the
    // header stays where it is.
    if (static_cast<int>(engine::Screen::height() - safe.yMax()) == 0) return;
    engine::Transform* top = transform()->Find(kSafeAreaChildName);
    if (auto* rect = top ? dynamic_cast<engine::RectTransform*>(top) : nullptr) rect->SetOffsetMax(kSafeAreaOffset);
}

// The first unmet task ends the checks, so the user gets one toast at a time; money and limit are
// looked at once the tasks are met. The advert index is left as the caller set it.
bool ZyCurrencyMallView::Checks(const WithdrawItems& item, int&) {
    for (const Tasks& task : item.tasks) {
        if (!TaskMet(task)) {
            ShowToast(SDKLanguageManager::Ins().GetTextByKey(kUnmetKey));
            return false;
        }
    }
    return MoneyChecked(item) && LimitChecked(item);
}

bool ZyCurrencyMallView::CanCashOut(const WithdrawItems& item) {
    return ZyCurrencyMallModel::GameCoinsFor(item.amount, Page().exchange).has_value();
}

void ZyCurrencyMallView::ConfirmPrize(PointsMallEnum tab, const ZyWithdrawInfo& info, std::function<void()> success) {
    auto& confirm = ZyConfirmInformationModel::Instance();
    confirm.pointsMallEnum = tab;
    confirm.withdrawInfo = info;
    confirm.withdrawSuccess = std::move(success);
    confirm.Show(nullptr);
}

ZyMallView::Booking ZyCurrencyMallView::BookingOf() {
    // Captures nothing and fetches the page when the payment reports success, so it also works
    // after the view is gone. The index is tested against the page as it is then.
    return [](int pageIndex) {
        ZyWithdrawPage* page = ZyCurrencyMallModel::Instance().Page();
        if (!page || pageIndex < 0 || pageIndex >= static_cast<int>(page->withdrawItems.size())) return false;
        WithdrawItems& item = page->withdrawItems[static_cast<std::size_t>(pageIndex)];
        // The coins go at once and are saved with the page worked out again.
        if (!ZyCurrencyMallModel::TakeWithdrawal(*page, item.amount)) {
            ZyToastView::ShowNetworkError();
            return false;
        }
        // Counted after the coins were taken, so a refused booking leaves the item's count as it
        // was.
        item.withdrawTimes += 1;
        return true;
    };
}

double ZyCurrencyMallView::HeaderCoins() {
    // With 20000 coins and a show rate of 0.5 the header gets 10000; the stored balance is not
    // changed.
    return ZyCurrencyMallModel::GameCoin() * ZyCurrencyMallModel::GameCoinShowRate();
}

std::function<void(ZyMallView::SignAnswer)> ZyCurrencyMallView::SignRequest() {
    return [](SignAnswer answer) { ZyCurrencyMallModel::Sign(std::move(answer)); };
}

void ZyCurrencyMallView::OnRecordClick() {
    SDKExtendsReport::Report(SDKExtendsReportEvent::Current_Mall_record_click, std::nullopt);
    ZyCurrencyMallRecordModel::Instance().Show(ZyWithdrawType::custom_withdraw);
}
