#pragma once
// The feature switch of the extension scenes: which member of the logged-in switch block turns
// each scene on. Every extension model and entrance asks it before it opens or shows.
#include "reward/extensions/framework/ExtendsSceneType.h"

class ZySDKExtends {
public:
    // True when the scene's switch is 1 (the offer-wall scenes also need an advertising id). False
    // before the first login and for the scenes that are always off.
    static bool SceneEntrance(ExtendsSceneType type);
};
