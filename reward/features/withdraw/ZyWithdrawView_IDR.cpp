#include "reward/features/withdraw/ZyWithdrawView_IDR.h"

#include <algorithm>
#include <utility>

#include "engine/Log.h"
#include "reward/core/views/SDKUIManager.h"
#include "reward/core/views/ZyToastView.h"
#include "reward/extensions/core/SDKExtendsReport.h"
#include "reward/extensions/core/SDKExtendsReportEvent.h"
#include "reward/features/withdraw/WithdrawInput.h"
#include "reward/features/withdraw/ZyWithdrawUtils.h"

ENGINE_REGISTER_COMPONENT(ZyWithdrawView_IDR)

namespace {

const std::regex& Account1() {
    static const std::regex pattern{std::string(ZyWithdrawView_IDR::kAccount1Pattern)};
    return pattern;
}
const std::regex& Account2() {
    static const std::regex pattern{std::string(ZyWithdrawView_IDR::kAccount2Pattern)};
    return pattern;
}
const std::regex& AccountName() {
    static const std::regex pattern{std::string(ZyWithdrawView_IDR::kAccountNamePattern)};
    return pattern;
}

bool SameAccount(const ZyAccountInfo& a, const ZyAccountInfo& b) {
    return a.withdrawType == b.withdrawType && a.exts.payeeAccount == b.exts.payeeAccount &&
           a.exts.payeeName == b.exts.payeeName;
}

}  // namespace

void ZyWithdrawView_IDR::ShowView(ZyWithdrawInfo info, Success withdrawSuccess) {
    ZyWithdrawUtils::GetAccountInfo([info, withdrawSuccess](const std::vector<ZyAccountInfo>& accounts) {
        engine::GameObject* object = SDKUIManager::Instance().ShowView(SceneCommonType::Withdraw_IDR, nullptr, 0);
        ZyWithdrawView_IDR* view = object ? object->GetComponent<ZyWithdrawView_IDR>() : nullptr;
        if (!view) return;
        view->_withdrawInfo = info;
        view->_withdrawSuccess = withdrawSuccess;
        view->ShowAccount(accounts);
    });
}

std::string ZyWithdrawView_IDR::SentAccount(std::string_view channel, const std::string& account) {
    if (channel != kSariChannel || withdrawinput::Matches(Account1(), account)) return account;
    if (account.rfind(kSariPrefix, 0) == 0) return account;
    return std::string(kSariPrefix) + account;
}

bool ZyWithdrawView_IDR::ChannelAccepts(std::string_view channel, std::string_view account) {
    if (channel != kSariChannel && channel != kTupaChannel) return false;
    return withdrawinput::Matches(Account1(), account) || withdrawinput::Matches(Account2(), account);
}

bool ZyWithdrawView_IDR::NameAccepted(std::string_view name) { return withdrawinput::Matches(AccountName(), name); }

void ZyWithdrawView_IDR::Awake() {
    if (engine::Transform* content = accountContent.Get()) content->SetLocalScale({0, 0, 0});
    for (const auto& input : {accountInput, nameInput}) {
        if (engine::InputField* field = input.Get()) field->characterLimit = withdrawinput::kMaxInputLength;
    }
    withdrawinput::Bind(account_btn_ok, this, &ZyWithdrawView_IDR::OnAccountOkClick);
    withdrawinput::Bind(account_btn_cancel, this, &ZyWithdrawView_IDR::OnCancelClick);
    withdrawinput::Bind(account_btn_send, this, &ZyWithdrawView_IDR::OnAccountSendClick);
    withdrawinput::Bind(account_btn_back, this, &ZyWithdrawView_IDR::OnAccountBackClick);
    withdrawinput::Bind(btn_tupa, this, &ZyWithdrawView_IDR::OnTupaClick);
    withdrawinput::Bind(btn_sari, this, &ZyWithdrawView_IDR::OnSariClick);
}

void ZyWithdrawView_IDR::ShowInput() {
    withdrawinput::SetShown(accountSendBg, false);
    withdrawinput::SetShown(accountInputBg, true);
}

void ZyWithdrawView_IDR::ShowConfirm() {
    withdrawinput::SetShown(accountInputBg, false);
    withdrawinput::SetShown(accountSendBg, true);
}

void ZyWithdrawView_IDR::RefillInputs() {
    if (engine::Text* t = accountText.Get()) t->SetText(_accountInfo.exts.payeeAccount);
    if (engine::Text* t = nameText.Get()) t->SetText(_accountInfo.exts.payeeName);
    if (engine::InputField* f = accountInput.Get()) f->SetText(_accountInfo.exts.payeeAccount);
    if (engine::InputField* f = nameInput.Get()) f->SetText(_accountInfo.exts.payeeName);
}

void ZyWithdrawView_IDR::ShowAccount(const std::vector<ZyAccountInfo>& accountInfos) {
    _accountInfos = accountInfos;
    const auto bound = std::find_if(_accountInfos.begin(), _accountInfos.end(), [](const ZyAccountInfo& a) {
        return a.withdrawType == kSariChannel || a.withdrawType == kTupaChannel;
    });
    if (bound != _accountInfos.end()) {
        _accountInfo = *bound;
        if (engine::Text* t = accountText.Get()) t->SetText(_accountInfo.exts.payeeAccount);
        if (engine::Text* t = nameText.Get()) t->SetText(_accountInfo.exts.payeeName);
        ShowConfirm();
    } else {
        _accountInfo = ZyAccountInfo{std::string(kSariChannel), {}};
        ShowInput();
        SDKExtendsReport::Report(SDKExtendsReportEvent::withdraw_show, ZyWithdrawUtils::ReportValues(_withdrawInfo));
    }
    OnWithdrawTypeChange(_accountInfo.withdrawType);
    if (engine::Transform* content = accountContent.Get()) {
        content->SetLocalScale({1, 1, 1});
        content->gameObject()->SetActive(true);
    }
}

bool ZyWithdrawView_IDR::IsBound() const {
    return std::any_of(_accountInfos.begin(), _accountInfos.end(),
                       [this](const ZyAccountInfo& a) { return SameAccount(a, _accountInfo); });
}

void ZyWithdrawView_IDR::OnWithdrawTypeChange(const std::string& withdrawType) {
    const bool switched = withdrawType != _accountInfo.withdrawType;
    _accountInfo.withdrawType = withdrawType;
    engine::Image* selected = nullptr;
    if (withdrawType == kTupaChannel) {
        if (engine::Image* i = img_tupa.Get()) i->sprite = spr_select;
        if (engine::Image* i = img_sari.Get()) i->sprite = spr_unselect;
        selected = img_tupa.Get();
    } else if (withdrawType == kSariChannel) {
        if (engine::Image* i = img_sari.Get()) i->sprite = spr_select;
        if (engine::Image* i = img_tupa.Get()) i->sprite = spr_unselect;
        selected = img_sari.Get();
    }
    if (selected && img_select.Get()) {
        engine::Transform* parent = selected->transform()->parent();
        engine::Image* logo = parent ? parent->GetComponent<engine::Image>() : nullptr;
        if (logo) img_select->sprite = logo->sprite;
    }
    // A bound account on another channel is a new account: entered again and bound first.
    if (switched && withdrawinput::IsShown(accountSendBg) && !IsBound()) {
        RefillInputs();
        ShowInput();
    }
}

void ZyWithdrawView_IDR::OnTupaClick() { OnWithdrawTypeChange(std::string(kTupaChannel)); }
void ZyWithdrawView_IDR::OnSariClick() { OnWithdrawTypeChange(std::string(kSariChannel)); }

void ZyWithdrawView_IDR::OnAccountOkClick() {
    const std::string account = withdrawinput::Trim(accountInput.Get() ? accountInput->text() : std::string());
    const std::string name = withdrawinput::Trim(nameInput.Get() ? nameInput->text() : std::string());
    if (!ChannelAccepts(_accountInfo.withdrawType, account)) {
        ZyToastView::Show(kInvalidAccountText, false, kToastSeconds);
        return;
    }
    if (!NameAccepted(name)) {
        ZyToastView::Show(kInvalidNameText, false, kToastSeconds);
        return;
    }
    if (engine::Text* t = accountText.Get()) t->SetText(account);
    if (engine::Text* t = nameText.Get()) t->SetText(name);
    _accountInfo.exts.payeeAccount = account;
    _accountInfo.exts.payeeName = name;
    ShowConfirm();
}

void ZyWithdrawView_IDR::OnAccountBackClick() {
    if (!IsBound()) {
        RefillInputs();
        OnWithdrawTypeChange(_accountInfo.withdrawType);
        ShowInput();
        return;
    }
    CloseView();
}

void ZyWithdrawView_IDR::OnCancelClick() {
    SDKExtendsReport::Report(SDKExtendsReportEvent::withdraw_quit, ZyWithdrawUtils::ReportValues(_withdrawInfo));
    CloseView();
}

void ZyWithdrawView_IDR::CloseView() {
    if (!isLockView) Destroy();
}

void ZyWithdrawView_IDR::OnAccountSendClick() {
    if (sending_) {
        engine::Log::Info(std::string(kBusyLog));
        return;
    }
    if (IsBound()) {
        sending_ = true;
        ZySDKCommon::ShowLoading();
        WithdrawWith(_accountInfo.withdrawType);
        return;
    }
    // A new account reaches the server only once it passed its channel's checks.
    if (!ChannelAccepts(_accountInfo.withdrawType, _accountInfo.exts.payeeAccount) ||
        !NameAccepted(_accountInfo.exts.payeeName)) {
        RefillInputs();
        ShowInput();
        ZyToastView::Show(kInvalidAccountText, false, kToastSeconds);
        return;
    }
    sending_ = true;
    ZySDKCommon::ShowLoading();
    ZyAccountInfo sent = _accountInfo;
    sent.exts.payeeAccount = SentAccount(sent.withdrawType, sent.exts.payeeAccount);
    engine::Ref<ZyWithdrawView_IDR> self(this);
    ZyWithdrawUtils::BindAccount(
        sent,
        [self](std::string channel) {
            ZyWithdrawView_IDR* view = self.Get();
            if (!view) {
                ZySDKCommon::HideLoading();
                return;
            }
            view->WithdrawWith(channel);
        },
        [self] {
            if (ZyWithdrawView_IDR* view = self.Get()) {
                view->sending_ = false;
                view->OnAccountBackClick();
            }
        },
        [self] {
            if (ZyWithdrawView_IDR* view = self.Get()) view->sending_ = false;
        });
}

void ZyWithdrawView_IDR::WithdrawWith(const std::string& channel) {
    _withdrawInfo.withdrawType = channel;
    engine::Ref<ZyWithdrawView_IDR> self(this);
    const bool started = ZyWithdrawUtils::Withdraw(_withdrawInfo, [self, success = _withdrawSuccess](bool accepted) {
        if (accepted && success) success();
        if (ZyWithdrawView_IDR* view = self.Get()) {
            view->sending_ = false;
            view->CloseView();
        }
    });
    if (!started) sending_ = false;
}
