#pragma once
// The entry of every withdrawal. Invitation rewards first take the first withdrawable amount of
// the withdraw list; then the account currency picks the route: a payee form of its own (IDR,
// BRL, THB, RUB, NGN), the virtual credit card (no form), or this view's e-mail form, which binds
// the player's e-mail address and then withdraws. withdrawSuccess runs only when the server has
// accepted the withdrawal.
#include <functional>
#include <regex>
#include <string>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "reward/core/MediaLoader.h"
#include "reward/core/views/ZyView.h"
#include "reward/features/withdraw/ZyWithdrawInfo.h"

class ZyWithdrawView : public ZyCommonView {
    ENGINE_COMPONENT(ZyWithdrawView, ZyCommonView)
public:
    using Success = std::function<void()>;
    // Loads an image address into an image and calls finish once it is set.
    using ImageLoader = std::function<void(const std::string& url, engine::Image* image, std::function<void()> finish)>;

    static constexpr std::string_view kInvitationBusinessCode = "invitation";
    // The account currency whose withdrawals go into the virtual credit card, and their channel.
    static constexpr std::string_view kCreditCardCurrency = "USD";
    static constexpr std::string_view kCreditCardChannel = "vcc";
    static constexpr std::string_view kEmailPattern = R"([A-Za-z0-9._%+\-]+@[A-Za-z0-9.\-]+\.[A-Za-z]{2,})";
    static constexpr std::string_view kEmailBindPath = "email";
    static constexpr std::string_view kEmailMember = "email";
    static constexpr std::string_view kEmailReportTypeKey = "type";
    static constexpr std::string_view kSecureScheme = "https://";
    static constexpr std::string_view kEmailBindLog = "ZyWithdrawView email binding: ";
    static constexpr std::string_view kInsecureIconLog = "ZyWithdrawView: channel icon refused, not https";
    static constexpr std::string_view kBusyLog = "ZyWithdrawView: send ignored, a request is in flight";

    engine::Ref<engine::Transform> emailContent;
    engine::Ref<engine::GameObject> inputBg;
    engine::Ref<engine::GameObject> sendBg;
    engine::Ref<engine::Image> intPutWithdrawType;
    engine::Ref<engine::Image> sendWithdrawType;
    engine::Ref<engine::Button> btn_ok;
    engine::Ref<engine::Button> btn_cancel;
    engine::Ref<engine::Button> btn_send;
    engine::Ref<engine::Button> btn_back;
    engine::Ref<engine::Text> emailText;
    engine::Ref<engine::InputField> emailInput;
    ENGINE_FIELDS(emailContent, inputBg, sendBg, intPutWithdrawType, sendWithdrawType, btn_ok, btn_cancel, btn_send,
                  btn_back, emailText, emailInput)

    ZyWithdrawInfo _withdrawInfo;
    Success _withdrawSuccess;

    static void ShowView(ZyWithdrawInfo info, Success withdrawSuccess);
    static void ShowViewByCountry(ZyWithdrawInfo info, Success withdrawSuccess);
    static void ShowEmailView(ZyWithdrawInfo info, Success withdrawSuccess);

    // The logged-in account's currency in upper case; empty before login.
    static std::string AccountCurrency();
    static bool HasEmail();
    static const std::regex& EmailPattern();
    // Only https addresses are loaded.
    static bool IsSecureImageUrl(std::string_view url);
    // How channel icons are loaded (the reward layer's media loader; tests put their own).
    static inline ImageLoader imageLoader = [](const std::string& url, engine::Image* image,
                                               std::function<void()> finish) {
        MediaLoader::SetImage(url, image, {}, std::move(finish));
    };

    void ShowEmail();
    void ShowWithdrawType();
    void OnOkClick();
    void OnBackClick();
    void OnSendClick();
    void CloseView();

    void Awake() override;

private:
    void StartWithdraw();
    static void ShowPanel(const engine::Ref<engine::GameObject>& shown, const engine::Ref<engine::GameObject>& hidden);

    bool sending_ = false;
};
