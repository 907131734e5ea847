#include "foundation/data/PrefsExtensions.h"

#include <charconv>

namespace {
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
}  // namespace

bool PrefsExtensions::GetBool(std::string_view prefsName, bool prefsDefaultValue) {
    return engine::Prefs::GetInt(prefsName, prefsDefaultValue ? 1 : 0) > 0;
}

void PrefsExtensions::SetBool(std::string_view prefsName, bool prefsValue) {
    if (prefsName.empty()) return;
    engine::Prefs::SetInt(prefsName, prefsValue ? 1 : 0);
}

std::int64_t PrefsExtensions::StringToLongInt(std::string_view s, bool& parsed) {
    parsed = false;
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    if (!s.empty() && s.front() == '+') {
        s.remove_prefix(1);
        if (!s.empty() && s.front() == '-') return 0;  // "+-5" is no number
    }
    if (s.empty()) return 0;
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (error != std::errc() || end != s.data() + s.size()) return 0;
    parsed = true;
    return value;
}

std::int64_t PrefsExtensions::GetLong(std::string_view prefsName, std::int64_t prefsDefaultValue) {
    const std::string text = engine::Prefs::GetString(prefsName, "");
    if (text.empty()) return prefsDefaultValue;
    bool parsed = false;
    const std::int64_t value = StringToLongInt(text, parsed);
    return parsed ? value : prefsDefaultValue;
}

void PrefsExtensions::SetLong(std::string_view prefsName, std::int64_t prefsValue) {
    if (prefsName.empty()) return;
    engine::Prefs::SetString(prefsName, std::to_string(prefsValue));
}
