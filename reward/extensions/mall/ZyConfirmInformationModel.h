#pragma once
// The payee confirmation of gift cards and goods: the page asks for the e-mail address the prize
// goes to, binds it as the payee account and then withdraws. The model carries what the mall hands
// over and keeps the last confirmed address.
//
// The address is personal data: it is kept in the application's own preference store only, tied to
// the account that confirmed it (another account never sees it), and never written to a log.
#include <functional>
#include <string>
#include <string_view>

#include "reward/extensions/core/ZySDKExtends.h"
#include "reward/extensions/mall/PointsMallEnum.h"
#include "reward/features/records/ZyAccountInfo.h"
#include "reward/features/withdraw/ZyWithdrawInfo.h"

class ZyConfirmInformationModel : public ZySDKExtends::ViewModel<ZyConfirmInformationModel> {
public:
    static constexpr std::string_view kAddressKey = "zy_confirm_information_mail";
    static constexpr std::string_view kAddressOwnerKey = "zy_confirm_information_mail_owner";
    // Payout channels of the two kinds of prizes.
    static constexpr std::string_view kGiftCardChannel = "gift_card";
    static constexpr std::string_view kGoodsChannel = "goods";
    // One address: a local part, one at sign, and a domain with a dot; no spaces.
    static constexpr std::string_view kEmailPattern = R"(^[A-Za-z0-9._%+\-]+@[A-Za-z0-9\-]+(\.[A-Za-z0-9\-]+)+$)";

    PointsMallEnum pointsMallEnum = PointsMallEnum::None;
    ZyWithdrawInfo withdrawInfo;
    std::function<void()> withdrawSuccess;

    void SetShowType(PointsMallEnum mallEnum, ZyWithdrawInfo info, std::function<void()> success);
    void Show(Listener caller) override;
    void ReqStar(Action, Action) override {}

    // The address the logged-in account confirmed last; empty when there is none, and a stored
    // address of another account is cleared.
    static std::string StoredAddress();
    static void StoreAddress(std::string_view address);
    static void ClearAddress();
    // At every login: an address stored for another account is cleared.
    static void ForgetOtherAccount();

    static bool IsValidAddress(std::string_view address);
    // Goods go to the goods channel; every other kind to the gift-card channel.
    static std::string_view ChannelFor(PointsMallEnum mallEnum);
    static ZyAccountInfo PayeeFor(PointsMallEnum mallEnum, std::string_view address);
};
