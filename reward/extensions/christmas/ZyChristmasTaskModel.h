#pragma once
// The seasonal tree event's model: its configuration from the server and the stored counters of
// played levels, available shakes and shakes made. Every `level` game levels earn one shake.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Event.h"
#include "engine/Reflect.h"
#include "reward/extensions/core/ZySDKExtends.h"

struct ZyChristmasTree {
    int unlockLevel = 0;  // shakes made at which the tree unlocks
    int video = 0;        // 1: an advert may unlock it at once

    ENGINE_FIELDS(unlockLevel, video)
};

struct ZyChristmasConfigModel {
    std::vector<ZyChristmasTree> Trees;
    int level = 0;      // game levels per shake
    std::string title;  // the no-shake toast; its literal {0} takes the remaining-levels text

    ENGINE_FIELDS(Trees, level, title)
};

class ZyChristmasTaskModel : public ZySDKExtends::ViewModel<ZyChristmasTaskModel> {
public:
    using TextAction = std::function<void(const std::string&)>;

    static constexpr std::string_view kLevelKey = "sdk_christmas_level";
    static constexpr std::string_view kCurrentLevelKey = "sdk_christmas_current_level";
    static constexpr std::string_view kCanShakeKey = "sdk_christmas_can_shake";
    static constexpr std::string_view kHasShakeKey = "sdk_christmas_has_shake";
    static constexpr std::string_view kConfigPath = "config";
    static constexpr std::string_view kKindMember = "kind";
    static constexpr std::string_view kKindValue = "christmas";
    static constexpr std::string_view kConfigMember = "config";
    static constexpr std::string_view kTitleToken = "{0}";
    static constexpr std::string_view kFailedLog = "ZyChristmasTaskModel: configuration failed: ";
    static constexpr int kNoLevel = -1;

    ZyChristmasTaskModel() { sceneType = ExtendsSceneType::ChristmasTask; }

    std::optional<ZyChristmasConfigModel> Config;
    bool isLoading = false;

    // Raised with the new count whenever the available shakes grow. Engine::Reset drops it.
    static engine::Event<int>& ShakeTimeUpdate();

    int level() const;
    void SetLevel(int value);
    int currentLevel() const;
    void SetCurrentLevel(int value);
    int CanShakeTimes() const;
    void SetCanShakeTimes(int value);
    int HasShakeTimes() const;
    void SetHasShakeTimes(int value);

    void Show(Listener listener) override;
    void ReqStar(Action success, Action fail) override;
    void ReqConfig(std::function<void(const ZyChristmasConfigModel&)> success, TextAction fail);
    // Counts one played game level.
    void AddChristmasTaskLevel();

    // The configuration inside a reply's data: its configuration member is a JSON text whose member
    // of the same name is read. False for anything else.
    static bool ReadConfig(const nlohmann::json& data, ZyChristmasConfigModel& out);
    // The title with each literal {0} replaced by the argument; other braces stay as they are.
    static std::string FormatTitle(std::string_view title, std::string_view argument);

private:
    void CountShake();
};
