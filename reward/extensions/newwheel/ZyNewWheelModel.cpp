#include "reward/extensions/newwheel/ZyNewWheelModel.h"

#include <memory>

#include "engine/Engine.h"
#include "engine/Prefs.h"

ZyNewWheelModel& ZyNewWheelModel::Instance() {
    static std::unique_ptr<ZyNewWheelModel> instance;
    static const bool resetHook = [] {
        engine::Engine::AddResetHook([] { instance.reset(); });
        return true;
    }();
    (void)resetHook;
    if (!instance) instance.reset(new ZyNewWheelModel());
    return *instance;
}

std::string ZyNewWheelModel::CurrentLevelKey() const {
    return std::string(kCurrentLevelKeyPrefix) + std::string(ExtendsSceneTypeName(sceneType));
}

int ZyNewWheelModel::currentLevel() const { return engine::Prefs::GetInt(CurrentLevelKey(), 0); }

void ZyNewWheelModel::SetCurrentLevel(int value) { engine::Prefs::SetInt(CurrentLevelKey(), value); }
