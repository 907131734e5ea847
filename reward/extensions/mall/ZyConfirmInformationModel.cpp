/*
 * Hands a prize's details from the mall to the confirmation page and keeps the confirmed address
 * in Prefs beside the id of its account. SetShowType has to run before Show, because the page
 * copies the values when it starts. Reading the address first drops one that belongs to another
 * account.
 */
#include "reward/extensions/mall/ZyConfirmInformationModel.h"

#include <regex>

#include "engine/Prefs.h"
#include "reward/core/FrameConst.h"

namespace {

// The logged-in account's id as text; empty before a login.
std::string AccountId() {
    const auto& login = FrameConst::loginInfo();
    return login ? std::to_string(login->accountDto.userId) : std::string();
}

}  // namespace

void ZyConfirmInformationModel::SetShowType(PointsMallEnum mallEnum, ZyWithdrawInfo info,
                                            std::function<void()> success) {
    pointsMallEnum = mallEnum;
    withdrawInfo = std::move(info);
    withdrawSuccess = std::move(success);
}

void ZyConfirmInformationModel::Show(Listener caller) {
    // A refused or already open page answers the new caller with an empty failure text and leaves
    // the current listener in place.
    if (!ZySDKExtends::SceneEntrance(ExtendsSceneType::ConfirmInformation) ||
        ViewIsShow(ExtendsSceneType::ConfirmInformation)) {
        if (caller) caller->OnFail(std::string());
        return;
    }
    listener = std::move(caller);
    sceneType = ExtendsSceneType::ConfirmInformation;
    ShowView();
}

std::string ZyConfirmInformationModel::StoredAddress() {
    // Without a login there is no owner to compare with, so nothing is returned and the stored
    // address stays.
    if (AccountId().empty()) return {};
    ForgetOtherAccount();
    return engine::Prefs::GetString(kAddressKey);
}

void ZyConfirmInformationModel::ForgetOtherAccount() {
    const std::string account = AccountId();
    if (account.empty() || !engine::Prefs::HasKey(kAddressKey)) return;
    if (engine::Prefs::GetString(kAddressOwnerKey) != account) ClearAddress();
}

void ZyConfirmInformationModel::StoreAddress(std::string_view address) {
    const std::string account = AccountId();
    if (account.empty()) return;
    // Address and owner are written together; ForgetOtherAccount would clear an address whose
    // owner does not match.
    engine::Prefs::SetString(kAddressKey, address);
    engine::Prefs::SetString(kAddressOwnerKey, account);
}

void ZyConfirmInformationModel::ClearAddress() {
    engine::Prefs::DeleteKey(kAddressKey);
    engine::Prefs::DeleteKey(kAddressOwnerKey);
}

bool ZyConfirmInformationModel::IsValidAddress(std::string_view address) {
    // The pattern is built once, on first use. regex_match must fit the whole text, so even a
    // trailing space is refused.
    static const std::regex pattern{std::string(kEmailPattern)};
    return std::regex_match(address.begin(), address.end(), pattern);
}

std::string_view ZyConfirmInformationModel::ChannelFor(PointsMallEnum mallEnum) {
    return mallEnum == PointsMallEnum::Goods ? kGoodsChannel : kGiftCardChannel;
}

ZyAccountInfo ZyConfirmInformationModel::PayeeFor(PointsMallEnum mallEnum, std::string_view address) {
    // The address is not checked here; the caller validates it first.
    ZyAccountInfo info;
    info.withdrawType = std::string(ChannelFor(mallEnum));
    info.exts.payeeAccount = std::string(address);
    return info;
}
