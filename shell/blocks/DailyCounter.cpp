/*
 * Keeps a count that goes back to zero when the game day changes. Reads and writes both pass
 * through DayCheck first, which compares the stamp loaded at construction with the current day.
 */
#include "shell/blocks/DailyCounter.h"

#include <charconv>
#include <optional>

#include "foundation/data/PlayerData.h"
#include "foundation/text/CommonExtensions.h"
#include "foundation/time/GameTime.h"
#include "foundation/util/GameLog.h"

DailyCounter::DailyCounter(std::string name)
    : name_(std::move(name)), stampKey_(std::string(kStampPrefix) + name_) {
    stamp_ = Read(stampKey_, kBadStamp);
}

std::int32_t DailyCounter::Read(const std::string& key, std::string_view warning) {
    const std::optional<std::string> text = CommonExtensions::GetVal(PlayerData::I().DailyList(), key);
    if (!text) return 0;
    std::int32_t value = 0;
    const char* end = text->data() + text->size();
    const auto [at, error] = std::from_chars(text->data(), end, value);
    // The whole text must parse: "12x" stops at the x, so it is warned about and read as 0.
    if (error == std::errc{} && at == end) return value;
    GameLog::LogWarning(warning, key, *text);
    return 0;
}

void DailyCounter::DayCheck() {
    const std::int32_t today = GameTime::GetCurDays();
    // The test is for difference, not for a later day, so a day number that goes back also resets
    // the count.
    if (today == stamp_) return;
    stamp_ = today;
    PlayerData::I().SetDailyList(stampKey_, today);
    PlayerData::I().SetDailyList(name_, 0);
}

std::int32_t DailyCounter::Get() {
    DayCheck();
    return Read(name_, kBadValue);
}

void DailyCounter::Set(std::int32_t value) {
    DayCheck();
    PlayerData::I().SetDailyList(name_, value);
}

void DailyCounter::Add(std::int32_t value) { Set(Get() + value); }
