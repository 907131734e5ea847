/*
 * Loads the two view registries on first request and finds rows in them by type. Both share the
 * Kept helper, which remembers the attempt as well as the result.
 */
#include "reward/core/views/SDKResConfig.h"

#include <array>
#include <cstddef>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace {
// Indexed by the enumerator's value, so the order must match SoundName; a new sound needs an entry
// here as well.
constexpr std::array<std::string_view, 8> kSoundNames{"GameAward",           "GameCancel",     "GameEnsure",
                                                      "GameScratchComplete", "GameScratching", "GameSettle",
                                                      "GameSlotStop",        "GameWheel"};
constexpr std::string_view kUnknownName = "?";

// One load per run; Engine::Reset (tests) forgets it.
template <class T>
struct Kept {
    std::shared_ptr<T> asset;
    bool tried = false;
    Kept() {
        // The hook holds this object's address, which is why the instances are function-local
        // statics that stay in place.
        engine::Engine::AddResetHook([this] {
            asset.reset();
            tried = false;
        });
    }
};
}  // namespace

std::string_view SoundNameName(SoundName name) {
    const int value = static_cast<int>(name);
    // With eight names, 7 gives "GameWheel" while 8 and -1 give "?".
    if (value < 0 || static_cast<std::size_t>(value) >= kSoundNames.size()) return kUnknownName;
    return kSoundNames[static_cast<std::size_t>(value)];
}

SDKResConfig* SDKResConfig::Instance() {
    static Kept<SDKResConfig> kept;
    if (!kept.tried) {
        // Set before loading, so a missing asset is neither looked up nor reported again until a
        // reset.
        kept.tried = true;
        kept.asset = engine::Resources::Load<SDKResConfig>(kResourcePath);
        if (!kept.asset) engine::Log::Error(std::string(kMissingLog) + kResourcePath);
    }
    return kept.asset.get();
}

const SDKUIConfig* SDKResConfig::GetConfig(SceneType type) {
    const SDKResConfig* config = Instance();
    if (!config) return nullptr;
    // The result points into the loaded asset, so it must not be kept across an engine reset.
    for (const SDKUIConfig& row : config->uiConfig)
        if (row.type == type) return &row;
    return nullptr;
}

SDKCommonResConfig* SDKCommonResConfig::Instance() {
    static Kept<SDKCommonResConfig> kept;
    if (!kept.tried) {
        kept.tried = true;
        kept.asset = engine::Resources::Load<SDKCommonResConfig>(kResourcePath);
    }
    return kept.asset.get();
}

const SDKCommonUIConfig* SDKCommonResConfig::GetConfig(SceneCommonType type) {
    const SDKCommonResConfig* config = Instance();
    if (!config) return nullptr;
    for (const SDKCommonUIConfig& row : config->uiConfig)
        if (row.type == type) return &row;
    return nullptr;
}
