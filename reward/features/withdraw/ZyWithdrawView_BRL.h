#pragma once
// The BRL form: the payee account is an e-mail address of a wallet app that must be installed;
// without the app the player is invited to get it, and coming back to the game with the app
// installed leads on to the e-mail prompt. Cancelling asks first.
#include <string_view>

#include "reward/features/withdraw/ZyWithdrawPayeeForm.h"

class ZyWithdrawView_BRL : public ZyWithdrawPayeeForm {
    ENGINE_COMPONENT(ZyWithdrawView_BRL, ZyWithdrawPayeeForm)
public:
    static constexpr std::string_view kCurrency = "BRL";
    static constexpr std::string_view kChannel = "pix";
    static constexpr std::string_view kChannels[] = {kChannel};
    static constexpr std::string_view kWalletPackage = "com.pixwallet.app";
    static constexpr std::string_view kRegisterUrl = "https://wallet.pixwallet.example/register";
    static constexpr std::string_view kRegisterEvent = "withdraw_wallet_register";

    engine::Ref<engine::GameObject> registerBg;
    engine::Ref<engine::GameObject> closeBg;
    engine::Ref<engine::GameObject> enterBg;
    engine::Ref<engine::GameObject> emailBg;
    engine::Ref<engine::Button> btn_go_register;
    engine::Ref<engine::Button> btn_register_cancel;
    engine::Ref<engine::Button> btn_register;
    engine::Ref<engine::Button> btn_close_ok;
    engine::Ref<engine::Button> btn_close_cancel;
    engine::Ref<engine::Button> btn_enter_click;
    engine::Ref<engine::Button> btn_enter_cancle;
    engine::Ref<engine::Button> btn_email_ok;
    engine::Ref<engine::Button> btn_email_cancel;
    ENGINE_FIELDS(registerBg, closeBg, enterBg, emailBg, btn_go_register, btn_register_cancel, btn_register,
                  btn_close_ok, btn_close_cancel, btn_enter_click, btn_enter_cancle, btn_email_ok, btn_email_cancel)

    static void ShowView(ZyWithdrawInfo info, Success withdrawSuccess);
    std::span<const std::string_view> Channels() const override { return kChannels; }
    const std::regex& AccountPattern() const override;
    bool UsesAnyBoundAccount() const override { return true; }
    void ShowEmail(const std::optional<ZyAccountInfo>& account) override;
    void OnBackClick() override;

    void OnGoRegisterClick();
    void OnRegisterClick();
    void OnRegisterCancelClick();
    void OnApplicationFocus(bool hasFocus) override;

protected:
    void ShowInvalid() override;
    void BindButtons() override;

private:
    static bool WalletInstalled();
    void HideAllPanels();
    void AskQuit();
    void BackToInput();
    void EnterToEmail();
    void EmailToInput();
};
