#pragma once
// The player's wallet as the slot machine sees it: the coin balance (the player data's gold), the
// coins won in the current round, and the level with its progress, which raises the level every
// 100 points. One instance: the first that wakes; a later one destroys its own object.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Reflect.h"

class SlotPlayer : public engine::Behaviour {
    ENGINE_COMPONENT(SlotPlayer, engine::Behaviour)
public:
    static constexpr std::string_view kBonusKey = "SlotPlayer.SocialBonus";
    static constexpr std::string_view kLevelKey = "SlotPlayer.Level";
    static constexpr std::string_view kProgressKey = "SlotPlayer.LevelProgress";
    static constexpr float kLevelPoints = 100.f;

    std::int64_t defCoinsCount = 500;
    std::int64_t defSocialCoinsCount = 100;
    bool useLevelUpReward = true;
    std::int64_t levelUpReward = 3000;
    bool useBigWinCongratulation = true;
    std::int64_t minWin = 5000;
    bool saveData = false;
    std::string bonusKey{kBonusKey};
    std::string levelKey{kLevelKey};
    std::string progressKey{kProgressKey};
    ENGINE_FIELDS(defCoinsCount, defSocialCoinsCount, useLevelUpReward, levelUpReward, useBigWinCongratulation, minWin,
                  saveData, bonusKey, levelKey, progressKey)

    engine::Event<std::int64_t> LoadCoinsEvent;
    // Raised with the new balance whenever the player data's gold changes.
    engine::Event<std::int64_t> ChangeCoinsEvent;
    engine::Event<float> ChangeLevelProgressEvent;
    engine::Event<float> LoadLevelProgressEvent;
    // (new level, reward coins for the levels gained, reward switch)
    engine::Event<int, std::int64_t, bool> ChangeLevelEvent;
    engine::Event<int> LoadLevelEvent;
    engine::Event<std::int64_t> ChangeWinCoinsEvent;

    static SlotPlayer* Instance() { return instance_.Get(); }

    // The balance: the player data's gold truncated toward zero.
    std::int64_t Coins() const;
    void SetCoinsCount(double count);
    // Adds to the balance (count may be negative); coins stay exact as doubles.
    void AddCoins(double count);
    void SetWinCoinsCount(std::int64_t count);
    void AddWinCoins(std::int64_t count) { SetWinCoinsCount(WinCoins() + count); }
    // Pays the round's win into the balance and clears it.
    void TakeWin();
    // A spin costs a die, not coins: true while the player has one.
    bool HasMoneyForBet(std::int64_t totalBet) const;
    void SetLevel(int count);
    void AddLevel(int count) { SetLevel(Level() + count); }
    void SetLevelProgress(float count) { UpdateLevelProgress(count, true); }
    void AddLevelProgress(float count) { UpdateLevelProgress(LevelProgress() + count, true); }
    // Default coins, social bonus re-armed, level 0 and progress 0.
    void SetDefaultData();
    // Pays the social connect bonus once.
    void AddSocialCoins();

    int Level() const { return level_; }
    float LevelProgress() const { return levelProgress_; }
    std::int64_t WinCoins() const { return winCoins_; }
    std::int64_t LoadedCoins() const { return loadedCoins_; }
    std::int64_t MinWin() const { return minWin; }
    std::int64_t LevelUpReward() const { return levelUpReward; }
    bool UseLevelUpReward() const { return useLevelUpReward; }
    bool UseBigWinCongratulation() const { return useBigWinCongratulation; }
    bool SaveData() const { return saveData; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // Progress past 100 raises the level by its whole hundreds and restarts at 0.
    void UpdateLevelProgress(float p, bool raise);

    static inline engine::Ref<SlotPlayer> instance_;
    engine::EventSubscription goldChange_;
    std::int64_t winCoins_ = 0;
    std::int64_t loadedCoins_ = 0;
    int level_ = 0;
    float levelProgress_ = 0.f;
};
