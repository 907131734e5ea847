#pragma once
// The game log: values joined into one information line. Warnings of the game (missing panels and
// UI objects) are written the same way, marked by a prefix and suffix.
#include <string>
#include <string_view>

#include "engine/Log.h"
#include "foundation/text/TextOf.h"

class GameLog {
public:
    static constexpr std::string_view kLogSeparator = " ";
    static constexpr std::string_view kNullValueText = "null";
    static constexpr std::string_view kWarningPrefix = "[warning] ";
    static constexpr std::string_view kWarningSuffix = "";

    // One information line: the values' texts joined by kLogSeparator, kNullValueText for a
    // missing value (null pointer, empty handle or optional).
    template <class... Ts>
    static void Log(const Ts&... v) {
        engine::Log::Info(Join(v...));
    }
    // The same text between the warning prefix and suffix, also as an information line.
    template <class... Ts>
    static void LogWarning(const Ts&... v) {
        engine::Log::Info(std::string(kWarningPrefix) + Join(v...) + std::string(kWarningSuffix));
    }

    template <class... Ts>
    static std::string Join(const Ts&... v) {
        std::string out;
        bool first = true;
        auto add = [&](const auto& value) {
            if (!first) out += kLogSeparator;
            first = false;
            out += IsMissingValue(value) ? std::string(kNullValueText) : TextOf(value);
        };
        (add(v), ...);
        return out;
    }
};
