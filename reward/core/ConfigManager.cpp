#include "reward/core/ConfigManager.h"

#include "engine/Engine.h"

ConfigManager& ConfigManager::Instance() {
    static ConfigManager instance;
    static const bool resetHook = [] {
        engine::Engine::AddResetHook([] { instance = ConfigManager(); });
        return true;
    }();
    (void)resetHook;
    return instance;
}
