#pragma once
// The payee forms of the currencies that withdraw to a bound account (THB, RUB, NGN; BRL builds on
// it). A form fetches the accounts bound on the server, shows the bound account of its channels or
// asks for one, binds a new account and then withdraws. Typed accounts are trimmed, capped and
// must match the form's pattern whole.
#include <functional>
#include <optional>
#include <regex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "reward/core/views/SDKUIManager.h"
#include "reward/core/views/ZyView.h"
#include "reward/features/records/ZyAccountInfo.h"
#include "reward/features/withdraw/ZyWithdrawInfo.h"
#include "reward/features/withdraw/ZyWithdrawUtils.h"

class ZyWithdrawPayeeForm : public ZyCommonView {
    ENGINE_COMPONENT(ZyWithdrawPayeeForm, ZyCommonView)
public:
    using Success = std::function<void()>;

    // Not localised: the server's account formats are the same in every language.
    static constexpr std::string_view kInvalidAccountText = "Invalid account, please check and try again";
    static constexpr float kToastSeconds = 2.f;
    static constexpr std::string_view kBusyLog = "Withdrawal form: send ignored, a request is in flight";

    engine::Ref<engine::Transform> emailContent;
    engine::Ref<engine::GameObject> inputBg;
    engine::Ref<engine::GameObject> sendBg;
    engine::Ref<engine::Button> btn_ok;
    engine::Ref<engine::Button> btn_cancel;
    engine::Ref<engine::Button> btn_send;
    engine::Ref<engine::Button> btn_back;
    // They hold the payee account in every form.
    engine::Ref<engine::Text> emailText;
    engine::Ref<engine::InputField> emailInput;
    ENGINE_FIELDS(emailContent, inputBg, sendBg, btn_ok, btn_cancel, btn_send, btn_back, emailText, emailInput)

    ZyWithdrawInfo _withdrawInfo;
    Success _withdrawSuccess;
    std::optional<ZyAccountInfo> _accountInfo;

    // Channels of the form; new accounts are bound under the first.
    virtual std::span<const std::string_view> Channels() const { return {}; }
    virtual const std::regex& AccountPattern() const;
    // NGN and BRL use any bound account as it is; THB and RUB only while it is the one shown.
    virtual bool UsesAnyBoundAccount() const { return false; }

    // The last account of the list on one of the channels, or none.
    static std::optional<ZyAccountInfo> PickBound(const std::vector<ZyAccountInfo>& accounts,
                                                  std::span<const std::string_view> channels);

    virtual void ShowEmail(const std::optional<ZyAccountInfo>& account);
    virtual void OnOkClick();
    virtual void OnBackClick();
    void OnSendClick();
    void OnCancelClick();
    void ResetAccount();
    void CloseView();
    bool IsSending() const { return sending_; }

    void Awake() override;

protected:
    // Fetches the bound accounts, then opens the form of that type with them.
    template <class Form>
    static void Open(SceneCommonType type, ZyWithdrawInfo info, Success withdrawSuccess);
    static std::string PayeeOf(const std::optional<ZyAccountInfo>& account);
    void ShowInput();
    void ShowConfirm();
    // Shows the invalid-account toast; BRL shows the e-mail toast.
    virtual void ShowInvalid();
    virtual void BindButtons();

private:
    void WithdrawWith(const std::string& channel);
    void OnSent(bool accepted);

    bool sending_ = false;
};

template <class Form>
void ZyWithdrawPayeeForm::Open(SceneCommonType type, ZyWithdrawInfo info, Success withdrawSuccess) {
    ZyWithdrawUtils::GetAccountInfo([type, info, withdrawSuccess](const std::vector<ZyAccountInfo>& accounts) {
        engine::GameObject* object = SDKUIManager::Instance().ShowView(type, nullptr, 0);
        Form* form = object ? object->GetComponent<Form>() : nullptr;
        if (!form) return;
        form->_withdrawInfo = info;
        form->_withdrawSuccess = withdrawSuccess;
        form->ShowEmail(PickBound(accounts, form->Channels()));
    });
}

class ZyWithdrawView_THB : public ZyWithdrawPayeeForm {
    ENGINE_COMPONENT(ZyWithdrawView_THB, ZyWithdrawPayeeForm)
public:
    static constexpr std::string_view kCurrency = "THB";
    static constexpr std::string_view kChannel = "truemoney";
    // A Thai mobile number.
    static constexpr std::string_view kAccountPattern = "0[689][0-9]{8}";
    static constexpr std::string_view kChannels[] = {kChannel};
    ENGINE_FIELDS()

    static void ShowView(ZyWithdrawInfo info, Success withdrawSuccess);
    std::span<const std::string_view> Channels() const override { return kChannels; }
    const std::regex& AccountPattern() const override;
};

class ZyWithdrawView_RUB : public ZyWithdrawPayeeForm {
    ENGINE_COMPONENT(ZyWithdrawView_RUB, ZyWithdrawPayeeForm)
public:
    static constexpr std::string_view kCurrency = "RUB";
    static constexpr std::string_view kChannel = "qiwi";
    // A Russian mobile number, with or without its country code.
    static constexpr std::string_view kAccountPattern = R"((\+7|7|8)?9[0-9]{9})";
    static constexpr std::string_view kChannels[] = {kChannel};

    engine::Ref<engine::Button> btn_reset;
    ENGINE_FIELDS(btn_reset)

    static void ShowView(ZyWithdrawInfo info, Success withdrawSuccess);
    std::span<const std::string_view> Channels() const override { return kChannels; }
    const std::regex& AccountPattern() const override;
    void ShowEmail(const std::optional<ZyAccountInfo>& account) override;

protected:
    void BindButtons() override;
};

class ZyWithdrawView_NGN : public ZyWithdrawPayeeForm {
    ENGINE_COMPONENT(ZyWithdrawView_NGN, ZyWithdrawPayeeForm)
public:
    static constexpr std::string_view kCurrency = "NGN";
    static constexpr std::string_view kChannel = "opay";
    static constexpr std::string_view kSecondChannel = "palmpay";
    // A Nigerian mobile number.
    static constexpr std::string_view kAccountPattern = "0[789][01][0-9]{8}";
    static constexpr std::string_view kChannels[] = {kChannel, kSecondChannel};
    ENGINE_FIELDS()

    static void ShowView(ZyWithdrawInfo info, Success withdrawSuccess);
    std::span<const std::string_view> Channels() const override { return kChannels; }
    const std::regex& AccountPattern() const override;
    bool UsesAnyBoundAccount() const override { return true; }
};
