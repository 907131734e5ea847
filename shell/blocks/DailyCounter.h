#pragma once
// A named whole number that starts again from 0 every game day. Its value and its day stamp live
// in PlayerData's daily list: the value under the name, the stamp under a prefix and the name.
#include <cstdint>
#include <string>
#include <string_view>

class DailyCounter {
public:
    static constexpr std::string_view kStampPrefix = "DailyCounter.Day#";
    static constexpr std::string_view kBadStamp = "DailyCounter: stored day does not read; taken as none:";
    static constexpr std::string_view kBadValue = "DailyCounter: stored count does not read; taken as 0:";

    explicit DailyCounter(std::string name);

    std::int32_t Get();
    void Set(std::int32_t value);
    void Add(std::int32_t value);

    const std::string& name() const { return name_; }

private:
    // A new game day stores the day and the value 0.
    void DayCheck();
    // The stored entry when it reads as a whole number; a damaged one is warned about.
    static std::int32_t Read(const std::string& key, std::string_view warning);

    std::string name_;
    std::string stampKey_;
    std::int32_t stamp_ = 0;
};
