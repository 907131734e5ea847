#include "reward/extensions/invite/ZyOldInvitedView.h"

#include <any>

#include "engine/Instantiate.h"
#include "reward/core/DoubleExtensions.h"
#include "reward/core/FrameConst.h"
#include "reward/core/PlatformUtil.h"
#include "reward/core/SDKLanguageManager.h"
#include "reward/extensions/bonuspool/ZyBonusPoolRecordModel.h"
#include "reward/extensions/core/ExtendsFormat.h"
#include "reward/extensions/core/SDKExtendsReport.h"
#include "reward/extensions/core/SDKExtendsReportEvent.h"
#include "reward/extensions/invite/FriendRebateItem.h"
#include "reward/extensions/invite/InviteTexts.h"
#include "reward/extensions/invite/InviteViews.h"
#include "reward/extensions/invite/ZyOldInvitedModel.h"
#include "reward/features/guides/ZyGuideView_OldInvited.h"
#include "reward/features/withdraw/ZyCreditCardView.h"
#include "reward/features/withdraw/ZyWithdrawView.h"

ENGINE_REGISTER_COMPONENT(ZyOldInvitedView)
ENGINE_REGISTER_COMPONENT(ZyOldInvitedRuleView)
ENGINE_REGISTER_COMPONENT(ZyOldInvitedEntrance)

namespace {

using namespace InviteTexts;

void SetText(const engine::Ref<engine::Text>& text, std::string value) {
    if (engine::Text* t = text.Get()) t->SetText(std::move(value));
}

std::string Localised(std::string_view key) { return SDKLanguageManager::Ins().GetTextByKey(key); }

std::string Money(double amount) {
    const auto& login = FrameConst::loginInfo();
    return (login ? login->accountDto.symbol : std::string()) + DoubleExtensions::ToCurrencyString(amount, true);
}

template <class View>
void Bind(View* view, const engine::Ref<engine::Button>& button, void (View::*click)()) {
    engine::Button* b = button.Get();
    if (!b) return;
    engine::Ref<View> self(view);
    b->onClick.AddListener([self, click] {
        if (View* v = self.Get()) (v->*click)();
    });
}

void Report(std::string_view name) { SDKExtendsReport::Report(name, std::nullopt); }

}  // namespace

// ---- The page.

void ZyOldInvitedView::Awake() {
    color1 = std::string(kActiveOutline);
    color2 = std::string(kInactiveOutline);
    Report(SDKExtendsReportEvent::OldInvited_page_show);
    ZyOldInvitedModel& model = ZyOldInvitedModel::Instance();
    ZyOldInvitedModel::SetHasShown(1);
    model.isShowPage = true;
    InviteViews::MoveBelowCutOut(transform());
    if (const auto* config = std::any_cast<OldInvitedConfig>(&model.commonData)) InvitedRebate = *config;
    Bind(this, RuleBtn, &ZyOldInvitedView::RuleBtnOnClick);
    Bind(this, CloseBtn, &ZyOldInvitedView::CloseBtnOnClick);
    Bind(this, FriendBtn, &ZyOldInvitedView::FriendBtnOnClick);
    Bind(this, InvitedBtn, &ZyOldInvitedView::InvitedBtnOnClick);
    Bind(this, RecordBtn, &ZyOldInvitedView::RecordBtnOnClick);
    SetText(MyIDTxt, InviteViews::UserIdText());
    Init();
    RefreshFriends();
}

// The view manager gives the page its drawing order after creating it: the guide opens above it.
void ZyOldInvitedView::Start() { ZyGuideView_OldInvited::ShowView(this); }

void ZyOldInvitedView::Init() {
    const OldInvitedConfig& c = InvitedRebate;
    SetText(InvitationCountTxt,
            ExtendsFormat::Format(Localised(kRewardCountKey),
                                  {std::string(kNumberOpening) + std::to_string(c.rewardInviteNum) + std::string(kNumberClosing)}));
    SetText(Get, Localised(kGetKey) + std::string(kSeparator));
    SetText(FriendRewardTxt, Money(c.amount));
    SetText(InvitationSingleRewardTxt, Money(c.singleInviteAmount));
    // A text with no arguments: its places stay as they are.
    SetText(InvitationTipsTxt, ExtendsFormat::Format(Localised(kTipsKey), {}));
    SetText(FriendCountTxt, ExtendsFormat::Format(Localised(kFriendCountKey), {std::to_string(c.invitedUserNum)}));
    if (c.amount < c.minAmount) {
        InviteViews::SetButtonState(FriendBtn.Get(), false, color2);
        return;
    }
    InviteViews::SetButtonState(FriendBtn.Get(), true, color1);
    Report(SDKExtendsReportEvent::OldInvited_Claim_show);
}

void ZyOldInvitedView::RefreshFriends() {
    InviteViews::ClearAfterFirst(ItemP.Get());
    engine::GameObject* original = Item.Get();
    if (!original || !ItemP.Get()) return;
    for (const OldInvitedAdRebates& entry : InvitedRebate.invitedAdRebates) {
        engine::GameObject* row = engine::Instantiate(original, ItemP.Get());
        if (auto* item = row->GetComponent<FriendRebateItem>()) item->ShowContent(entry);
        row->SetActive(true);
    }
}

void ZyOldInvitedView::FriendBtnOnClick() {
    ZyWithdrawInfo info;
    info.amount = InvitedRebate.amount;
    info.type = ZyWithdrawType::old_invited;
    info.id = 1;
    engine::Ref<ZyOldInvitedView> self(this);
    ZyWithdrawView::ShowView(info, [self] {
        ZyOldInvitedView* view = self.Get();
        if (!view) return;
        view->InvitedRebate.amount = 0;
        view->InvitedRebate.rewardInviteNum = 0;
        view->Init();
    });
    Report(SDKExtendsReportEvent::OldInvited_Claim_click);
}

void ZyOldInvitedView::RecordBtnOnClick() {
    Report(SDKExtendsReportEvent::OldInvited_record_click);
    if (ZyWithdrawView::AccountCurrency() == ZyWithdrawView::kCreditCardCurrency) {
        ZyCreditCardView::ShowView();
        return;
    }
    ZyBonusPoolRecordModel::Instance().Show(ZyWithdrawType::old_invited);
}

void ZyOldInvitedView::InvitedBtnOnClick() {
    ZySDKExtends::ShowLoading();
    PlatformUtil::GetInstance()->Invite([](const std::string&) {
        Report(SDKExtendsReportEvent::OldInvited_invite_click);
        ZySDKExtends::HideLoading();
    });
}

void ZyOldInvitedView::RuleBtnOnClick() {
    Report(SDKExtendsReportEvent::OldInvited_rule_click);
    ZyOldInvitedRuleModel::Instance().Show(nullptr);
}

void ZyOldInvitedView::CloseBtnOnClick() {
    const ExtendsSceneType scene = sceneType;
    Destroy();
    ZySDKExtends::ReportPage(ZySDKExtends::kPageQuitEvent, scene);
}

// ---- The rules.

void ZyOldInvitedRuleView::Awake() {
    SetText(des0, Localised(kRule0Key));
    SetText(des1, Localised(kRule1Key));
    Bind(this, close, &ZyOldInvitedRuleView::OnClose);
}

void ZyOldInvitedRuleView::OnClose() {
    if (isLockView) return;
    Destroy();
}

// ---- The entrance.

void ZyOldInvitedEntrance::Start() {
    engine::Ref<ZyOldInvitedEntrance> self(this);
    if (auto* button = GetComponent<engine::Button>())
        button->onClick.AddListener([self] {
            if (ZyOldInvitedEntrance* entrance = self.Get()) entrance->OpenView();
        });
    FlushUI();
}

void ZyOldInvitedEntrance::FlushUI() {
    const bool on = ZySDKExtends::SceneEntrance(ExtendsSceneType::OldInvited);
    gameObject()->SetActive(on);
    if (!on) return;
    Report(SDKExtendsReportEvent::OldInvited_entrance_show);
    engine::Ref<ZyOldInvitedEntrance> self(this);
    ZyOldInvitedModel::Instance().ReqConfig(
        [self](const OldInvitedConfig& config) {
            if (ZyOldInvitedEntrance* entrance = self.Get()) entrance->OnConfig(config);
        },
        nullptr);
}

void ZyOldInvitedEntrance::OnConfig(const OldInvitedConfig& config) {
    ZyOldInvitedModel& model = ZyOldInvitedModel::Instance();
    if (!model.isShowPage && ZyOldInvitedModel::HasShown() == 1) {
        model.isShowPage = true;
        model.Show(config, nullptr);
        return;
    }
    if (config.amount >= config.minAmount) {
        if (engine::Animation* glow = light.Get()) glow->SetEnabled(true);
        if (engine::GameObject* badge = tips.Get()) badge->SetActive(true);
    }
}

void ZyOldInvitedEntrance::OpenView() {
    Report(SDKExtendsReportEvent::OldInvited_entrance_click);
    ZyOldInvitedModel::Instance().Show(nullptr);
    if (engine::Animation* glow = light.Get()) glow->SetEnabled(false);
    if (engine::GameObject* badge = tips.Get()) badge->SetActive(false);
}
