#pragma once
// The IDR form: two channels the player picks (SARI by default), a payee account and name. A
// bound account shows on the confirmation panel; switching its channel makes it a new account that
// is entered again, checked against that channel and bound before any withdrawal. A SARI account
// in the short form is sent with the country prefix; the account kept by the form never changes.
#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/Assets.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "reward/core/views/ZyView.h"
#include "reward/features/records/ZyAccountInfo.h"
#include "reward/features/withdraw/ZyWithdrawInfo.h"

class ZyWithdrawView_IDR : public ZyCommonView {
    ENGINE_COMPONENT(ZyWithdrawView_IDR, ZyCommonView)
public:
    using Success = std::function<void()>;

    static constexpr std::string_view kCurrency = "IDR";
    static constexpr std::string_view kTupaChannel = "tupa";
    static constexpr std::string_view kSariChannel = "sari";
    // The full form (country code first) and the short form of an Indonesian mobile number.
    static constexpr std::string_view kAccount1Pattern = "62[0-9]{9,12}";
    static constexpr std::string_view kAccount2Pattern = "8[0-9]{8,11}";
    static constexpr std::string_view kAccountNamePattern = "[A-Za-z][A-Za-z .']{1,49}";
    static constexpr std::string_view kSariPrefix = "62";
    static constexpr std::string_view kInvalidAccountText = "Invalid account, please check and try again";
    static constexpr std::string_view kInvalidNameText = "Invalid name, please check and try again";
    static constexpr float kToastSeconds = 2.f;
    static constexpr std::string_view kBusyLog = "ZyWithdrawView_IDR: send ignored, a request is in flight";

    engine::Ref<engine::Transform> accountContent;
    engine::Ref<engine::GameObject> accountInputBg;
    engine::Ref<engine::GameObject> accountSendBg;
    engine::Ref<engine::InputField> accountInput;
    engine::Ref<engine::InputField> nameInput;
    engine::Ref<engine::Text> accountText;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Button> account_btn_ok;
    engine::Ref<engine::Button> account_btn_cancel;
    engine::Ref<engine::Button> account_btn_send;
    engine::Ref<engine::Button> account_btn_back;
    engine::Ref<engine::Button> btn_tupa;
    engine::Ref<engine::Button> btn_sari;
    engine::Ref<engine::Image> img_tupa;
    engine::Ref<engine::Image> img_sari;
    engine::Ref<engine::Image> img_select;
    std::shared_ptr<engine::Sprite> spr_select;
    std::shared_ptr<engine::Sprite> spr_unselect;
    ENGINE_FIELDS(accountContent, accountInputBg, accountSendBg, accountInput, nameInput, accountText, nameText,
                  account_btn_ok, account_btn_cancel, account_btn_send, account_btn_back, btn_tupa, btn_sari, img_tupa,
                  img_sari, img_select, spr_select, spr_unselect)

    ZyWithdrawInfo _withdrawInfo;
    Success _withdrawSuccess;
    std::vector<ZyAccountInfo> _accountInfos;
    ZyAccountInfo _accountInfo;

    static void ShowView(ZyWithdrawInfo info, Success withdrawSuccess);
    // The account as it is sent: a SARI account not in the full form gets the prefix once.
    static std::string SentAccount(std::string_view channel, const std::string& account);
    // Whether the channel takes the account (trimmed).
    static bool ChannelAccepts(std::string_view channel, std::string_view account);
    static bool NameAccepted(std::string_view name);

    void ShowAccount(const std::vector<ZyAccountInfo>& accountInfos);
    // _accountInfo is one of the fetched accounts, channel and details alike.
    bool IsBound() const;
    void OnWithdrawTypeChange(const std::string& withdrawType);
    void OnTupaClick();
    void OnSariClick();
    void OnAccountOkClick();
    void OnAccountBackClick();
    void OnAccountSendClick();
    void OnCancelClick();
    void CloseView();
    bool IsSending() const { return sending_; }

    void Awake() override;

private:
    void ShowInput();
    void ShowConfirm();
    void RefillInputs();
    void WithdrawWith(const std::string& channel);

    bool sending_ = false;
};
