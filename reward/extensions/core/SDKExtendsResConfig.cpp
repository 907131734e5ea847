#include "reward/extensions/core/SDKExtendsResConfig.h"

#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resources.h"

SDKExtendsResConfig* SDKExtendsResConfig::Instance() {
    static std::shared_ptr<SDKExtendsResConfig> instance;
    static const bool resetHook = [] {
        // Tests: a new run reads the asset root set then.
        engine::Engine::AddResetHook([] { instance.reset(); });
        return true;
    }();
    (void)resetHook;
    if (!instance) {
        instance = engine::Resources::Load<SDKExtendsResConfig>(kResourcePath);
        if (!instance) engine::Log::Error(std::string(kMissingLog) + kResourcePath);
    }
    return instance.get();
}

const SDKExtendsUIConfig* SDKExtendsResConfig::GetConfig(ExtendsSceneType type) {
    const SDKExtendsResConfig* config = Instance();
    if (!config) return nullptr;
    for (const SDKExtendsUIConfig& row : config->uiConfig)
        if (row.type == type) return &row;
    return nullptr;
}
