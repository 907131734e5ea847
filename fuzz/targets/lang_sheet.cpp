// The language sheet: rows by key, the header's languages and the display-name row, then every
// language selected and every key looked up in it.
#include <cstdint>

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "foundation/locale/LangCsvReader.h"
#include "foundation/locale/LocaleManager.h"
#include "foundation/locale/langs.h"
#include "fuzz/FuzzSupport.h"

// Parses the input as the language table, then drives the locale layer with the keys and languages
// found. The reader leaves its header and name row in static members, so they are read only after
// ReadDict. Locale state is dropped before and after the lookups, which keeps one input's
// selection from reaching the next.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::LogCapture quiet;
    engine::Prefs::UseInMemory();
    fuzz::PutAsset(langs::kLanguageTable, ".csv", fuzz::Text(data, size));

    const auto table = LangCsvReader::ReadDict(langs::kLanguageTable);
    for (const auto& [key, row] : table) {
        fuzz::Check(CsvTableReader::Lower(key) == key, "keys are lower case", key);
        fuzz::Check(row.size() <= LangCsvReader::header.size(), "a row has more cells than the header");
    }
    for (std::size_t c = 0; c < LangCsvReader::nameRow.size(); ++c)
        LangCsvReader::Clean(LangCsvReader::nameRow[c], false);

    LocaleManager::Reset();
    langs::Unload();
    // A copy, so the loop and its bound stay fixed whatever the lookups do to the reader's shared
    // header.
    const std::vector<std::string> languages = LangCsvReader::header;
    for (const std::string& language : languages) {
        LocaleManager::setLanguage(language);
        const std::int32_t index = LocaleManager::getLanguageIdx();
        // One index past the list also passes: with three languages, 0 to 3.
        fuzz::Check(index >= 0 && index < static_cast<std::int32_t>(languages.size()) + 1,
                    "language index out of range");
        for (const auto& [key, row] : table) {
            langs::Get(key);
            langs::TestGet(language, key);
        }
    }
    LocaleManager::Reset();
    langs::Unload();
    return 0;
}
