/*
 * Holds the language table in memory, loading it at the first lookup and answering by key and
 * column. Get signals a missing text with an empty string, which lets the locale manager try its
 * default language, while TestGet gives the key back.
 */
#include "foundation/locale/langs.h"

#include "foundation/locale/LangCsvReader.h"
#include "foundation/locale/LocaleManager.h"

void langs::Init() {
    if (!loaded) Reload();
}

void langs::Reload() {
    // Replaces all rows, so pointers handed out earlier by GetDict are no longer valid.
    table = LangCsvReader::ReadDict(kLanguageTable);
    loaded = true;
}

std::string langs::Get(std::string_view key) {
    Init();
    auto row = table.find(key);
    if (row == table.end()) return {};
    auto cell = row->second.find(LocaleManager::getLanguage());
    return cell == row->second.end() ? std::string() : cell->second;
}

std::string langs::TestGet(std::string_view language, std::string_view key) {
    Init();
    auto row = table.find(key);
    if (row == table.end()) return std::string(key);
    auto cell = row->second.find(language);
    // An existing but empty cell comes back empty, not as the key.
    return cell == row->second.end() ? std::string(key) : cell->second;
}

const CsvRow* langs::GetDict(std::string_view key) {
    Init();
    auto row = table.find(key);
    return row == table.end() ? nullptr : &row->second;
}

void langs::Unload() {
    table.clear();
    loaded = false;
}
