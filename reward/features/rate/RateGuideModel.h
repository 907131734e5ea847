#pragma once
// The store rating prompt, through the bridge.
#include "reward/core/PlatformUtil.h"

class RateGuideModel {
public:
    static void OpenRateGuide() { PlatformUtil::GetInstance()->OpenRateGuide(); }
};
