#pragma once
// A payee account bound on the reward server: its payout channel and the account details.
#include <string>

#include "engine/Reflect.h"

struct ZyWithdrawUserInfo {
    std::string payeeName;     // empty for channels without a name
    std::string payeeAccount;  // e-mail address, phone or account number, by channel

    ENGINE_FIELDS(payeeName, payeeAccount)
};

struct ZyAccountInfo {
    std::string withdrawType;  // channel code
    ZyWithdrawUserInfo exts;

    ENGINE_FIELDS(withdrawType, exts)
};
