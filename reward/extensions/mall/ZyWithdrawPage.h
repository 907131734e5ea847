#pragma once
// Reply data of the malls and of the task features that share their items: a mall page with its
// items and their conditions, and the new-user envelope with its eCPM bands. Members missing from
// a reply keep these defaults.
#include <string>
#include <vector>

#include "engine/Reflect.h"
#include "reward/extensions/mall/ZyNewUserAmount.h"

// One condition of a mall item; gameCode names its kind.
struct Tasks {
    double amount = 0;
    std::string gameCode;
    std::string title;
    int levels = 0;        // the target
    int currentLevel = 0;  // the progress
    int taked = 0;

    ENGINE_FIELDS(amount, gameCode, title, levels, currentLevel, taked)
};

struct WithdrawItems {
    int id = 0;
    int goodsId = 0;
    double amount = 0;  // the price in money
    int maxWithdrawTimes = 0;
    int withdrawTimes = 0;
    std::string image;
    int type = 0;       // 1 cash, 2 gift card, 3 goods; others are not shown
    int resetType = 0;  // 3 = the new-user item
    int unCheck = 0;    // 1 = no balance check before cashing out
    std::vector<Tasks> tasks;
    std::string title;

    ENGINE_FIELDS(id, goodsId, amount, maxWithdrawTimes, withdrawTimes, image, type, resetType, unCheck, tasks, title)
};

struct ZyWithdrawPage {
    double amount = 0;  // money in the account currency
    double coin = 0;    // points, or the currency mall's coin value
    bool sign = false;  // today's clock-in is done
    std::vector<WithdrawItems> withdrawItems;
    std::string withdrawType;
    std::string withdrawTypeIcon;
    int rate = 0;         // points per unit of money (points mall)
    double exchange = 0;  // money per unit of coin value (currency mall)

    ENGINE_FIELDS(amount, coin, sign, withdrawItems, withdrawType, withdrawTypeIcon, rate, exchange)
};

