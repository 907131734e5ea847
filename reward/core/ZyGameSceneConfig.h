#pragma once
// The pacing rules of one reward scene, one record per game code of the reward server's scene
// configuration. Member names are the reply's JSON keys.
#include <string>

#include "engine/Reflect.h"

struct ZyGameSceneConfig {
    std::string gameCode;        // the GameCode name, for example "Openbox__float"
    int firstTimes = 0;          // the open request on which the scene first opens
    int lockInterval = 0;        // seconds needed between two opens
    int lockTimes = 0;           // open requests needed between two opens
    int levelMaxPerRound = 0;    // plays per round; -1 no limit
    int levelMaxPerDay = 0;      // plays a day; negative no cap
    int firstInterstitial = 0;   // the close on which the first interstitial is due; below 1 never
    int screenInterstitial = 0;  // closes between two interstitials; below 1 never
    int doubles = 0;             // 1 when the reward may be doubled by an advert

    ENGINE_FIELDS(gameCode, firstTimes, lockInterval, lockTimes, levelMaxPerRound, levelMaxPerDay, firstInterstitial,
                  screenInterstitial, doubles)
};
