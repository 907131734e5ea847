#pragma once
// Preference store: typed int, float and string values by key, kept in SQLite. Every write is
// committed (and synced) before it returns, so it survives a crash of the program.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Engine-style static preference store over one current store. If nothing was opened when first
// used, the default store "prefs.sqlite3" in the persistent-data folder is opened. A store that
// is damaged is reported, moved aside as "<file>.damaged-<n>" and replaced by a fresh one. Reading
// a key stored as another type gives the default.
class Prefs {
public:
    // File name of the default store in the persistent-data folder.
    static constexpr std::string_view kFileName = "prefs.sqlite3";
    // Suffix of a damaged store moved aside; a number follows.
    static constexpr std::string_view kDamagedSuffix = ".damaged-";

    // Setters return false (and log an error) when the value could not be stored.
    static bool SetInt(std::string_view key, int value);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static bool SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float defaultValue = 0.f);
    static bool SetString(std::string_view key, std::string_view value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static bool HasKey(std::string_view key);
    static bool DeleteKey(std::string_view key);
    static bool DeleteAll();
    // Nothing to do: every write is durable already. Kept for engine-style callers.
    static void Save() {}

    // Makes the store at path current, creating it if missing. On failure logs an error, falls back
    // to an in-memory store (values are then not kept) and returns false.
    static bool Open(const std::filesystem::path& path);
    // Makes a fresh, empty in-memory store current (tests).
    static void UseInMemory();
    // Closes the current store; the next use opens the default one.
    static void Close();
};

}  // namespace engine
