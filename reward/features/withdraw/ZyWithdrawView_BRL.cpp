#include "reward/features/withdraw/ZyWithdrawView_BRL.h"

#include <utility>

#include "engine/Application.h"
#include "reward/core/PlatformUtil.h"
#include "reward/core/views/ZyToastView.h"
#include "reward/extensions/core/SDKExtendsReport.h"
#include "reward/extensions/core/SDKExtendsReportEvent.h"
#include "reward/features/withdraw/WithdrawInput.h"
#include "reward/features/withdraw/ZyWithdrawView.h"

ENGINE_REGISTER_COMPONENT(ZyWithdrawView_BRL)

void ZyWithdrawView_BRL::ShowView(ZyWithdrawInfo info, Success withdrawSuccess) {
    Open<ZyWithdrawView_BRL>(SceneCommonType::Withdraw_BRL, std::move(info), std::move(withdrawSuccess));
}

const std::regex& ZyWithdrawView_BRL::AccountPattern() const { return ZyWithdrawView::EmailPattern(); }

void ZyWithdrawView_BRL::ShowInvalid() { ZyToastView::ShowEmailFail(); }

bool ZyWithdrawView_BRL::WalletInstalled() {
    PlatformUtil* platform = PlatformUtil::GetInstance();
    return platform && platform->IsInstalled(kWalletPackage);
}

void ZyWithdrawView_BRL::HideAllPanels() {
    for (const auto* panel : {&inputBg, &sendBg, &registerBg, &closeBg, &enterBg, &emailBg}) {
        withdrawinput::SetShown(*panel, false);
    }
}

void ZyWithdrawView_BRL::ShowEmail(const std::optional<ZyAccountInfo>& account) {
    HideAllPanels();
    const std::string payee = PayeeOf(account);
    if (payee.empty()) {
        SDKExtendsReport::Report(SDKExtendsReportEvent::withdraw_show, ZyWithdrawUtils::ReportValues(_withdrawInfo));
        withdrawinput::SetShown(WalletInstalled() ? inputBg : enterBg, true);
    } else {
        _accountInfo = account;
        if (engine::Text* text = emailText.Get()) text->SetText(payee);
        withdrawinput::SetShown(sendBg, true);
    }
    if (engine::Transform* content = emailContent.Get()) {
        content->SetLocalScale({1, 1, 1});
        content->gameObject()->SetActive(true);
    }
}

void ZyWithdrawView_BRL::OnBackClick() {
    if (PayeeOf(_accountInfo).empty()) {
        ShowInput();
        return;
    }
    withdrawinput::SetShown(inputBg, false);
    withdrawinput::SetShown(sendBg, false);
    CloseView();
}

void ZyWithdrawView_BRL::BindButtons() {
    withdrawinput::Bind(btn_ok, static_cast<ZyWithdrawPayeeForm*>(this), &ZyWithdrawPayeeForm::OnOkClick);
    withdrawinput::Bind(btn_send, static_cast<ZyWithdrawPayeeForm*>(this), &ZyWithdrawPayeeForm::OnSendClick);
    withdrawinput::Bind(btn_back, static_cast<ZyWithdrawPayeeForm*>(this), &ZyWithdrawPayeeForm::OnBackClick);
    withdrawinput::Bind(btn_cancel, this, &ZyWithdrawView_BRL::AskQuit);
    withdrawinput::Bind(btn_close_cancel, this, &ZyWithdrawView_BRL::BackToInput);
    withdrawinput::Bind(btn_close_ok, static_cast<ZyWithdrawPayeeForm*>(this), &ZyWithdrawPayeeForm::OnCancelClick);
    withdrawinput::Bind(btn_email_cancel, static_cast<ZyWithdrawPayeeForm*>(this),
                        &ZyWithdrawPayeeForm::OnCancelClick);
    withdrawinput::Bind(btn_enter_cancle, this, &ZyWithdrawView_BRL::EnterToEmail);
    withdrawinput::Bind(btn_email_ok, this, &ZyWithdrawView_BRL::EmailToInput);
    withdrawinput::Bind(btn_enter_click, this, &ZyWithdrawView_BRL::OnRegisterClick);
    withdrawinput::Bind(btn_go_register, this, &ZyWithdrawView_BRL::OnGoRegisterClick);
    withdrawinput::Bind(btn_register, this, &ZyWithdrawView_BRL::OnRegisterClick);
    withdrawinput::Bind(btn_register_cancel, this, &ZyWithdrawView_BRL::OnRegisterCancelClick);
}

void ZyWithdrawView_BRL::AskQuit() {
    withdrawinput::SetShown(inputBg, false);
    withdrawinput::SetShown(closeBg, true);
}

void ZyWithdrawView_BRL::BackToInput() {
    withdrawinput::SetShown(closeBg, false);
    withdrawinput::SetShown(inputBg, true);
}

void ZyWithdrawView_BRL::EnterToEmail() {
    withdrawinput::SetShown(enterBg, false);
    withdrawinput::SetShown(emailBg, true);
}

void ZyWithdrawView_BRL::EmailToInput() {
    withdrawinput::SetShown(emailBg, false);
    withdrawinput::SetShown(inputBg, true);
}

void ZyWithdrawView_BRL::OnGoRegisterClick() { OnRegisterClick(); }

void ZyWithdrawView_BRL::OnRegisterClick() {
    SDKExtendsReport::Report(kRegisterEvent, std::nullopt);
    engine::Application::OpenURL(kRegisterUrl);
}

void ZyWithdrawView_BRL::OnRegisterCancelClick() { withdrawinput::SetShown(registerBg, false); }

void ZyWithdrawView_BRL::OnApplicationFocus(bool hasFocus) {
    if (hasFocus && withdrawinput::IsShown(enterBg) && WalletInstalled()) EnterToEmail();
}
