/*
 * Drives the friend-rebate page and its history page. Each copies its model's commonData in Awake,
 * builds rows from that copy, and appends later pages when the scroll control reports the bottom.
 * On the rebate page, Update counts timeLeft down once a second and at zero has the model fetch
 * the first page again, after which Reload redraws the page and restarts paging. Claims go through
 * the same model and pass their result to the shared score store. Callbacks that touch a view hold
 * a Ref and test it, because an answer can arrive after the page has closed.
 */
#include "reward/extensions/invite/ZyFriendRebateView.h"

#include <any>

#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "reward/core/DoubleExtensions.h"
#include "reward/core/PlatformUtil.h"
#include "reward/core/SDKLanguageManager.h"
#include "reward/extensions/core/ExtendsFormat.h"
#include "reward/extensions/core/SDKExtendsReport.h"
#include "reward/extensions/core/SDKExtendsReportEvent.h"
#include "reward/extensions/core/UserScoreStore.h"
#include "reward/extensions/invite/FriendRebateItem.h"
#include "reward/extensions/invite/InviteTexts.h"
#include "reward/extensions/invite/InviteViews.h"
#include "reward/extensions/invite/ZyFriendRebateModel.h"
#include "reward/features/guides/ZyGuideView_FriendRebate.h"
#include "reward/features/popups/ZyRewardView.h"

ENGINE_REGISTER_COMPONENT(ZyFriendRebateView)
ENGINE_REGISTER_COMPONENT(ZyFriendRebateRecordView)

namespace {

using namespace InviteTexts;

void SetText(const engine::Ref<engine::Text>& text, std::string value) {
    if (engine::Text* t = text.Get()) t->SetText(std::move(value));
}

void SetShown(const engine::Ref<engine::Text>& text, bool shown) {
    if (engine::Text* t = text.Get()) t->gameObject()->SetActive(shown);
}

std::string Localised(std::string_view key) { return SDKLanguageManager::Ins().GetTextByKey(key); }

// The sign is handled apart from the padding, so zeros go between it and the digits: with width 2,
// 7 gives "07", -5 gives "-05" and 123 stays "123".
std::string Digits(int value, std::size_t width) {
    std::string text = std::to_string(value < 0 ? -value : value);
    if (text.size() < width) text.insert(0, width - text.size(), '0');
    return value < 0 ? "-" + text : text;
}

}  // namespace


// ---- The rebate page.

std::string ZyFriendRebateView::TimeText(int time, bool isShort) {
    // For 3725 seconds the parts are 3725 / 3600 = 1, 3725 / 60 % 60 = 2 and 3725 % 60 = 5, giving
    // 01, 02 and 05; the short form drops the hour and keeps 02 and 05.
    const std::string separator(kSeparator);
    const std::string minutes = Digits(time / 60 % 60, kNumberDigits);
    const std::string seconds = Digits(time % 60, kNumberDigits);
    if (isShort) return minutes + separator + seconds;
    return Digits(time / 3600 % 60, kNumberDigits) + separator + minutes + separator + seconds;
}

// Takes a member function pointer so one helper serves the page's buttons; a button not set in the
// prefab is skipped.
void ZyFriendRebateView::Bind(const engine::Ref<engine::Button>& button, void (ZyFriendRebateView::*click)()) {
    engine::Button* b = button.Get();
    if (!b) return;
    engine::Ref<ZyFriendRebateView> self(this);
    b->onClick.AddListener([self, click] {
        if (ZyFriendRebateView* view = self.Get()) (view->*click)();
    });
}

void ZyFriendRebateView::Awake() {
    color1 = std::string(kActiveOutline);
    color2 = std::string(kInactiveOutline);
    InviteViews::MoveBelowCutOut(transform());
    engine::Ref<ZyFriendRebateView> self(this);
    // The subscription is kept in scoreSub_ so that CloseBtnOnClick can end it before the page is
    // destroyed; until then score changes reach DiamondCurrencyUpdate.
    scoreSub_ = UserScoreStore::scoreListener().SubscribeScoped([self](double coin, double bonus) {
        if (ZyFriendRebateView* view = self.Get()) view->DiamondCurrencyUpdate(coin, bonus);
    });
    if (const auto* rebate = std::any_cast<FriendRebate>(&ZyFriendRebateModel::Instance().commonData))
        _FriendRebate = *rebate;
    Bind(RankBtn, &ZyFriendRebateView::RankBtnOnClick);
    Bind(RuleBtn, &ZyFriendRebateView::RuleBtnOnClick);
    Bind(CloseBtn, &ZyFriendRebateView::CloseBtnOnClick);
    Bind(AdBtn, &ZyFriendRebateView::AdBtnOnClick);
    Bind(FriendBtn, &ZyFriendRebateView::FriendBtnOnClick);
    Bind(InvitedBtn, &ZyFriendRebateView::InvitedBtnOnClick);
    Bind(RecordBtn, &ZyFriendRebateView::RecordBtnOnClick);
    if (ZyScrollRectControl* control = ScrollRectControl.Get())
        control->OnBottom = [self] {
            if (ZyFriendRebateView* view = self.Get()) view->SetNextPage();
        };
    SetText(TodayTxt, Localised(kTodayKey) + std::string(kSeparator));
    SetText(MyIDTxt, InviteViews::UserIdText());
    const auto& score = UserScoreStore::scoreInfo();
    // The score may not be there yet, in which case the placeholder stands until the listener
    // reports one.
    SetText(DiamondTxt, score ? DoubleExtensions::ToCurrencyString(score->coin, true) : std::string(kScorePlaceholder));
    Init();
    RefreshFriends();
    RefreshLeftTime();
}

// The view manager gives the page its drawing order after creating it: the guide opens above it.
void ZyFriendRebateView::Start() { ZyGuideView_FriendRebate::ShowView(this); }

void ZyFriendRebateView::Init() {
    const FriendRebate& r = _FriendRebate;
    SetText(RewardTxt, DoubleExtensions::ToCurrencyString(r.adCoin, true));
    SetText(FriendRewardTxt, DoubleExtensions::ToCurrencyString(r.inviteCoin, true));
    SetText(FriendCountTxt, ExtendsFormat::Format(Localised(kFriendCountKey), {std::to_string(r.invitedUserNum)}) +
                                std::string(kFriendCountSuffix));
    SetText(InvitationCountTxt,
            ExtendsFormat::Format(Localised(kInvitationCountKey), {std::string(kNumberOpening) +
                                                                    std::to_string(r.yesterdayInviteNum) +
                                                                    std::string(kNumberClosing)}));
    // Get here is the Text field of this view, not the accessor of Ref.
    SetText(Get, Localised(kGetKey) + std::string(kSeparator));
    // The countdown and the today label exclude each other: adCoinTake true shows the time to the
    // next period, false shows the label.
    SetShown(CountDown, r.adCoinTake);
    SetShown(TodayTxt, !r.adCoinTake);
    // A claim button is usable when its amount is untaken and above zero; a taken amount or one of
    // 0 gets the inactive outline in color2.
    const bool adUsable = !r.adCoinTake && r.adCoin > 0;
    InviteViews::SetButtonState(AdBtn.Get(), adUsable, adUsable ? color1 : color2);
    const bool inviteUsable = !r.inviteCoinTake && r.inviteCoin > 0;
    InviteViews::SetButtonState(FriendBtn.Get(), inviteUsable, inviteUsable ? color1 : color2);
}

void ZyFriendRebateView::RefreshFriends() {
    // Clears the rows of an earlier fill first; Reload comes through here and would otherwise add
    // the first page under the old one.
    InviteViews::ClearAfterFirst(ItemP.Get());
    for (const InvitedAdRebates& entry : _FriendRebate.invitedAdRebates) AddFriendItem(entry);
}

void ZyFriendRebateView::AddFriendItem(const InvitedAdRebates& info) {
    engine::GameObject* original = Item.Get();
    if (!original || !ItemP.Get()) return;
    engine::GameObject* row = engine::Instantiate(original, ItemP.Get());
    if (auto* item = row->GetComponent<FriendRebateItem>()) item->ShowContent(info);
    row->SetActive(true);
}

void ZyFriendRebateView::RefreshLeftTime() {
    // The extra second lets the tick land on 0. From a received timeLeft of 0 the page starts at 1
    // and the next tick reloads; without it that tick would give -1, and Update's test for exactly
    // 0 would miss it.
    timeLeft = _FriendRebate.timeLeft + 1;
    SetText(CountDown, TimeText(timeLeft, false));
    SetText(RewardTxt, DoubleExtensions::ToCurrencyString(_FriendRebate.adCoin, true));
}

void ZyFriendRebateView::Update() {
    _oneTime += engine::Time::deltaTime();
    if (_oneTime < 1.f || isLoading) return;
    timeLeft -= 1;
    SetText(CountDown, TimeText(timeLeft, false));
    _oneTime = 0;
    if (timeLeft != 0) return;
    // Set before the request, so the following frames neither tick below 0 nor send a second one.
    isLoading = true;
    // The list goes back to the first page: the model would otherwise ask the last page fetched.
    ZyFriendRebateModel& model = ZyFriendRebateModel::Instance();
    model.pageNum = 1;
    engine::Ref<ZyFriendRebateView> self(this);
    model.ReqStar(
        [self] {
            if (ZyFriendRebateView* view = self.Get()) view->Reload();
        },
        nullptr);
}

void ZyFriendRebateView::Reload() {
    // ReqStar has put the new page in commonData by now; the copy has to be refreshed before Init,
    // RefreshFriends and RefreshLeftTime, which read _FriendRebate.
    if (const auto* rebate = std::any_cast<FriendRebate>(&ZyFriendRebateModel::Instance().commonData))
        _FriendRebate = *rebate;
    Init();
    RefreshFriends();
    RefreshLeftTime();
    isLoading = false;
    // The list holds the first page again: the next drag asks the second.
    _friendsPage = 2;
    // Ten friends exceed 9 and allow another request; seven do not, and SetNextPage then just
    // logs.
    _hasNextPage = _FriendRebate.invitedAdRebates.size() > kFullPageAbove;
}

void ZyFriendRebateView::SetNextPage() {
    // The flag starts true without a look at the first page, so the first drag after opening asks
    // page 2 even if page 1 was short; an empty answer then ends paging.
    if (!_hasNextPage) {
        engine::Log::Info(kNoNextPageLog);
        return;
    }
    engine::Ref<ZyFriendRebateView> self(this);
    ZyFriendRebateModel::Instance().ReqPage(
        _friendsPage,
        [self](const FriendRebate& page) {
            ZyFriendRebateView* view = self.Get();
            if (!view) return;
            if (page.invitedAdRebates.empty()) {
                view->_hasNextPage = false;
                return;
            }
            view->_hasNextPage = page.invitedAdRebates.size() > kFullPageAbove;
            // Advances after rows have arrived, so a failed request leaves the same page to be
            // asked at the next drag.
            view->_friendsPage += 1;
            for (const InvitedAdRebates& entry : page.invitedAdRebates) view->AddFriendItem(entry);
        },
        nullptr);
}

void ZyFriendRebateView::AdBtnOnClick() {
    engine::Ref<ZyFriendRebateView> self(this);
    ZyFriendRebateModel::Instance().ReqClaim(
        FriendRebateTexts::kAdCoinType,
        [self](const FriendClaim& claim) {
            // The reward popup and the score update run even if the page has closed meanwhile;
            // just the label and button changes need the view.
            ZyFriendRebateView* view = self.Get();
            if (view) {
                SetShown(view->CountDown, true);
                SetShown(view->TodayTxt, false);
            }
            ZyRewardView::ShowView(claim.addCoin, 0, false, "");
            UserScoreStore::UpdateScore(claim.coin);
            if (view) InviteViews::SetButtonState(view->AdBtn.Get(), false, view->color2);
        },
        nullptr);
}

// Same path as the advert claim, but the countdown and the today label are left alone, as they
// depend on adCoinTake.
void ZyFriendRebateView::FriendBtnOnClick() {
    engine::Ref<ZyFriendRebateView> self(this);
    ZyFriendRebateModel::Instance().ReqClaim(
        FriendRebateTexts::kInviteCoinType,
        [self](const FriendClaim& claim) {
            ZyRewardView::ShowView(claim.addCoin, 0, false, "");
            UserScoreStore::UpdateScore(claim.coin);
            if (ZyFriendRebateView* view = self.Get())
                InviteViews::SetButtonState(view->FriendBtn.Get(), false, view->color2);
        },
        nullptr);
}

void ZyFriendRebateView::DiamondCurrencyUpdate(double coin, double) {
    SetText(DiamondTxt, DoubleExtensions::ToCurrencyString(coin, true));
}

void ZyFriendRebateView::InvitedBtnOnClick() {
    // The loading view stays up until the platform calls back. The callback captures nothing of
    // the page, so it still hides the loading view after the page is gone, and the click is
    // tracked whatever string it receives.
    ZySDKExtends::ShowLoading();
    PlatformUtil::GetInstance()->Invite([](const std::string&) {
        SDKExtendsReport::TrackInviteClick();
        ZySDKExtends::HideLoading();
    });
}

void ZyFriendRebateView::RankBtnOnClick() {
    SDKExtendsReport::Report(SDKExtendsReportEvent::friend_rebate_rank_click, std::nullopt);
    ZyFriendRebateRankModel::Instance().Show(nullptr);
}

void ZyFriendRebateView::RuleBtnOnClick() {
    SDKExtendsReport::Report(SDKExtendsReportEvent::friend_rebate_rule_click, std::nullopt);
    // ZyFriendRebateRuleModel requests nothing; its page reads needAdNum from the data this page's
    // model holds.
    ZyFriendRebateRuleModel::Instance().Show(nullptr);
}

void ZyFriendRebateView::RecordBtnOnClick() {
    SDKExtendsReport::Report(SDKExtendsReportEvent::friend_rebate_record_click, std::nullopt);
    ZyFriendRebateRecordModel::Instance().Show(nullptr);
}

void ZyFriendRebateView::CloseBtnOnClick() {
    scoreSub_.Reset();
    const ExtendsSceneType scene = sceneType;
    Destroy();
    ZySDKExtends::ReportPage(ZySDKExtends::kPageQuitEvent, scene);
}

// ---- The history page.

void ZyFriendRebateRecordView::Awake() {
    if (const auto* records = std::any_cast<FriendRebateRecords>(&ZyFriendRebateRecordModel::Instance().commonData))
        _FriendRebateRecord = *records;
    engine::Ref<ZyFriendRebateRecordView> self(this);
    if (engine::Button* b = close.Get())
        b->onClick.AddListener([self] {
            if (ZyFriendRebateRecordView* view = self.Get()) view->OnClose();
        });
    SDKExtendsReport::Report(SDKExtendsReportEvent::friend_rebate_record_show, std::nullopt);
    if (ZyScrollRectControl* control = ScrollRectControl.Get())
        control->OnBottom = [self] {
            if (ZyFriendRebateRecordView* view = self.Get()) view->SetNextPage();
        };
    RefreshView();
}

void ZyFriendRebateRecordView::OnClose() {
    if (isLockView) return;
    Destroy();
}

void ZyFriendRebateRecordView::RefreshView() {
    InviteViews::ClearAfterFirst(RecordItemContent.Get());
    for (const FriendRebateRecord& record : _FriendRebateRecord.coinRecordList) AddFriendItem(record);
}

void ZyFriendRebateRecordView::AddFriendItem(const FriendRebateRecord& record) {
    engine::GameObject* original = RecordItem.Get();
    if (!original || !RecordItemContent.Get()) return;
    engine::GameObject* row = engine::Instantiate(original, RecordItemContent.Get());
    // Looks up a label by child name; a missing child or Text gives null and that column stays as
    // the template has it.
    auto text = [row](std::string_view name) -> engine::Text* {
        engine::Transform* child = row->transform()->Find(std::string(name));
        return child ? child->GetComponent<engine::Text>() : nullptr;
    };
    if (engine::Text* t = text(kTimeText)) t->SetText(record.ctime);
    if (engine::Text* t = text(kAmountText))
        t->SetText(std::string(kAmountPrefix) + DoubleExtensions::ToCurrencyString(record.changeCoin, true));
    // The kind is a two-way choice: "ad_coin" reads as friend ads, any other operate value as an
    // invitation.
    if (engine::Text* t = text(kKindText))
        t->SetText(std::string(record.operate == FriendRebateTexts::kAdCoinType ? kAdKind : kInviteKind));
    row->SetActive(true);
}

void ZyFriendRebateRecordView::SetNextPage() {
    if (!_hasNextPage) {
        engine::Log::Info(kNoNextPageLog);
        return;
    }
    engine::Ref<ZyFriendRebateRecordView> self(this);
    // commonData supplied page 1, hence the start at 2; the number moves on once rows have
    // arrived.
    ZyFriendRebateRecordModel::Instance().ReqPage(
        _friendsPage,
        [self](const FriendRebateRecords& page) {
            ZyFriendRebateRecordView* view = self.Get();
            if (!view) return;
            // An empty page ends paging: later drags stop at the check above.
            if (page.coinRecordList.empty()) {
                view->_hasNextPage = false;
                return;
            }
            view->_hasNextPage = page.coinRecordList.size() > ZyFriendRebateView::kFullPageAbove;
            view->_friendsPage += 1;
            for (const FriendRebateRecord& record : page.coinRecordList) view->AddFriendItem(record);
        },
        nullptr);
}
