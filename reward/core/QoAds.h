#pragma once
// Advert and pacing settings that come with a grant; interstitial 1 = show one when the popup closes.
#include "engine/Reflect.h"

struct QoAds {
    int levelMax = 0;
    int levelMaxPerRound = 0;
    int currentLevel = 0;
    int video = 0;
    int interstitial = 0;
    int countdown = 0;
    int lockInterval = 0;

    ENGINE_FIELDS(levelMax, levelMaxPerRound, currentLevel, video, interstitial, countdown, lockInterval)
};
