#pragma once
// Country codes shared by the game's localisation and the reward layer; stored as their integer.
#include <cstdint>
#include <iterator>
#include <string_view>

enum class ECountryCode : std::int32_t {
    NONE = 0,
    RU = 1,
    PH = 2,
    KR = 3,
    MY = 4,
    BR = 5,
    JP = 6,
    TH = 7,
    AR = 8,
    MX = 9,
    CO = 10,
    ID = 11,
    VN = 12,
    ZH = 13,
    EN = 14,
};

// The enumeration name of a code ("TH"); the integer of an unnamed value has no name and gives "".
inline std::string_view ECountryCodeName(ECountryCode code) {
    static constexpr std::string_view kNames[] = {"NONE", "RU", "PH", "KR", "MY", "BR", "JP", "TH",
                                                  "AR",   "MX", "CO", "ID", "VN", "ZH", "EN"};
    const auto index = static_cast<std::int32_t>(code);
    if (index < 0 || index >= static_cast<std::int32_t>(std::size(kNames))) return {};
    return kNames[index];
}
