#pragma once
// The reward layer's static entry. So far: the server switch of the reward scenes, which every
// scene model and entrance asks before it opens.
#include "reward/core/views/SceneType.h"

class ZySDK {
public:
    // True when the logged-in switch block turns the scene on (its member is 1). False before the
    // first login and for every scene without a switch of its own (sign-in, wheel, loading, ...).
    static bool SceneEntrance(SceneType type);
};
