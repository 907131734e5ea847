#pragma once
// The registry of the extension screens' view templates (a shipped JSON asset), with the settings
// of the invitation share.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Assets.h"
#include "engine/Reflect.h"
#include "engine/Template.h"
#include "foundation/locale/ECountryCode.h"
#include "reward/extensions/core/ExtendsSceneType.h"

struct SDKExtendsUIConfig {
    static constexpr std::string_view kDefaultSortingLayer = "Default";

    ExtendsSceneType type = ExtendsSceneType::None;
    std::shared_ptr<engine::Template> view;
    std::string sortingLayer{kDefaultSortingLayer};

    ENGINE_FIELDS(type, view, sortingLayer)
};

// Handed to the host's invitation share as JSON, with exactly these five members.
struct SDKExtendsShareConfig {
    std::string OneLinkId_Android;
    std::string OneLinkId;
    std::string ShareContentDefault;
    std::string ShareContent;
    std::string inviteCode;

    ENGINE_FIELDS(OneLinkId_Android, OneLinkId, ShareContentDefault, ShareContent, inviteCode)
};

// The share text of one country.
struct ShareContent {
    ECountryCode CountryCode = ECountryCode::NONE;
    std::string content;

    ENGINE_FIELDS(CountryCode, content)
};

class SDKExtendsResConfig : public engine::Asset {
public:
    static constexpr const char* kResourcePath = "reward/registry/SDKExtendsResConfig";
    static constexpr std::string_view kMissingLog = "SDKExtendsResConfig: registry asset missing: ";

    std::vector<SDKExtendsUIConfig> uiConfig;
    SDKExtendsShareConfig shareConfig;
    std::vector<ShareContent> ShareContents;
    ENGINE_FIELDS(uiConfig, shareConfig, ShareContents)

    // The asset; null (with an error line) while it cannot be loaded; the next read tries again.
    static SDKExtendsResConfig* Instance();
    // The first row of the type; null when none (or without the asset).
    static const SDKExtendsUIConfig* GetConfig(ExtendsSceneType type);
};
