/*
 * Fetches the player's card, opens the card page and fills it with the card and its bills. The
 * card is kept in a static member that is set before the page opens, because Start reads it
 * through UpdateView. Bills arrive later through FetchBills, whose reply decides between the plain
 * page, the mask and the guide. In the guide a tap on the card requests the new-user envelope,
 * withdraws it and fetches the bills again. Callbacks that touch the page hold a Ref and check it,
 * since the page may be closed before the answer comes.
 */
#include "reward/features/withdraw/ZyCreditCardView.h"

#include <cstdio>
#include <utility>

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Routine.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "reward/core/AdModel.h"
#include "reward/core/FrameConst.h"
#include "reward/core/LogPrivacy.h"
#include "reward/core/NetUtils.h"
#include "reward/core/PlatformUtil.h"
#include "reward/core/ReplyEnvelope.h"
#include "reward/core/views/SDKUIManager.h"
#include "reward/core/views/ZyToastView.h"
#include "reward/extensions/core/SDKExtendsReport.h"
#include "reward/extensions/core/SDKExtendsReportEvent.h"
#include "reward/extensions/mall/ZyPointsMallModel.h"
#include "reward/extensions/mall/ZyQuestionViewModel.h"
#include "reward/extensions/novice/NoviceTaskModel.h"
#include "reward/features/withdraw/WithdrawInput.h"
#include "reward/features/withdraw/ZyWithdrawUtils.h"
#include "reward/features/withdraw/ZyWithdrawView.h"

ENGINE_REGISTER_COMPONENT(ZyCreditCardView)

namespace {

void SetLabel(const engine::Ref<engine::Text>& label, std::string text) {
    if (engine::Text* t = label.Get()) t->SetText(std::move(text));
}

}  // namespace

void ZyCreditCardView::PlayNoviceAdvert() {
    // The advert's answers are ignored on purpose, so one empty function serves for each callback
    // type listed.
    const auto nothing = [] {};
    AdModel::Play(ZyCreditCardView::kNoviceAdPlacement, AdType::reward, BannerType::size_smart,
                  AdModel::Callbacks{{adCallbackType::loadShow, nothing},
                                     {adCallbackType::loadFail, nothing},
                                     {adCallbackType::willShowFail, nothing},
                                     {adCallbackType::playFinish, nothing},
                                     {adCallbackType::rewardFinish, nothing},
                                     {adCallbackType::close, nothing}});
}

// Reads 0 until a value is stored; ZyCreditCardMaskView stores 1 when it closes.
int ZyCreditCardView::CreditCardEntranceGuide() { return engine::Prefs::GetInt(kEntranceGuideKey, 0); }
void ZyCreditCardView::SetCreditCardEntranceGuide(int value) { engine::Prefs::SetInt(kEntranceGuideKey, value); }

const std::vector<ZyWithdrawType>& ZyCreditCardView::BillTypes() {
    // Built once and shared by reference. Of the enumeration only coin_wall is absent, so its
    // withdrawals are not asked for.
    static const std::vector<ZyWithdrawType> types = {
        ZyWithdrawType::invitation,      ZyWithdrawType::daily_task,    ZyWithdrawType::new_user_envelope,
        ZyWithdrawType::ad_rebate,       ZyWithdrawType::bonus_pool,    ZyWithdrawType::newcomer_task,
        ZyWithdrawType::daily_bonus,     ZyWithdrawType::old_invited,   ZyWithdrawType::new_lucky_wheel,
        ZyWithdrawType::custom_withdraw};
    return types;
}

void ZyCreditCardView::GetCreditCardInfo(CardAction finish) {
    ZySDKCommon::ShowLoading();
    NetUtils::Run(NetUtils::SendPostRequest(
        FrameConst::PayServerHost() + std::string(kCardPath), std::string(),
        [finish](const std::string& reply) {
            // The loading sign goes away before finish runs, because finish may put up its own for
            // a follow-up request, as ShowView(FailCallBack) does.
            ZySDKCommon::HideLoading();
            const ReplyEnvelope envelope = ReplyEnvelope::Parse(reply);
            ZyCreditCardInfo card;
            // The checks run left to right, so DataAs is tried only on an accepted reply whose
            // data is an object. A reply that fails any of them reaches finish as no card.
            if (envelope.Ok() && envelope.data.is_object() && envelope.DataAs(card)) {
                if (finish) finish(card);
                return;
            }
            engine::Log::Warning(std::string(kCardLog) + envelope.Problem());
            if (finish) finish(std::nullopt);
        },
        [](const std::string& error) {
            ZySDKCommon::HideLoading();
            engine::Log::Warning(std::string(kCardLog) + LogPrivacy::Content(error));
        }));
}

void ZyCreditCardView::OpenPage() { SDKUIManager::Instance().ShowView(SceneCommonType::CreditCard, nullptr, 0); }

void ZyCreditCardView::ShowView() {
    GetCreditCardInfo([](const std::optional<ZyCreditCardInfo>& card) {
        // Set before OpenPage so that the new page finds it. Without a card the page still opens,
        // and this clears the one held before.
        creditCardInfo = card;
        OpenPage();
    });
}

void ZyCreditCardView::ShowView(FailCallBack failCallBack) {
    GetCreditCardInfo([failCallBack](const std::optional<ZyCreditCardInfo>& card) {
        if (card) {
            creditCardInfo = card;
            OpenPage();
            return;
        }
        // GetCreditCardInfo has already hidden its loading sign, so the envelope request needs its
        // own, hidden again in both answers.
        ZySDKCommon::ShowLoading();
        NoviceTaskModel::Instance().ReqNewUserEnvelope(
            [failCallBack](const ZyNewUserAmount& amount) {
                ZySDKCommon::HideLoading();
                // isGuide is true only while the stored entrance value is 0. When the envelope
                // request fails, the callback hears false and no amount.
                if (failCallBack) failCallBack(CreditCardEntranceGuide() == 0, amount);
            },
            [failCallBack](int, const std::string&) {
                ZySDKCommon::HideLoading();
                if (failCallBack) failCallBack(false, std::nullopt);
            });
    });
}

std::string ZyCreditCardView::ExpiryText(std::string_view expiry) {
    const std::optional<CardExpiry> date = ParseCardExpiry(expiry);
    if (!date) {
        engine::Log::Warning(std::string(kBadExpiryLog));
        return {};
    }
    // Five characters and the terminating zero fit, as ParseCardExpiry limits the month to 1 to 12
    // and the remainder keeps the year to two digits: "2027-03-15" gives "03/27".
    char text[8];
    std::snprintf(text, sizeof text, "%02d/%02d", date->month, date->year % 100);
    return text;
}

void ZyCreditCardView::Start() {
    withdrawinput::Bind(btn_close, this, &ZyCreditCardView::CloseView);
    withdrawinput::Bind(btn_card_number, this, &ZyCreditCardView::OnCardNumberClick);
    withdrawinput::Bind(btn_kf, this, &ZyCreditCardView::OnSendEmail);
    if (engine::GameObject* content = BillItemContent.Get()) grid_ = content->GetComponent<ZyScrollGridVertical>();
    if (grid_) {
        // The row template and the cell listener have to be in place before UpdateView, since the
        // bill reply sets the cell count and refreshes the cells.
        grid_->tempCell = BillItem;
        engine::Ref<ZyCreditCardView> self(this);
        grid_->AddCellListener([self](ZyScrollGridCell& cell) {
            if (ZyCreditCardView* view = self.Get()) view->OnCellUpdate(cell);
        });
    }
    // Hidden first because only the bill reply can tell whether the mask is needed.
    withdrawinput::SetShown(mask, false);
    UpdateView();
}

void ZyCreditCardView::UpdateView() {
    // Without a card the labels keep the text they have, but the bills are still fetched, since
    // they decide between mask and guide.
    if (creditCardInfo) {
        SetLabel(labBalance, creditCardInfo->amount);
        SetLabel(labCardNumber, creditCardInfo->cardNumber);
        SetLabel(labDeadLine, ExpiryText(creditCardInfo->expiry));
        SetLabel(labCVV, std::string(kCvvPrefix) + creditCardInfo->cvc);
    }
    FetchBills();
}

void ZyCreditCardView::FetchBills() {
    engine::Ref<ZyCreditCardView> self(this);
    ZyWithdrawUtils::GetWithdrawRecords(
        BillTypes(),
        [self](const ZyInvitationAdWithdrawRecord& record) {
            ZyCreditCardView* view = self.Get();
            if (!view) return;
            // Symbol, currency and list are replaced before the grid refreshes, because
            // OnCellUpdate reads all three while filling a row.
            view->symbol = record.symbol;
            view->currency = record.currency;
            view->billList.clear();
            for (const auto& bill : record.beanList) {
                // The request selects by withdrawal type, not by payout channel, so bills paid
                // elsewhere are dropped here.
                if (bill.withdrawType == ZyWithdrawView::kCreditCardChannel) view->billList.push_back(bill);
            }
            if (view->grid_) {
                view->grid_->SetCellCount(static_cast<int>(view->billList.size()));
                view->grid_->RefreshAllCells();
            }
            // No bill brings up the guide, with or without a card. Bills without a card bring up
            // the mask, and bills with a card leave the page plain.
            if (view->billList.empty()) {
                view->ShowGuideView();
            } else if (!creditCardInfo) {
                withdrawinput::SetShown(view->mask, true);
            }
        },
        nullptr, true);
}

void ZyCreditCardView::OnCellUpdate(ZyScrollGridCell& cell) {
    const int index = cell.index();
    // Guards the list access below: with three bills, index 3 or -1 is logged and the row keeps
    // its old content.
    if (index < 0 || index >= static_cast<int>(billList.size())) {
        engine::Log::Warning(std::string(kBadCellLog) + std::to_string(index));
        return;
    }
    const auto& bill = billList[static_cast<std::size_t>(index)];
    engine::Transform* row = cell.transform();
    if (engine::Transform* time = row->Find(kTimeChild)) {
        if (auto* text = time->GetComponent<engine::Text>()) text->SetText(bill.ctime);
    }
    if (engine::Transform* amount = row->Find(kAmountChild)) {
        if (auto* text = amount->GetComponent<engine::Text>()) {
            // With symbol "$", amount "5" and currency "USD" the row reads "+$ 5 USD".
            text->SetText(std::string(kAmountPrefix) + symbol + std::string(kAmountSeparator) + bill.amount +
                          std::string(kAmountSeparator) + currency);
        }
    }
    if (engine::Transform* state = row->Find(kStateChild)) {
        if (auto* image = state->GetComponent<engine::Image>()) {
            // Status 2 takes the success picture, 3 and 4 the fail picture, and any other value,
            // even an unknown one, the review picture.
            image->sprite = bill.transferStatus == 2                                ? success
                            : bill.transferStatus == 3 || bill.transferStatus == 4 ? fail
                                                                                    : underReview;
            // Comes after the sprite is set, because the native size is that of the current
            // sprite.
            image->SetNativeSize();
        }
    }
}

void ZyCreditCardView::OnCardNumberClick() {
    if (!creditCardInfo) return;
    PlatformUtil* platform = PlatformUtil::GetInstance();
    if (!platform) return;
    // Copies what the label shows, or an empty text if the label is gone.
    platform->CopyToClipBoard(labCardNumber.Get() ? labCardNumber->text() : std::string());
    ZyToastView::Show(kCopiedText, false, kToastSeconds);
    NetUtils::Run(ClearClipboardLater(++copies_));
}

// Static, like copies_, so the clearing does not depend on the page still being open. Each copy
// carries its own number: if copy 1 is made at 0 seconds and copy 2 at 30, the first routine wakes
// at 60, finds copies_ at 2 and stops, and the second clears the clipboard at 90.
engine::Routine ZyCreditCardView::ClearClipboardLater(std::uint64_t copy) {
    co_await engine::WaitForSecondsRealtime(kClipboardSeconds);
    // A later copy starts its own minute.
    if (copy != copies_) co_return;
    if (PlatformUtil* platform = PlatformUtil::GetInstance()) platform->CopyToClipBoard("");
}

void ZyCreditCardView::OnSendEmail() { ZyQuestionViewModel::Instance().Show(nullptr); }

void ZyCreditCardView::ShowGuideView() {
    withdrawinput::SetShown(guideView, true);
    const engine::Canvas* page = GetComponent<engine::Canvas>();
    // The guide's layers are stacked relative to the page. With the page at 10, the guide canvas
    // gets 11, the card 12 and the hand 13, so the card stands out above the guide and the hand
    // lies on top. A page without a canvas counts as 0.
    const int b = page ? page->sortingOrder : 0;
    if (engine::Canvas* canvas = guideCanvas.Get()) {
        canvas->overrideSorting = true;
        canvas->sortingOrder = b + 1;
    }
    if (engine::GameObject* card = cardObj.Get()) {
        auto* canvas = card->GetComponent<engine::Canvas>();
        // Existing components are reused, so calling this again while the guide is up does not add
        // a second canvas or raycaster.
        if (!canvas) canvas = card->AddComponent<engine::Canvas>();
        canvas->overrideSorting = true;
        canvas->sortingOrder = b + 2;
        // A canvas nested in another needs its own raycaster for its graphics to receive taps.
        if (!card->GetComponent<engine::GraphicRaycaster>()) card->AddComponent<engine::GraphicRaycaster>();
        auto* button = card->GetComponent<engine::Button>();
        if (!button) {
            button = card->AddComponent<engine::Button>();
            engine::Ref<ZyCreditCardView> self(this);
            // The listener is added only together with a new button; otherwise a repeated call
            // would stack listeners and one tap would run GetNewUserEnvelope several times.
            button->onClick.AddListener([self] {
                if (ZyCreditCardView* view = self.Get()) view->GetNewUserEnvelope();
            });
        }
    }
    if (engine::Canvas* hand = handCanvas.Get()) {
        hand->overrideSorting = true;
        hand->sortingOrder = b + 3;
        if (engine::GameObject* card = cardObj.Get()) hand->transform()->SetPosition(card->transform()->position());
    }
}

// Takes the canvas, raycaster and button off the card, so it returns to the page's own sorting and
// no longer reacts to taps. The raycaster goes before the canvas it works on.
void ZyCreditCardView::HideGuideView() {
    withdrawinput::SetShown(guideView, false);
    engine::GameObject* card = cardObj.Get();
    if (!card) return;
    if (auto* c = card->GetComponent<engine::GraphicRaycaster>()) engine::Destroy(c);
    if (auto* c = card->GetComponent<engine::Canvas>()) engine::Destroy(c);
    if (auto* c = card->GetComponent<engine::Button>()) engine::Destroy(c);
}

void ZyCreditCardView::GetNewUserEnvelope() {
    // Further taps are ignored until the running request answers; both answers clear the flag.
    if (envelopePending_) return;
    envelopePending_ = true;
    ZySDKCommon::ShowLoading();
    engine::Ref<ZyCreditCardView> self(this);
    NoviceTaskModel::Instance().ReqNewUserEnvelope(
        [self](const ZyNewUserAmount& envelope) {
            // Done before the page is looked up, so the loading sign also disappears when the page
            // was closed meanwhile.
            ZySDKCommon::HideLoading();
            ZyCreditCardView* view = self.Get();
            if (!view) return;
            view->envelopePending_ = false;
            // An envelope that pays no cash leaves nothing to withdraw, so the guide just goes
            // away.
            if (envelope.rewardType == kNotCashReward) {
                view->HideGuideView();
            } else {
                view->Withdraw(envelope);
            }
        },
        [self](int, const std::string&) {
            ZySDKCommon::HideLoading();
            if (ZyCreditCardView* view = self.Get()) view->envelopePending_ = false;
        });
}

void ZyCreditCardView::Withdraw(const ZyNewUserAmount& envelope) {
    SDKExtendsReport::Report(SDKExtendsReportEvent::novice_task_withdraw_click, std::nullopt);
    engine::Ref<ZyCreditCardView> self(this);
    // Copied out because the callback runs later, when the envelope passed by reference may no
    // longer exist.
    const bool video = envelope.video == 1;
    ZyWithdrawView::ShowView({envelope.cash, ZyWithdrawType::new_user_envelope, 1, "", ""}, [self, video] {
        SDKExtendsReport::Report(SDKExtendsReportEvent::novice_task_withdraw_success, std::nullopt);
        SDKExtendsAttrReport::Report(SDKExtendsReportAttrEvent::novice_task_withdraw_success, std::nullopt);
        // The envelope is spent: the points mall no longer offers it.
        ZyPointsMallModel::Instance().newUserAmount.reset();
        if (ZyCreditCardView* view = self.Get()) {
            // The guide is removed before the new fetch, since that reply puts it up again if it
            // still holds no bill paid to the card.
            view->HideGuideView();
            view->FetchBills();
        }
        // Outside the page check, so the advert plays even if the card page was closed during the
        // withdrawal.
        if (video) PlayNoviceAdvert();
    });
}

void ZyCreditCardView::CloseView() {
    if (!isLockView) Destroy();
}
