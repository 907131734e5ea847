#pragma once
// The user's coin balance as the reward server sends it in the common data of its reward replies.
// Member names are the reply's JSON keys.
#include <string>

#include "engine/Reflect.h"

struct QoUserCoin {
    std::string sysCode;
    std::string prdId;
    std::string deviceId;
    double coin = 0;  // balance after the reward
    double totalAdd = 0;

    ENGINE_FIELDS(sysCode, prdId, deviceId, coin, totalAdd)
};
