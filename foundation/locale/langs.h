#pragma once
// The game's language table, read once at the first lookup.
#include <map>
#include <string>
#include <string_view>

#include "foundation/data/CsvTableReader.h"

class langs {
public:
    static constexpr std::string_view kLanguageTable = "tables/Language";

    static void Init();
    static void Reload();
    // key's text in the current language; empty when the key (compared exactly) or the column is
    // missing.
    static std::string Get(std::string_view key);
    // key's text in language; the key itself when either is missing.
    static std::string TestGet(std::string_view language, std::string_view key);
    static const CsvRow* GetDict(std::string_view key);

    // Tests: forgets the table.
    static void Unload();

private:
    static inline std::map<std::string, CsvRow, std::less<>> table;
    static inline bool loaded = false;
};
