#pragma once
// The new lucky wheel's model. So far: its scene and its spins of the day, which the reward core's
// daily reset sets back to 0.
#include <string>
#include <string_view>

#include "reward/extensions/core/ExtendsSceneType.h"

class ZyNewWheelModel {
public:
    // The preference key of the day's spins: the prefix and the scene's enumerator name.
    static constexpr std::string_view kCurrentLevelKeyPrefix = "sdk_extends_level_";

    // Created on first use; Engine::Reset (tests: a new run) drops it.
    static ZyNewWheelModel& Instance();

    ExtendsSceneType sceneType = ExtendsSceneType::NewLuckyWheel;

    // Spins today, stored.
    int currentLevel() const;
    void SetCurrentLevel(int value);

private:
    ZyNewWheelModel() = default;
    std::string CurrentLevelKey() const;
};
