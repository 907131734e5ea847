#pragma once
// The new lucky wheel's model: its sectors from the server, its pacing by the wheel's game-scene
// configuration, its spins of the day (which the reward core's daily reset sets back to 0) and the
// draw request, which the server answers with the winning sector and the prize it paid.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Reflect.h"
#include "reward/core/AdRebateModel.h"
#include "reward/core/ZyGameSceneConfig.h"
#include "reward/extensions/core/ExtendsSceneType.h"
#include "reward/core/views/ViewModel.h"
#include "reward/extensions/core/ZySDKExtends.h"

struct ZyNewWheelInfo {
    int id = 0;
    std::string title;
    double rate = 0;  // shown as rate x 100
    int type = 0;     // prize type from 1; selects the sector icon
    int weight = 0;   // the server's, unused here

    ENGINE_FIELDS(id, title, rate, type, weight)
};

struct ZyNewWheelConfigs {
    int id = 0;  // reported with every event
    std::vector<ZyNewWheelInfo> wheelRewards;

    ENGINE_FIELDS(id, wheelRewards)
};

struct ZyNewWheelReward {
    int wheelId = 0;
    double addCoin = 0;
    double addBonus = 0;
    double coin = 0;
    double bonus = 0;
    double withdrawAmount = 0;

    ENGINE_FIELDS(wheelId, addCoin, addBonus, coin, bonus, withdrawAmount)
};

class ZyNewWheelModel : public ZySDKExtends::ViewModel<ZyNewWheelModel> {
public:
    using TextAction = std::function<void(const std::string&)>;

    // The preference key of the day's spins: the prefix and the scene's enumerator name.
    static constexpr std::string_view kCurrentLevelKeyPrefix = "sdk_extends_level_";
    static constexpr std::string_view kGameCode = "LuckyWheel";
    static constexpr std::string_view kConfigPath = "wheel/config";
    // The draw is booked where the ad rebate is read.
    static constexpr std::string_view kFinishedPath = AdRebateModel::kRebatePath;
    static constexpr std::string_view kFinishedKey = "gameCode";
    static constexpr std::string_view kFinishedValue = "new_lucky_wheel";
    static constexpr std::string_view kConfigFailedLog = "ZyNewWheelModel: configuration failed: ";
    static constexpr std::string_view kFinishedFailedLog = "ZyNewWheelModel: draw failed: ";

    ZyNewWheelModel() { sceneType = ExtendsSceneType::NewLuckyWheel; }

    std::optional<ZyNewWheelConfigs> ItemConfig;
    std::optional<ZyGameSceneConfig> SceneConfig;
    int _firstOpenTimes = 0;
    int _OpenTimes = 0;
    int _firstSceneCloseTime = 0;
    int _sceneCloseTime = 0;
    // Unix milliseconds of the last close; the first interval test always passes.
    std::int64_t lastShowTime = ViewModelShared::kEarliestTime;
    // Spin at once when the view opens.
    bool isPlay = false;

    // Spins today, stored.
    int currentLevel() const;
    void SetCurrentLevel(int value);

    void Show(Listener listener) override;
    void Play(Listener listener);
    void ReqStar(Action success, Action fail) override;
    void ReqConfig(std::function<void(const ZyNewWheelConfigs&)> success, TextAction fail);
    void ReqFinished(std::function<void(const ZyNewWheelReward&)> success, TextAction fail);
    // May the wheel open now? Counts the attempt.
    bool IsTimeToShow();
    // Is an interstitial due at this close? Counts the close.
    bool IsShowInterstitialAd();

private:
    std::string CurrentLevelKey() const;
    void Refuse();
};
