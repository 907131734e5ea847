#pragma once
// The guess-colour card game's model: the server's play counts and history, and one play per
// chosen card, whose reward is booked as soon as it arrives (game coins into the currency mall,
// cash score into the score store).
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Reflect.h"
#include "reward/extensions/core/ZySDKExtends.h"

struct ZyGuessColorConfigs {
    int freeTimes = 0;               // plays without an advert
    int playTimes = 0;               // plays made so far
    std::vector<int> rewardHistory;  // earlier cards, oldest first, from 1

    ENGINE_FIELDS(freeTimes, playTimes, rewardHistory)
};

struct ZyGuessColorReward {
    static constexpr int kNothing = 0;
    static constexpr int kCashScore = 1;
    static constexpr int kWithdraw = 2;
    static constexpr int kGameCoins = 3;

    double addBonus = 0;
    double addCoin = 0;
    double bonus = 0;
    double coin = 0;
    double rate = 0;
    int result = 0;  // the drawn card, from 1
    int rewardType = kNothing;
    int wheelId = 0;
    double withdrawAmount = 0;

    ENGINE_FIELDS(addBonus, addCoin, bonus, coin, rate, result, rewardType, wheelId, withdrawAmount)
};

class ZyGuessColorModel : public ZySDKExtends::ViewModel<ZyGuessColorModel> {
public:
    using TextAction = std::function<void(const std::string&)>;

    static constexpr std::string_view kConfigPath = "guesscolor/config";
    static constexpr std::string_view kPlayPath = "guesscolor/play";
    static constexpr std::string_view kChoiceKey = "choice";
    static constexpr std::string_view kFailedLog = "ZyGuessColorModel: request failed: ";

    ZyGuessColorModel() { sceneType = ExtendsSceneType::GuessColor; }

    std::optional<ZyGuessColorConfigs> ItemConfig;
    // When set, it takes the coins of a game-coin reward instead of the reward popup.
    static inline std::function<void(double)> customRewardListener;

    void Show(Listener listener) override;
    void ReqStar(Action success, Action fail) override;
    void ReqConfig(std::function<void(const ZyGuessColorConfigs&)> success, TextAction fail);
    // index: the chosen button's number, from 1.
    void ReqReward(int index, std::function<void(const ZyGuessColorReward&)> success, TextAction fail);
};
