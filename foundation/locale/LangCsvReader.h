#pragma once
// Reads the language table: one row per text key, one column per language, split like the other
// CSV tables. Keeps the header row and the display-name row for the locale manager and the
// language selector.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/data/CsvTableReader.h"

class LangCsvReader {
public:
    // Name of the key column (the header's top-left cell).
    static constexpr std::string_view kKeyColumn = "key";
    // First cell of the row holding each language's display name.
    static constexpr std::string_view kDisplayNameMarker = "#name";
    static constexpr std::string_view kTrimSet = "\"";
    // In data rows this text stands for a line break.
    static constexpr std::string_view kEscapeText = "\\n";
    static constexpr std::string_view kEscapeReplacement = "\n";
    static constexpr std::string_view kRepeatedKeyPrefix = "LangCsvReader: repeated key '";
    static constexpr std::string_view kRepeatedKeySuffix = "'; the later row wins";

    // The header row's cells as split from the lower-cased row (not cleaned).
    static inline std::vector<std::string> header;
    // The display-name row's cells as split (not cleaned).
    static inline std::vector<std::string> nameRow;

    // Every row from the header on (blank rows included), column name to cleaned cell.
    static std::vector<CsvRow> Read(std::string_view file);
    // The rows by their key in lower case; a repeated key logs an error and the later row wins.
    static std::map<std::string, CsvRow, std::less<>> ReadDict(std::string_view file);

    // A cell as the language table cleans it.
    static std::string Clean(std::string_view cell, bool dataRow);
};
