/*
 * Turns a language table into rows keyed by lower-case column name. Read looks for the header row
 * by its first cell and pairs the cells from there on with it by position; ReadDict indexes those
 * rows by their first column. Each Read also replaces header and nameRow.
 */
#include "foundation/locale/LangCsvReader.h"

#include "engine/Log.h"

std::string LangCsvReader::Clean(std::string_view cell, bool dataRow) {
    std::string out(CsvTableReader::Trim(cell, kTrimSet));
    CsvTableReader::RemoveAll(out, CsvTableReader::kRemovedText);
    if (dataRow) {
        for (std::size_t at = out.find(kEscapeText); at != std::string::npos; at = out.find(kEscapeText, at)) {
            out.replace(at, kEscapeText.size(), kEscapeReplacement);
            // Resumes after the inserted text, so a replacement is not scanned again.
            at += kEscapeReplacement.size();
        }
    }
    return out;
}

std::vector<CsvRow> LangCsvReader::Read(std::string_view file) {
    std::vector<CsvRow> result;
    header.clear();
    nameRow.clear();
    std::string text;
    if (!CsvTableReader::LoadText(file, text)) return result;
    const std::vector<std::string> rows = CsvTableReader::SplitRows(text);
    if (rows.size() < 2) return result;
    std::size_t first = rows.size();
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // Lower-cased whole, so the key column is found in any case and the header's names become
        // lower-case map keys.
        std::vector<std::string> cells = CsvTableReader::SplitCells(CsvTableReader::Lower(rows[r]));
        if (Clean(cells.front(), false) == kKeyColumn) {
            first = r;
            header = std::move(cells);
            break;
        }
    }
    if (first == rows.size()) return result;
    // Starts at the header row itself, so the first result holds the column names in their
    // original case, with escapes left as written.
    for (std::size_t r = first; r < rows.size(); ++r) {
        const std::vector<std::string> cells = CsvTableReader::SplitCells(rows[r]);
        const bool dataRow = r != first;
        if (Clean(cells.front(), false) == kDisplayNameMarker) nameRow = cells;
        CsvRow row;
        // With 3 columns, a row of 5 cells loses the last 2, and a row of 2 simply has no entry
        // for the third.
        for (std::size_t i = 0; i < cells.size() && i < header.size(); ++i) row[header[i]] = Clean(cells[i], dataRow);
        result.push_back(std::move(row));
    }
    return result;
}

std::map<std::string, CsvRow, std::less<>> LangCsvReader::ReadDict(std::string_view file) {
    std::map<std::string, CsvRow, std::less<>> table;
    for (CsvRow& row : Read(file)) {
        // A row exists only if Read found a header, so front() has an element here.
        const std::string key = CsvTableReader::Lower(row[header.front()]);
        if (table.contains(key)) {
            engine::Log::Error(std::string(kRepeatedKeyPrefix) + key + std::string(kRepeatedKeySuffix));
        }
        // After a repeated key is logged, the later row replaces the earlier one.
        table[key] = std::move(row);
    }
    return table;
}
