#pragma once
// The reply data of the malls' daily clock-in.
#include "engine/Reflect.h"

struct RebateSign {
    // The clock-in day reached.
    int day = 0;
    bool signResult = false;

    ENGINE_FIELDS(day, signResult)
};
