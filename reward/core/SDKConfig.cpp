/*
 * Loads the settings asset on first use and hands out the same object until an engine reset drops
 * it.
 */
#include "reward/core/SDKConfig.h"

#include <memory>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resources.h"

SDKConfig& SDKConfig::Instance() {
    static std::shared_ptr<SDKConfig> instance;
    // A static initialiser runs once, so the hook is added once however often Instance is called.
    static const bool resetHook = [] {
        // Tests: a new run reads the asset root set then.
        engine::Engine::AddResetHook([] { instance.reset(); });
        return true;
    }();
    (void)resetHook;
    if (!instance) {
        instance = engine::Resources::Load<SDKConfig>(kResourcePath);
        if (!instance) {
            engine::Log::Error(std::string(kMissingLog) + kResourcePath);
            instance = std::make_shared<SDKConfig>();
        }
    }
    instance->SDK_VERSION = std::string(QoSDKVersion);
    return *instance;
}
