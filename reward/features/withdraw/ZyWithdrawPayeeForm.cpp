/*
 * Takes a payout account from the player, or shows one already bound, and sends the withdrawal to
 * it. ShowEmail picks the input or the confirm panel, OnOkClick moves typed text to the confirm
 * label, and OnSendClick reads that label, binding a new account first where needed. WithdrawWith
 * then sends the request and OnSent closes the form. sending_ covers this whole path, so each way
 * out has to clear it. The derived forms supply their own account pattern and scene, and one adds
 * a reset button.
 */
#include "reward/features/withdraw/ZyWithdrawPayeeForm.h"

#include <algorithm>
#include <map>
#include <utility>

#include "engine/Log.h"
#include "reward/core/views/ZyToastView.h"
#include "reward/extensions/core/SDKExtendsReport.h"
#include "reward/extensions/core/SDKExtendsReportEvent.h"
#include "reward/features/withdraw/WithdrawInput.h"

ENGINE_REGISTER_COMPONENT(ZyWithdrawPayeeForm)
ENGINE_REGISTER_COMPONENT(ZyWithdrawView_THB)
ENGINE_REGISTER_COMPONENT(ZyWithdrawView_RUB)
ENGINE_REGISTER_COMPONENT(ZyWithdrawView_NGN)

namespace {

// The content stays hidden until the form is filled; then it shows at full size.
void SetScale(const engine::Ref<engine::Transform>& transform, float scale) {
    engine::Transform* t = transform.Get();
    if (!t) return;
    t->SetLocalScale({scale, scale, scale});
    // Scale 0 only shrinks the content; it is not deactivated. A positive scale also activates it,
    // in case the scene left it inactive.
    if (scale > 0) t->gameObject()->SetActive(true);
}

const std::regex& Compiled(std::string_view pattern) {
    // One compiled pattern per form, made on first use.
    static std::map<std::string_view, std::regex> patterns;
    // The key is a view, not a copy, so the pattern's characters must live as long as this map.
    // References into a std::map survive later insertions, so the returned one stays valid.
    auto found = patterns.find(pattern);
    if (found == patterns.end()) found = patterns.emplace(pattern, std::regex(std::string(pattern))).first;
    return found->second;
}

}  // namespace

const std::regex& ZyWithdrawPayeeForm::AccountPattern() const {
    // An empty negative lookahead matches no text, so a form that does not override this accepts
    // no typed account.
    static const std::regex nothing("(?!)");
    return nothing;
}

std::optional<ZyAccountInfo> ZyWithdrawPayeeForm::PickBound(const std::vector<ZyAccountInfo>& accounts,
                                                             std::span<const std::string_view> channels) {
    // Searches from the back, so the last match wins: with accounts on channels X, Y, X and only X
    // allowed, the third is returned.
    for (auto it = accounts.rbegin(); it != accounts.rend(); ++it) {
        if (std::find(channels.begin(), channels.end(), it->withdrawType) != channels.end()) return *it;
    }
    return std::nullopt;
}

std::string ZyWithdrawPayeeForm::PayeeOf(const std::optional<ZyAccountInfo>& account) {
    // No account and an account without a payee both give an empty text, so callers need only one
    // test.
    return account ? account->exts.payeeAccount : std::string();
}

void ZyWithdrawPayeeForm::Awake() {
    // Scale 0 hides the content until ShowEmail has chosen a panel and sets it back to 1.
    SetScale(emailContent, 0);
    if (engine::InputField* input = emailInput.Get()) input->characterLimit = withdrawinput::kMaxInputLength;
    // Virtual, so a derived form can bind further buttons in the same step.
    BindButtons();
}

void ZyWithdrawPayeeForm::BindButtons() {
    withdrawinput::Bind(btn_ok, this, &ZyWithdrawPayeeForm::OnOkClick);
    withdrawinput::Bind(btn_cancel, this, &ZyWithdrawPayeeForm::OnCancelClick);
    withdrawinput::Bind(btn_send, this, &ZyWithdrawPayeeForm::OnSendClick);
    withdrawinput::Bind(btn_back, this, &ZyWithdrawPayeeForm::OnBackClick);
}

void ZyWithdrawPayeeForm::ShowInput() {
    withdrawinput::SetShown(sendBg, false);
    withdrawinput::SetShown(inputBg, true);
}

void ZyWithdrawPayeeForm::ShowConfirm() {
    withdrawinput::SetShown(inputBg, false);
    withdrawinput::SetShown(sendBg, true);
}

void ZyWithdrawPayeeForm::ShowEmail(const std::optional<ZyAccountInfo>& account) {
    const std::string payee = PayeeOf(account);
    if (payee.empty()) {
        ShowInput();
        SDKExtendsReport::Report(SDKExtendsReportEvent::withdraw_show, ZyWithdrawUtils::ReportValues(_withdrawInfo));
    } else {
        // Kept only when there is a payee to show; OnSendClick and OnBackClick later use it to
        // tell a bound account from a typed one.
        _accountInfo = account;
        if (engine::Text* text = emailText.Get()) text->SetText(payee);
        ShowConfirm();
    }
    SetScale(emailContent, 1);
}

void ZyWithdrawPayeeForm::ShowInvalid() { ZyToastView::Show(kInvalidAccountText, false, kToastSeconds); }

void ZyWithdrawPayeeForm::OnOkClick() {
    // Trimmed before the check, so blanks around a pasted account neither fail it nor reach the
    // confirm label.
    const std::string typed = withdrawinput::Trim(emailInput.Get() ? emailInput->text() : std::string());
    if (!withdrawinput::Matches(AccountPattern(), typed)) {
        ShowInvalid();
        return;
    }
    if (engine::Text* text = emailText.Get()) text->SetText(typed);
    ShowConfirm();
}

void ZyWithdrawPayeeForm::OnBackClick() {
    // Without a bound account the confirm panel holds typed text, so back returns to the input.
    // With one, the form closes.
    if (PayeeOf(_accountInfo).empty()) {
        ShowInput();
        return;
    }
    CloseView();
}

void ZyWithdrawPayeeForm::OnCancelClick() {
    SDKExtendsReport::Report(SDKExtendsReportEvent::withdraw_quit, ZyWithdrawUtils::ReportValues(_withdrawInfo));
    CloseView();
}

void ZyWithdrawPayeeForm::CloseView() {
    if (!isLockView) Destroy();
}

void ZyWithdrawPayeeForm::ResetAccount() {
    // _accountInfo stays as it is, so confirming the same text again still counts as the bound
    // account in OnSendClick.
    if (engine::InputField* input = emailInput.Get()) input->SetText(PayeeOf(_accountInfo));
    ShowInput();
}

void ZyWithdrawPayeeForm::OnSendClick() {
    // A second tap while a bind or withdrawal runs would otherwise send another request.
    if (sending_) {
        engine::Log::Info(std::string(kBusyLog));
        return;
    }
    const std::string shown = emailText.Get() ? emailText->text() : std::string();
    // With A bound and A shown, the withdrawal goes out at once; with B shown, B has to be bound
    // first, unless the form accepts any bound account.
    if (_accountInfo && (UsesAnyBoundAccount() || _accountInfo->exts.payeeAccount == shown)) {
        sending_ = true;
        ZySDKCommon::ShowLoading();
        WithdrawWith(_accountInfo->withdrawType);
        return;
    }
    // Only a typed account that passed the pattern reaches the server.
    if (Channels().empty() || !withdrawinput::Matches(AccountPattern(), shown)) {
        ShowInvalid();
        return;
    }
    sending_ = true;
    ZySDKCommon::ShowLoading();
    ZyAccountInfo account{std::string(Channels().front()), {std::string(), shown}};
    engine::Ref<ZyWithdrawPayeeForm> self(this);
    ZyWithdrawUtils::BindAccount(
        account,
        [self, account](std::string channel) {
            ZyWithdrawPayeeForm* form = self.Get();
            // If the form was closed during the bind, no withdrawal is sent, and the loading sign
            // put up above must be hidden here.
            if (!form) {
                ZySDKCommon::HideLoading();
                return;
            }
            form->ShowConfirm();
            // The account counts as bound only from here on; in the other two callbacks
            // _accountInfo keeps its earlier value.
            form->_accountInfo = account;
            form->WithdrawWith(channel);
        },
        [self] {
            if (ZyWithdrawPayeeForm* form = self.Get()) {
                // Cleared so the player can send again. OnBackClick then returns to the input, or
                // closes the form if an earlier account is bound.
                form->sending_ = false;
                form->OnBackClick();
            }
        },
        [self] {
            if (ZyWithdrawPayeeForm* form = self.Get()) form->sending_ = false;
        });
}

void ZyWithdrawPayeeForm::WithdrawWith(const std::string& channel) {
    _withdrawInfo.withdrawType = channel;
    engine::Ref<ZyWithdrawPayeeForm> self(this);
    // The success callback is copied into the lambda, so an accepted withdrawal is reported even
    // if the form is gone. It runs before OnSent, which may destroy the form.
    const bool started = ZyWithdrawUtils::Withdraw(_withdrawInfo, [self, success = _withdrawSuccess](bool accepted) {
        if (accepted && success) success();
        if (ZyWithdrawPayeeForm* form = self.Get()) form->OnSent(accepted);
    });
    // A withdrawal that did not start leaves the form open, so the flag is cleared for another
    // try.
    if (!started) sending_ = false;
}

void ZyWithdrawPayeeForm::OnSent(bool) {
    sending_ = false;
    // Closes on refusal as well as on acceptance, unless the view is locked.
    CloseView();
}

void ZyWithdrawView_THB::ShowView(ZyWithdrawInfo info, Success withdrawSuccess) {
    Open<ZyWithdrawView_THB>(SceneCommonType::Withdraw_THB, std::move(info), std::move(withdrawSuccess));
}
const std::regex& ZyWithdrawView_THB::AccountPattern() const { return Compiled(kAccountPattern); }

void ZyWithdrawView_RUB::ShowView(ZyWithdrawInfo info, Success withdrawSuccess) {
    Open<ZyWithdrawView_RUB>(SceneCommonType::Withdraw_RUB, std::move(info), std::move(withdrawSuccess));
}
const std::regex& ZyWithdrawView_RUB::AccountPattern() const { return Compiled(kAccountPattern); }

void ZyWithdrawView_RUB::BindButtons() {
    ZyWithdrawPayeeForm::BindButtons();
    // The cast gives Bind the same class for the object and for the method pointer, which belongs
    // to the base.
    withdrawinput::Bind(btn_reset, static_cast<ZyWithdrawPayeeForm*>(this), &ZyWithdrawPayeeForm::ResetAccount);
}

void ZyWithdrawView_RUB::ShowEmail(const std::optional<ZyAccountInfo>& account) {
    ZyWithdrawPayeeForm::ShowEmail(account);
    // Resetting makes sense only with a bound payee; without one the base form already shows the
    // input.
    if (engine::Button* reset = btn_reset.Get()) reset->gameObject()->SetActive(!PayeeOf(account).empty());
}

void ZyWithdrawView_NGN::ShowView(ZyWithdrawInfo info, Success withdrawSuccess) {
    Open<ZyWithdrawView_NGN>(SceneCommonType::Withdraw_NGN, std::move(info), std::move(withdrawSuccess));
}
// Compiled on the first check and reused by later forms of this kind.
const std::regex& ZyWithdrawView_NGN::AccountPattern() const { return Compiled(kAccountPattern); }
