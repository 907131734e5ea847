#pragma once
// What a feature asks to withdraw, which balance it comes from, and the reply records of the
// withdraw list and the withdrawal records.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Reflect.h"

// Which feature's balance a withdrawal takes; requests and reports carry the name, not the number.
enum class ZyWithdrawType : int32_t {
    invitation = 0,
    daily_task = 1,
    new_user_envelope = 2,
    ad_rebate = 3,
    bonus_pool = 4,
    newcomer_task = 5,
    daily_bonus = 6,
    old_invited = 7,
    new_lucky_wheel = 8,
    coin_wall = 9,
    custom_withdraw = 10,
};

inline constexpr std::array<std::string_view, 11> kZyWithdrawTypeNames = {
    "invitation", "daily_task",      "new_user_envelope", "ad_rebate", "bonus_pool",     "newcomer_task",
    "daily_bonus", "old_invited", "new_lucky_wheel",   "coin_wall", "custom_withdraw"};

// The type's name; a value outside the enumeration gives the empty text.
inline std::string_view ZyWithdrawTypeName(ZyWithdrawType type) {
    const auto index = static_cast<int32_t>(type);
    if (index < 0 || index >= static_cast<int32_t>(kZyWithdrawTypeNames.size())) return {};
    return kZyWithdrawTypeNames[static_cast<size_t>(index)];
}

struct ZyWithdrawInfo {
    double amount = 0;  // in the account's currency; 0 when the server fixes it
    ZyWithdrawType type = ZyWithdrawType::invitation;
    int32_t id = 0;            // chosen amount of the withdraw list; 1 for single-amount features
    std::string withdrawType;  // payout channel, set by the form before the request
    std::string payIcon;       // channel icon URL, may be empty
};

struct WithdrawAmount {
    double amount = 0;
    int32_t id = 0;
    int32_t status = 0;  // 1 = can be withdrawn now

    ENGINE_FIELDS(amount, id, status)
};

struct QoData_WithdrawInfo {
    std::string businessCode;
    std::vector<WithdrawAmount> amounts;

    ENGINE_FIELDS(businessCode, amounts)
};

struct ZyInvitationAdWithdrawRecord_beanList {
    std::string amount;  // a number in text form
    int32_t autoCheckStatus = 0;
    std::string ctime;  // shown as it comes
    int32_t manualCheckStatus = 0;
    std::string remark;
    int32_t rewardType = 0;
    std::string transferRemark;
    int32_t transferStatus = 0;  // 2 paid; 3 or 4 failed; 0, 1 and 5 in review
    std::string transferTime;
    std::string withdrawType;  // channel paid to

    ENGINE_FIELDS(amount, autoCheckStatus, ctime, manualCheckStatus, remark, rewardType, transferRemark,
                  transferStatus, transferTime, withdrawType)
};

struct ZyInvitationAdWithdrawRecord {
    std::string amountTotal;
    std::vector<ZyInvitationAdWithdrawRecord_beanList> beanList;
    std::string currency;
    std::string symbol;

    ENGINE_FIELDS(amountTotal, beanList, currency, symbol)
};
