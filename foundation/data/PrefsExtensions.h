#pragma once
// Values the preference store lacks: bool (as an int entry), int64 (as invariant decimal text) and
// whole records (as the engine's JSON text of their ENGINE_FIELDS). Missing or malformed data
// always gives the default.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/JsonUtility.h"
#include "engine/Prefs.h"

class PrefsExtensions {
public:
    static bool GetBool(std::string_view prefsName, bool prefsDefaultValue);
    // Stores 1 or 0; an empty key stores nothing.
    static void SetBool(std::string_view prefsName, bool prefsValue);

    // Parses an optionally signed decimal integer with white space around it (invariant culture).
    // parsed tells whether s held one; on failure the result is 0.
    static std::int64_t StringToLongInt(std::string_view s, bool& parsed);
    static std::int64_t GetLong(std::string_view prefsName, std::int64_t prefsDefaultValue);
    // Stores the invariant decimal text; an empty key stores nothing.
    static void SetLong(std::string_view prefsName, std::int64_t prefsValue);

    // Stores the record's JSON text; an empty key stores nothing.
    template <class T>
    static void SetObject(std::string_view prefsName, const T& prefsValue) {
        if (prefsName.empty()) return;
        engine::Prefs::SetString(prefsName, engine::JsonUtility::ToJson(prefsValue));
    }
    // The stored record, or the default when the key is empty, the text absent or empty, or the
    // text does not read as T.
    template <class T>
    static T GetObject(std::string_view prefsName, const T& prefsDefaultValue) {
        if (prefsName.empty()) return prefsDefaultValue;
        const std::string text = engine::Prefs::GetString(prefsName, "");
        if (text.empty()) return prefsDefaultValue;
        T value{};
        if (!engine::JsonUtility::FromJsonOverwrite(text, value)) return prefsDefaultValue;
        return value;
    }
};
