#pragma once
// Reply members the server sends as a number or as a number in text form.
#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "reward/core/DoubleExtensions.h"

namespace ReplyNumbers {

// Replaces a text member of data by its number; a missing or numeric member stays. False (member
// untouched) for a text that is not a finite number.
inline bool ReplaceTextNumber(nlohmann::json& data, std::string_view member) {
    if (!data.is_object()) return true;
    const auto it = data.find(std::string(member));
    if (it == data.end() || !it->is_string()) return true;
    try {
        const double value = DoubleExtensions::ParseToDouble(it->get<std::string>());
        if (!std::isfinite(value)) return false;
        *it = value;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// A member read as a double from a number or a text; fallback when missing or unreadable.
inline double NumberOf(const nlohmann::json& data, std::string_view member, double fallback) {
    if (!data.is_object()) return fallback;
    const auto it = data.find(std::string(member));
    if (it == data.end()) return fallback;
    if (it->is_number()) return it->get<double>();
    if (!it->is_string()) return fallback;
    try {
        const double value = DoubleExtensions::ParseToDouble(it->get<std::string>());
        return std::isfinite(value) ? value : fallback;
    } catch (const std::exception&) {
        return fallback;
    }
}

}  // namespace ReplyNumbers
