#pragma once
// A player's balance of one coin system, as the reward server reports it after a grant.
#include <string>

#include "engine/Reflect.h"

struct QoUserCoin {
    std::string sysCode;
    std::string prdId;
    std::string deviceId;
    double coin = 0;
    double totalAdd = 0;

    ENGINE_FIELDS(sysCode, prdId, deviceId, coin, totalAdd)
};
