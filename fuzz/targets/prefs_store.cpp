// Preference values from a damaged store: the input is the store file as found on disk. It is
// opened (a damaged one is moved aside for a fresh store) and read; every value written after
// must read back, also after the store is closed and opened again.
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "foundation/audio/AuManager.h"
#include "foundation/data/PlayerData.h"
#include "foundation/data/PrefsExtensions.h"
#include "foundation/locale/LocaleManager.h"
#include "fuzz/FuzzSupport.h"

namespace {

namespace fs = std::filesystem;

// Keys the seed stores hold with each kind of value, and one no store has.
constexpr std::string_view kKeys[] = {PlayerData::kGoldKey, PlayerData::kCurLevelKey,         PlayerData::kEnergyKey,
                                      AuManager::kSoundKey, LocaleManager::kSavedLanguageKey, "Fuzz.Missing"};
constexpr std::string_view kIntKey = "Fuzz.Int";
constexpr std::string_view kFloatKey = "Fuzz.Float";
constexpr std::string_view kTextKey = "Fuzz.Text";
constexpr int kInt = 123456789;
constexpr float kFloat = 0.625f;
constexpr std::string_view kText = "written \xC3\xA9 text";

void ReadAll() {
    for (std::string_view key : kKeys) {
        engine::Prefs::HasKey(key);
        engine::Prefs::GetInt(key, -7);
        engine::Prefs::GetFloat(key, -7.f);
        engine::Prefs::GetString(key, "default");
        bool parsed = false;
        PrefsExtensions::StringToLongInt(engine::Prefs::GetString(key, ""), parsed);
        PrefsExtensions::GetLong(key, -7);
        PrefsExtensions::GetBool(key, true);
    }
}

// The values written, read back; written tells which writes were taken.
void CheckWritten(const bool written[3], std::string_view when) {
    if (written[0]) fuzz::Check(engine::Prefs::GetInt(kIntKey, 0) == kInt, "an int does not read back", when);
    if (written[1]) fuzz::Check(engine::Prefs::GetFloat(kFloatKey, 0.f) == kFloat, "a float does not read back", when);
    if (written[2]) fuzz::Check(engine::Prefs::GetString(kTextKey, "") == kText, "a text does not read back", when);
    // A value of one kind never reads as another.
    if (written[0]) fuzz::Check(engine::Prefs::GetString(kIntKey, "d") == "d", "an int reads as text", when);
    if (written[2]) fuzz::Check(engine::Prefs::GetInt(kTextKey, -3) == -3, "a text reads as an int", when);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::LogCapture quiet;
    const fs::path folder = fuzz::ScratchDir() / "store";
    std::error_code ec;
    fs::remove_all(folder, ec);
    fs::create_directories(folder, ec);
    const fs::path path = folder / engine::Prefs::kFileName;
    {
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }

    const bool opened = engine::Prefs::Open(path);
    ReadAll();
    // A rejected read (a value of another kind, a value out of range) leaves the store usable.
    const bool written[3] = {engine::Prefs::SetInt(kIntKey, kInt), engine::Prefs::SetFloat(kFloatKey, kFloat),
                             engine::Prefs::SetString(kTextKey, kText)};
    fuzz::Check(!opened || (written[0] && written[1] && written[2]), "an opened store refuses a write");
    CheckWritten(written, "after writing");
    ReadAll();
    if (opened) {
        engine::Prefs::Close();
        fuzz::Check(engine::Prefs::Open(path), "a store that took writes does not open again");
        CheckWritten(written, "after opening again");
        fuzz::Check(engine::Prefs::DeleteKey(kIntKey) && !engine::Prefs::HasKey(kIntKey), "a key does not delete");
    }
    engine::Prefs::UseInMemory();
    return 0;
}
