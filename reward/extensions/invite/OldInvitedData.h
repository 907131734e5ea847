#pragma once
// The old-invited rebate's reply record; members are the reply's JSON keys.
#include <string>
#include <vector>

#include "engine/Reflect.h"

struct OldInvitedAdRebates {
    double amount = 0;
    int num = 0;  // adverts watched
    std::string userId;

    ENGINE_FIELDS(amount, num, userId)
};

struct OldInvitedConfig {
    double amount = 0;     // withdrawable now, account currency
    double minAmount = 0;  // least amount of a withdrawal
    int invitedUserNum = 0;
    int yesterdayInviteNum = 0;
    int rewardInviteNum = 0;  // invitations counted in amount
    double singleInviteAmount = 0;
    int needAdNum = 0;
    std::vector<OldInvitedAdRebates> invitedAdRebates;

    ENGINE_FIELDS(amount, minAmount, invitedUserNum, yesterdayInviteNum, rewardInviteNum, singleInviteAmount, needAdNum,
                  invitedAdRebates)
};
