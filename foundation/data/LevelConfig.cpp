/*
 * Keeps the current level and the highest level reached in static members, and builds configured
 * levels, file names and level texts on them. Init takes the level from PlayerData once. After
 * that a change has to go through SetCurrentLevel, which updates both copies.
 */
#include "foundation/data/LevelConfig.h"

#include "engine/Assets.h"
#include "engine/Files.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "foundation/data/PlayerData.h"
#include "foundation/text/CommonExtensions.h"
#include "foundation/time/DateTime.h"
#include "foundation/time/DateUtil.h"
#include "foundation/time/GameTime.h"
#include "foundation/util/GameLog.h"
#include "slot/core/GameConstants.h"

void LevelConfig::Init() {
    // A stored level below 1 becomes 1. The highest level is not saved, so each start begins it at
    // the current level.
    currentLevel_ = std::max(1, PlayerData::I().CurLevel());
    maxReachedLevel_ = currentLevel_;
    GameTime::SetServerTime(GameTime::GetTimeStamp(DateTime::UtcNow()));
    // Written only while empty, so later starts keep the first date.
    if (PlayerData::I().RegDate().empty()) {
        PlayerData::I().SetRegDate(GameTime::GetRealDateTime().Format(DateUtil::dateFormat));
    }
}

void LevelConfig::SetCurrentLevel(std::int32_t value) {
    currentLevel_ = value;
    // The highest level is never below 1, so a value above it needs no clamp.
    if (value > maxReachedLevel_) {
        maxReachedLevel_ = value;
    } else if (value < 1) {
        currentLevel_ = 1;
    }
    PlayerData::I().SetCurLevel(currentLevel_);
}

void LevelConfig::InitMaxLevel(std::int32_t maxLv, std::int32_t repeatLv) {
    maxLv_ = maxLv;
    repeatLv_ = repeatLv;
}

std::int32_t LevelConfig::GetConfigLevel(std::int32_t level) {
    if (maxLv_ >= level) return level;
    // With maxLv 100 and repeatLv 51, base and span are both 50: level 101 gives 1 % 50 + 50 = 51,
    // level 150 gives 50. A repeatLv above maxLv is replaced by half of maxLv.
    const std::int32_t base = (repeatLv_ > maxLv_ ? maxLv_ / 2 : repeatLv_) - 1;
    std::int32_t span = maxLv_ - base;
    // The floor keeps the divisor below above zero. With both limits at 100, base is 99 and span
    // 1, so each level above 100 maps to 99.
    if (span <= 1) span = 1;
    return (level - maxLv_) % span + base;
}

bool LevelConfig::HasFreeWin() {
    switch (currentLevel_) {
        case 2:
        case 3:
        case 4:
        case 6:
        case 7:
        case 9:
        case 10:
            return true;
        default:
            return false;
    }
}

void LevelConfig::SetACC(bool value) {
    acc_ = value;
    engine::Time::SetTimeScale(value ? kAccTimeScale : 1.f);
    GameLog::Log(kAccLog, value ? kAccOn : kAccOff);
}

std::int32_t LevelConfig::GetProp(std::string_view name) {
    const auto& props = GameConstants::PropTable();
    auto found = props.find(name);
    if (found == props.end()) GameLog::LogWarning(kUnknownProp, name);
    // The second argument counts only when the list has no readable entry, so an unknown name with
    // a stored count still returns that count.
    return PlayerData::I().GetPropList(name, found == props.end() ? 0 : found->second);
}

std::string LevelConfig::GetLvFileName(std::string_view fileName) {
    return std::string(kLevelFolder) + CommonExtensions::Capitalize(GameConstants::kLevelFileName) +
           std::string(kLevelFileSeparator) + std::string(fileName);
}

std::string LevelConfig::GetLvFileName(std::int32_t lv) {
    return GetLvFileName(std::string(kLevelFilePrefix) + CommonExtensions::padding(lv, 0));
}

std::optional<std::string> LevelConfig::LoadLvData(std::int32_t lv) {
    return LoadLvData(std::string(kLevelFilePrefix) + CommonExtensions::padding(lv, 0));
}

std::optional<std::string> LevelConfig::LoadLvData(std::string_view fileName) {
    std::optional<std::string> text;
    // The asset handle goes out of scope with this statement, before the unload that follows.
    if (auto asset = engine::Resources::Load<engine::TextAsset>(GetLvFileName(fileName))) text = asset->text;
    engine::Resources::UnloadUnused();  // the level text is read once; do not keep the asset
    return text;
}

std::string LevelConfig::GetCurrentLevelFileName() {
    return std::string(kCurrentLevelPrefix) + GetLvFileName(currentLevel_) + std::string(kCurrentLevelSuffix);
}

std::string LevelConfig::BuildCurLevel(std::string_view /*text*/) {
    return engine::Files::PersistentDataPath().string() + GetCurrentLevelFileName();
}

void LevelConfig::Reset() {
    // Without ACC the time scale is left as it is. The level held in PlayerData is not reset
    // either.
    if (acc_) engine::Time::SetTimeScale(1.f);
    acc_ = false;
    maxReachedLevel_ = 1;
    currentLevel_ = 1;
    maxLv_ = 100;
    repeatLv_ = 100;
    moneyRate = 1.f;
    moneyRate2 = 1000000.f;
}
