/*
 * Adds the points mall's own behaviour to the shared mall view: the new-user offer, the checks
 * before a cash-out, its booking, and the guide to the withdrawal records. The novice panel is
 * drawn from the model's offer or record and is redrawn after the offer is cashed out. A normal
 * cash-out passes the checks and the confirmation, is booked on the model's page, and only then
 * updates the view's advert count. A record list fetched for the guide is kept for the next press
 * of the record button and dropped after a cash-out, since it would no longer be complete.
 */
#include "reward/extensions/mall/ZyPointsMallView.h"

#include "engine/Prefs.h"
#include "engine/ui/RectTransform.h"
#include "reward/core/AdModel.h"
#include "reward/core/DoubleExtensions.h"
#include "reward/core/FrameConst.h"
#include "reward/core/SDKLanguageManager.h"
#include "reward/core/views/ZyToastView.h"
#include "reward/extensions/bonuspool/ZyBonusPoolRecordModel.h"
#include "reward/extensions/core/ExtendsFormat.h"
#include "reward/extensions/core/SDKExtendsReport.h"
#include "reward/extensions/core/SDKExtendsReportEvent.h"
#include "reward/extensions/mall/ZyConfirmInformationModel.h"
#include "reward/extensions/mall/ZyPointsMallModel.h"
#include "reward/extensions/novice/ZyNoviceTaskRewardView.h"
#include "reward/extensions/promo/ZyAnnounceModel.h"
#include "reward/features/guides/ZyGuideView_PointsMall.h"
#include "reward/features/guides/ZyGuideView_PointsMall_NewUser.h"
#include "reward/features/guides/ZyGuideViews.h"
#include "reward/features/withdraw/ZyCreditCardView.h"
#include "reward/features/withdraw/ZyWithdrawUtils.h"
#include "reward/features/withdraw/ZyWithdrawView.h"

ENGINE_REGISTER_COMPONENT(ZyPointsMallView)

namespace {

constexpr int kRewardTypeCash = 1;
constexpr int kPaid = 2;
constexpr int kFailedLast = 4;
constexpr int kUnderReview = 0;

std::string Text(std::string_view key) { return SDKLanguageManager::Ins().GetTextByKey(key); }

std::string Symbol() {
    const auto& login = FrameConst::loginInfo();
    return login ? login->accountDto.symbol : std::string();
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (auto* o = object.Get()) o->SetActive(shown);
}

// A missing object counts as hidden, so callers need no null check of their own.
bool Shown(const engine::Ref<engine::GameObject>& object) {
    const auto* o = object.Get();
    return o && o->activeSelf();
}

// The callbacks are empty: nothing here waits for the advert or depends on its result.
void PlayAfterwards(std::string_view placement) {
    AdModel::Play(placement, AdType::reward, BannerType::size_smart, AdModel::Callbacks{});
}

}  // namespace

ZyWithdrawPage* ZyPointsMallView::ModelPage() { return ZyPointsMallModel::Instance().Page(); }

const ZyMallView::Events& ZyPointsMallView::MallEvents() const {
    namespace e = SDKExtendsReportEvent;
    // The values are matched to the struct's fields by position, so their order must follow the
    // declaration of Events.
    static const Events events{e::Points_Mall_clockin_click, e::Points_Mall_GO_click,     e::Points_Mall_invite_click,
                               e::Points_Mall_other_click,   e::Points_Mall_claim_click,  e::Points_Mall_claim_success,
                               e::Points_Mall_record_click};
    return events;
}

void ZyPointsMallView::OnCreateFirst() {
    NoviceStart();
    auto& model = ZyPointsMallModel::Instance();
    // The list is rebuilt from the page, not added to. An item used once out of a maximum of one
    // is left out.
    model.newUserWithdrawItems.clear();
    for (const WithdrawItems& item : Page().withdrawItems)
        if (item.resetType == kNewUserReset && item.withdrawTimes < item.maxWithdrawTimes)
            model.newUserWithdrawItems.push_back(item);
}

void ZyPointsMallView::OnCreated() {
    // A visible mask means the novice button guide is already up, so no second guide is put over
    // it.
    if (!Shown(maskObj)) {
        if (Page().coin > 0) ZyGuideView_PointsMall_NewUser::ShowView(this);
        else ZyGuideView_PointsMall::ShowView(this);
    }
    // The count includes this creation, and the comparison is for equality: the announcement comes
    // at exactly that count and not at later ones.
    const int times = ZyPointsMallModel::showTime() + 1;
    ZyPointsMallModel::SetShowTime(times);
    if (times == kAnnounceShowTime) ZyAnnounceModel::Instance().Show(nullptr);
    CheckShowRecordGuide();
}

void ZyPointsMallView::ShowNoviceObj(bool shown) { SetShown(noviceObj, shown); }

// Draws the novice panel in one of three states: a cash offer to withdraw, a record still in
// progress, or hidden. It runs again after the offer is cashed out, so each branch has to set
// again what another may have left behind.
void ZyPointsMallView::NoviceStart() {
    engine::Ref<ZyPointsMallView> self(this);
    // These two listeners are bound once per view. Without the flag, a second run would add them
    // again and one press would act twice.
    if (!novicePressesBound) {
        novicePressesBound = true;
        if (auto* lock = lockBtn.Get())
            lock->onClick.AddListener([] { ZyToastView::Show(Text(kLockKey), false, kLockToastSeconds); });
        if (auto* tips = tipsBtn.Get())
            tips->onClick.AddListener([self] {
                if (auto* view = self.Get()) view->CloseView();
            });
    }
    auto& model = ZyPointsMallModel::Instance();
    engine::Button* button = noviceWithdrawBtn.Get();
    // Moves the button within its parent; it does nothing when the button is missing or has no
    // rectangle transform.
    auto place = [button](engine::Vector2 at) {
        if (auto* rect = button ? dynamic_cast<engine::RectTransform*>(button->transform()) : nullptr)
            rect->SetAnchoredPosition(at);
    };
    if (model.newUserAmount && model.newUserAmount->rewardType == kRewardTypeCash) {
        if (button) {
            // Unlike the presses above, this one is cleared and bound on each run, because the
            // button must not react in the record states.
            button->onClick.RemoveAllListeners();
            button->onClick.AddListener([self] {
                if (auto* view = self.Get()) view->OnNoviceWithdrawClick();
            });
        }
        if (engine::Prefs::GetInt(kNoviceGuideKey, 0) != 1) {
            // The flag is saved as the guide appears, so the guide is shown once even if the
            // player leaves without pressing the button.
            engine::Prefs::SetInt(kNoviceGuideKey, 1);
            ZyGuideView_ButtonClick::ShowView(button, true);
            SetShown(maskObj, true);
            // Sideways scrolling is locked while the guide is up; OnNoviceWithdrawClick unlocks
            // it.
            if (auto* scroll = content.Get()) scroll->horizontal = false;
        } else {
            SetShown(maskObj, false);
        }
        SetShown(noviceObj, true);
        if (auto* text = amountText.Get())
            text->SetText(Symbol() + DoubleExtensions::ToCurrencyString(model.newUserAmount->cash, true));
        if (auto* text = noviceWithdrawBtnText.Get()) text->SetText(Text(kNoviceWithdrawKey));
        SetShown(tipsObj, false);
        place(kOfferButtonPosition);
        SDKExtendsReport::Report(SDKExtendsReportEvent::point_novice_show, std::nullopt);
        return;
    }
    if (button) button->onClick.RemoveAllListeners();
    SetShown(maskObj, false);
    const auto& record = model.newUserRecord;
    // With no record, or one with a finished status from 2 to 4, there is nothing to follow and
    // the panel is hidden.
    if (!record || (record->transferStatus >= kPaid && record->transferStatus <= kFailedLast)) {
        SetShown(noviceObj, false);
        return;
    }
    if (auto* text = amountText.Get()) text->SetText(Symbol() + record->amount);
    // Status 0 reads as under review; the other unfinished ones, such as 1, read as processing.
    if (auto* text = noviceWithdrawBtnText.Get())
        text->SetText(Text(record->transferStatus == kUnderReview ? kNoviceReviewKey : kNoviceProcessingKey));
    SetShown(noviceObj, true);
    SetShown(tipsObj, true);
    place(kRecordButtonPosition);
}

void ZyPointsMallView::OnNoviceWithdrawClick() {
    auto& model = ZyPointsMallModel::Instance();
    // The offer may have been used up since the button was bound, and its amount is read below.
    if (!model.newUserAmount) return;
    if (auto* scroll = content.Get()) scroll->horizontal = true;
    SDKExtendsReport::Report(SDKExtendsReportEvent::point_novice_withdraw_click, std::nullopt);
    ZyWithdrawInfo info;
    info.amount = model.newUserAmount->cash;
    info.type = ZyWithdrawType::new_user_envelope;
    info.id = 1;
    engine::Ref<ZyPointsMallView> self(this);
    ZyWithdrawView::ShowView(info, [self] {
        // The model books the paid offer whether or not the mall is still up.
        auto& mall = ZyPointsMallModel::Instance();
        // The offer is cleared at the end of the booking, so a repeated success call stops here
        // and is not reported or booked twice.
        if (!mall.newUserAmount) return;
        ZyInvitationAdWithdrawRecord_beanList entry;
        // A local record stands in for the one just created, so NoviceStart can show the review
        // state without a new request.
        entry.transferStatus = kUnderReview;
        entry.amount = DoubleExtensions::ToCurrencyString(mall.newUserAmount->cash, true);
        mall.newUserRecord = entry;
        SDKExtendsReport::Report(SDKExtendsReportEvent::point_novice_withdraw_success, std::nullopt);
        SDKExtendsAttrReport::Report(SDKExtendsReportAttrEvent::novice_task_withdraw_success, std::nullopt);
        if (mall.newUserAmount->video == 1) PlayAfterwards(kNovicePlacement);
        // The offer is cleared only after its amount and video flag were read. From here on
        // NoviceStart takes the record branch.
        mall.newUserAmount.reset();
        ZyPointsMallView* view = self.Get();
        if (!view) return;
        // The kept list was fetched before this cash-out; dropping it makes the record button ask
        // for a fresh one.
        view->_withdrawRecord.reset();
        view->NoviceStart();
        ZyGuideView_PointsMall::ShowView(view);
    });
}

// Money and limit come first, then the conditions in their order; the first failure ends the run,
// so the player sees one toast at a time.
bool ZyPointsMallView::Checks(const WithdrawItems& item, int& adTask) {
    if (!MoneyChecked(item) || !LimitChecked(item)) return false;
    for (std::size_t i = 0; i < item.tasks.size(); ++i) {
        const Tasks& task = item.tasks[i];
        if (KindOf(task) == TaskKind::AdNum) {
            // The position is handed back so that AfterSuccess can take the used adverts off this
            // condition. It is set even when the check then fails, so it counts only together with
            // a true result.
            adTask = static_cast<int>(i);
            if (task.currentLevel < task.levels) {
                // The toast names the adverts still missing: 10 needed and 7 watched gives 3.
                ShowToast(ExtendsFormat::Format(Text(kAdCountKey), {std::to_string(task.levels - task.currentLevel)}));
                return false;
            }
            continue;
        }
        if (!TaskMet(task)) {
            ShowToast(Text(kUnmetKey));
            return false;
        }
    }
    return true;
}

// TakeWithdrawal refuses a rate of 0 or less, so without a positive rate a cash-out could not be
// booked.
bool ZyPointsMallView::CanCashOut(const WithdrawItems&) { return Page().rate > 0; }

void ZyPointsMallView::ConfirmPrize(PointsMallEnum tab, const ZyWithdrawInfo& info, std::function<void()> success) {
    auto& confirm = ZyConfirmInformationModel::Instance();
    // The prize and its success step must be handed over before the confirmation is shown.
    confirm.SetShowType(tab, info, std::move(success));
    confirm.Show(nullptr);
}

ZyMallView::Booking ZyPointsMallView::BookingOf() {
    // The lambda captures nothing and finds the page through the model, which lets it run after
    // the view is gone. The index is checked against the page as it is at that moment.
    return [](int pageIndex) {
        ZyWithdrawPage* page = ZyPointsMallModel::Instance().Page();
        if (!page || pageIndex < 0 || pageIndex >= static_cast<int>(page->withdrawItems.size())) return false;
        WithdrawItems& item = page->withdrawItems[static_cast<std::size_t>(pageIndex)];
        // The money is taken first; if that is refused, the item's use count stays as it was.
        if (!ZyPointsMallModel::TakeWithdrawal(*page, item.amount)) return false;
        item.withdrawTimes += 1;
        return true;
    };
}

void ZyPointsMallView::AfterSuccess(WithdrawItems& item, int adTask) {
    if (adTask >= 0) {
        if (adTask < static_cast<int>(item.tasks.size())) {
            Tasks& task = item.tasks[static_cast<std::size_t>(adTask)];
            // A cash-out uses up the adverts it needed and keeps the rest: 12 watched with 10
            // needed leaves 2. The remainder is also kept in adNumDaily for the other items.
            task.currentLevel -= task.levels;
            adNumDaily = task.currentLevel;
        }
    }
    if (item.resetType == kNewUserReset) {
        SDKExtendsReport::Report(SDKExtendsReportEvent::novice_task_withdraw_success, std::nullopt);
        SDKExtendsAttrReport::Report(SDKExtendsReportAttrEvent::novice_task_withdraw_success, std::nullopt);
        // The advert after a new-user item depends on the envelope held by the novice reward view,
        // not on this model's offer.
        const auto& envelope = ZyNoviceTaskRewardView::withdrawAmount;
        if (envelope && envelope->video == 1) PlayAfterwards(kNovicePlacement);
    }
    _withdrawRecord.reset();
}

std::function<void(ZyMallView::SignAnswer)> ZyPointsMallView::SignRequest() {
    return [](SignAnswer answer) { ZyPointsMallModel::Instance().Sign(std::move(answer)); };
}

// All advert conditions share one count. While adNumDaily is -1, the first one shown supplies it;
// later ones are overwritten with it. After 10 of 12 adverts are spent, another item that still
// says 12 is therefore shown with 2.
void ZyPointsMallView::OnAdTaskShown(Tasks& task) {
    if (adNumDaily == -1) adNumDaily = task.currentLevel;
    else task.currentLevel = adNumDaily;
}

void ZyPointsMallView::CheckShowRecordGuide() {
    // Once a hand was shown and its button pressed, the key exists and the request is skipped
    // altogether.
    if (engine::Prefs::HasKey(kRecordHandKey)) return;
    engine::Ref<ZyPointsMallView> self(this);
    ZyWithdrawUtils::GetWithdrawRecords(
        {ZyWithdrawType::new_user_envelope, ZyWithdrawType::ad_rebate},
        [self](const ZyInvitationAdWithdrawRecord& record) {
            ZyPointsMallView* view = self.Get();
            if (!view) return;
            // The list is kept even when nothing in it is paid, which saves the record button a
            // second request.
            view->_withdrawRecord = record;
            bool paid = false;
            // One paid entry anywhere in the list is enough to show both hands.
            for (const auto& entry : record.beanList) paid = paid || entry.transferStatus == kPaid;
            if (!paid) return;
            SetShown(view->withdrawRecordGuideHand, true);
            SetShown(view->withdrawRecordGuideHand_creditcard, true);
        },
        nullptr, false);
}

void ZyPointsMallView::OnRecordClick() {
    SDKExtendsReport::Report(SDKExtendsReportEvent::Points_Mall_record_click, std::nullopt);
    // The key is written only when the hand was really visible; a press before that leaves the
    // guide for later.
    if (Shown(withdrawRecordGuideHand)) {
        engine::Prefs::SetInt(kRecordHandKey, 1);
        SetShown(withdrawRecordGuideHand, false);
    }
    if (_withdrawRecord) {
        // The list is moved out and the member cleared before showing, so it serves one press; the
        // next press goes through the request by types below.
        ZyInvitationAdWithdrawRecord record = std::move(*_withdrawRecord);
        _withdrawRecord.reset();
        ZyBonusPoolRecordModel::Instance().Show(std::move(record), nullptr);
        return;
    }
    ZyBonusPoolRecordModel::Instance().Show({ZyWithdrawType::new_user_envelope, ZyWithdrawType::ad_rebate});
}

void ZyPointsMallView::OnCreditCardClick() {
    // This button has its own hand but writes the same key, so following either hand ends the
    // guide for later checks.
    if (Shown(withdrawRecordGuideHand_creditcard)) {
        engine::Prefs::SetInt(kRecordHandKey, 1);
        SetShown(withdrawRecordGuideHand_creditcard, false);
    }
    ZyCreditCardView::ShowView();
}
