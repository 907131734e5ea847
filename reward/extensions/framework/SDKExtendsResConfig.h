#pragma once
// The registry of the extension screens' view templates (a shipped JSON asset).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Assets.h"
#include "engine/Reflect.h"
#include "engine/Template.h"
#include "reward/extensions/framework/ExtendsSceneType.h"

struct SDKExtendsUIConfig {
    static constexpr std::string_view kDefaultSortingLayer = "Default";

    ExtendsSceneType type = ExtendsSceneType::None;
    std::shared_ptr<engine::Template> view;
    std::string sortingLayer{kDefaultSortingLayer};

    ENGINE_FIELDS(type, view, sortingLayer)
};

class SDKExtendsResConfig : public engine::Asset {
public:
    static constexpr const char* kResourcePath = "reward/registry/SDKExtendsResConfig";
    static constexpr std::string_view kMissingLog = "SDKExtendsResConfig: registry asset missing: ";

    std::vector<SDKExtendsUIConfig> uiConfig;
    ENGINE_FIELDS(uiConfig)

    // The asset; null (with an error line) while it cannot be loaded; the next read tries again.
    static SDKExtendsResConfig* Instance();
    // The first row of the type; null when none (or without the asset).
    static const SDKExtendsUIConfig* GetConfig(ExtendsSceneType type);
};
