#pragma once
// The registries of the reward views' templates (shipped JSON assets): the scene views with the
// reward layer's sound clips, and the common views. A row gives the template, its canvas sorting
// layer and, for scene views, the band of sorting orders it opens in.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Assets.h"
#include "engine/Reflect.h"
#include "engine/Template.h"
#include "reward/core/views/SceneType.h"

// The reward layer's sounds; callers pass the value's name.
enum class SoundName {
    GameAward = 0,
    GameCancel = 1,
    GameEnsure = 2,
    GameScratchComplete = 3,
    GameScratching = 4,
    GameSettle = 5,
    GameSlotStop = 6,
    GameWheel = 7,
};
enum class SoundType { mp3 = 0, ogg = 1 };

// The enumerator's name; "?" for a value outside the enumeration.
std::string_view SoundNameName(SoundName name);

inline constexpr std::string_view kDefaultViewSortingLayer = "Default";

struct SDKUIConfig {
    SceneType type = SceneType::None;
    std::shared_ptr<engine::Template> view;
    std::string sortingLayer{kDefaultViewSortingLayer};
    ShowType showType = ShowType::Free;

    ENGINE_FIELDS(type, view, sortingLayer, showType)
};

struct SDKAudioConfig {
    SoundName name = SoundName::GameAward;
    SoundType format = SoundType::mp3;  // informational
    std::shared_ptr<engine::AudioClip> clip;

    ENGINE_FIELDS(name, format, clip)
};

class SDKResConfig : public engine::Asset {
public:
    static constexpr const char* kResourcePath = "reward/registry/SDKResConfig";
    static constexpr std::string_view kMissingLog = "SDKResConfig: registry asset missing: ";

    std::vector<SDKUIConfig> uiConfig;
    std::vector<SDKAudioConfig> audioConfig;
    ENGINE_FIELDS(uiConfig, audioConfig)

    // Loaded on first use and kept; null (after one error line) when the asset is missing.
    static SDKResConfig* Instance();
    // The first row of the type; null when none.
    static const SDKUIConfig* GetConfig(SceneType type);
};

struct SDKCommonUIConfig {
    SceneCommonType type = SceneCommonType::Withdraw;
    std::shared_ptr<engine::Template> view;
    std::string sortingLayer{kDefaultViewSortingLayer};

    ENGINE_FIELDS(type, view, sortingLayer)
};

class SDKCommonResConfig : public engine::Asset {
public:
    static constexpr const char* kResourcePath = "reward/registry/SDKCommonResConfig";

    std::vector<SDKCommonUIConfig> uiConfig;
    ENGINE_FIELDS(uiConfig)

    // Loaded on first use and kept; null, silently, when the asset is missing.
    static SDKCommonResConfig* Instance();
    static const SDKCommonUIConfig* GetConfig(SceneCommonType type);
};
