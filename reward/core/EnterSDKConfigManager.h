#pragma once
// The scene configuration of the reward server: the pacing rules of every reward scene by game
// code, the promotional pop-ups, the announcements and the custom-coin switch. Fetched once per run
// and cached; callers that ask while the fetch runs wait for it, and every caller is answered
// exactly once, with the configuration or, when the fetch fails, with none (nothing is cached then,
// so the next ask fetches again).
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "reward/core/ConfigModel.h"

class EnterSDKConfigManager {
public:
    // Gets the configuration, or null when the fetch failed.
    using Finish = std::function<void(const ZyEnterSdkConfig*)>;

    static constexpr std::string_view kScenePath = "scene/config";
    static constexpr std::string_view kFailedLog = "EnterSDKConfigManager: scene configuration failed: ";
    static constexpr std::string_view kRepeatedCodeLog =
        "EnterSDKConfigManager: a game code appears twice; the first record is kept: ";

    // Created on first use; Engine::Reset (tests: a new run) drops it.
    static EnterSDKConfigManager& Instance();

    // Answers finish at once when the configuration is cached, else after the one running fetch.
    void GetConfig(Finish finish);
    // The record of the game code (compared exactly), or a new default record for it.
    ZyGameSceneConfig GetGameSceneConfig(std::string_view gameCode) const;

    std::vector<Finish> onFinish;
    std::optional<ZyEnterSdkConfig> _zyEnterSdkConfig;
    bool isLoading = false;
    std::map<std::string, ZyGameSceneConfig, std::less<>> AdGameCodeConfigs;

private:
    EnterSDKConfigManager() = default;
    void OnReply(const std::string& text);
    void OnFail(const std::string& error);
    // Answers every caller queued so far, once; callers queued while answering wait for their own turn.
    void Answer();
};
