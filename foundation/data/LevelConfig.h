#pragma once
// The static level configuration: the current level and its limits, the accelerated (fast-play)
// mode ACC, prop counts with their starting values, and the names of level files.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class LevelConfig {
public:
    static constexpr std::string_view kAccLog = "LevelConfig: accelerated mode";
    static constexpr std::string_view kAccOn = "on";
    static constexpr std::string_view kAccOff = "off";
    static constexpr std::string_view kUnknownProp = "LevelConfig: unknown prop ";
    static constexpr float kAccTimeScale = 100.f;
    // Level files: <folder><Level file name>_<prefix><padded level>.
    static constexpr std::string_view kLevelFolder = "levels/";
    static constexpr std::string_view kLevelFileSeparator = "_";
    static constexpr std::string_view kLevelFilePrefix = "lv";
    static constexpr std::string_view kCurrentLevelPrefix = "/";
    static constexpr std::string_view kCurrentLevelSuffix = ".txt";

    static inline float moneyRate = 1.f;
    static inline float moneyRate2 = 1000000.f;

    // Start-up: the level from the player data, the game clock from the device, the first-start date.
    static void Init();

    static std::int32_t currentLevel() { return currentLevel_; }
    // Raises the highest level reached, keeps the level at least 1, and mirrors it into PlayerData.
    static void SetCurrentLevel(std::int32_t value);
    static std::int32_t maxReachedLevel() { return maxReachedLevel_; }
    static void LevelComplete() { SetCurrentLevel(currentLevel_ + 1); }
    static void InitMaxLevel(std::int32_t maxLv, std::int32_t repeatLv);
    // Levels beyond the maximum repeat a range of configured levels.
    static std::int32_t GetConfigLevel(std::int32_t level);
    static std::int32_t currentConfigLevel() { return GetConfigLevel(currentLevel_); }
    static bool ShowGuide() { return currentLevel_ < 4; }
    static bool HasFreeWin();
    static bool HasTutorial(std::int32_t /*lv*/) { return false; }
    static std::int32_t GetRegDays() { return 0; }
    static double GoldToMoney(double gold) { return gold / moneyRate; }
    static double GoldToMoney2(double gold) { return gold / moneyRate2; }

    static bool ACC() { return acc_; }
    // Runs the game clock 100 times faster while on.
    static void SetACC(bool value);

    // The prop's count in the player data, its starting count when it has none. name is one of
    // GameConstants' props (another name warns and counts from 0).
    static std::int32_t GetProp(std::string_view name);

    static std::string GetLvFileName(std::string_view fileName);
    static std::string GetLvFileName(std::int32_t lv);
    static std::optional<std::string> LoadLvData(std::int32_t lv);
    static std::optional<std::string> LoadLvData(std::string_view fileName);
    static std::string GetCurrentLevelFileName();
    static std::string BuildCurLevel(std::string_view text);

    // Tests: back to the start-up values.
    static void Reset();

private:
    static inline bool acc_ = false;
    static inline std::int32_t maxReachedLevel_ = 1;
    static inline std::int32_t currentLevel_ = 1;
    static inline std::int32_t maxLv_ = 100;
    static inline std::int32_t repeatLv_ = 100;
};
