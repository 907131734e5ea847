// CSV table reader: rows by header, rows by key and typed sections, over any text. A table whose
// cells hold no quotes is written back as CSV and must read the same.
#include <cstdint>
#include <stdexcept>
#include <string>

#include "engine/Log.h"
#include "foundation/data/CsvTableReader.h"
#include "fuzz/FuzzSupport.h"

namespace {

constexpr std::string_view kTable = "tables/Fuzz";
constexpr std::string_view kTopLeft = "id";

template <class T>
void ReadSections() {
    try {
        const auto sections = CsvTableReader::ReadArr<T>(kTable);
        for (const auto& [name, rows] : sections) {
            fuzz::Check(CsvTableReader::Lower(name) == name, "section names are lower case", name);
            for (const auto& row : rows) fuzz::Check(row.size() == rows.front().size(), "a section is rectangular");
        }
    } catch (const std::invalid_argument&) {
        // A cell that does not convert is a clear, expected refusal.
    }
}

// Header cells are column names as split, not cleaned: they are written bare. Data cells are
// quoted where they hold a separator.
std::string WriteBack(const std::vector<CsvRow>& rows, const std::vector<std::string>& columns) {
    std::string text;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t i = 0; i < columns.size(); ++i) {
            if (i > 0) text += CsvTableReader::kCellSeparator;
            auto cell = rows[r].find(columns[i]);
            const std::string value = cell == rows[r].end() ? std::string() : cell->second;
            const bool quote = r > 0 && value.find(CsvTableReader::kCellSeparator) != std::string::npos;
            text += quote ? CsvTableReader::kQuote + value + CsvTableReader::kQuote : value;
        }
        text += '\n';
    }
    return text;
}

// Written-back text reads as the same rows when no cell can change how a row splits.
void RoundTrip(const std::vector<CsvRow>& rows) {
    if (rows.empty()) return;
    // The key column first, so the written-back header is found where the first one was.
    if (!rows.front().contains(kTopLeft)) return;
    std::vector<std::string> columns{std::string(kTopLeft)};
    for (const auto& [name, cell] : rows.front()) {
        if (name.find_first_of("\",\r\n") != std::string::npos || name != CsvTableReader::Clean(name)) return;
        if (name != kTopLeft) columns.push_back(name);
    }
    for (const CsvRow& row : rows) {
        for (const auto& [name, cell] : row) {
            if (cell.find(CsvTableReader::kQuote) != std::string::npos) return;
        }
    }
    const std::string text = WriteBack(rows, columns);
    fuzz::PutAsset(kTable, ".csv", text);
    const std::vector<CsvRow> again = CsvTableReader::ReadList(kTable, kTopLeft);
    fuzz::Check(again.size() <= rows.size(), "written-back table has more rows", text);
    std::size_t kept = 0;
    for (const CsvRow& row : rows) {
        bool any = false;
        for (const auto& [name, cell] : row) any = any || !cell.empty();
        if (!any) continue;
        fuzz::Check(kept < again.size(), "written-back table lost a row", text);
        for (const auto& [name, cell] : row) {
            auto found = again[kept].find(name);
            const std::string back = found == again[kept].end() ? std::string() : found->second;
            fuzz::Check(back == cell, "a cell does not read back equal", name + ": [" + cell + "] -> [" + back + "]");
        }
        ++kept;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::LogCapture quiet;
    fuzz::PutAsset(kTable, ".csv", fuzz::Text(data, size));

    const std::vector<CsvRow> rows = CsvTableReader::ReadList(kTable, kTopLeft);
    // Cleaning trims before it removes the byte-order mark, so a mark next to a quote can leave
    // the quote: only cells without one must come back unchanged.
    const bool marked = fuzz::Text(data, size).find(CsvTableReader::kRemovedText) != std::string_view::npos;
    for (const CsvRow& row : rows) {
        for (const auto& [name, cell] : row) {
            fuzz::Check(CsvTableReader::Lower(name) == name, "column names are lower case", name);
            fuzz::Check(marked || cell == CsvTableReader::Clean(cell), "cells come cleaned", cell);
        }
    }
    for (const auto& [key, row] : CsvTableReader::ReadDict(kTable, kTopLeft)) {
        fuzz::Check(CsvTableReader::Lower(key) == key, "keys are lower case", key);
        auto cell = row.find(kTopLeft);
        fuzz::Check(cell != row.end() && CsvTableReader::Lower(cell->second) == key, "a row sits under its own key",
                    key);
    }
    ReadSections<std::string>();
    ReadSections<int>();
    ReadSections<std::int64_t>();
    ReadSections<float>();
    ReadSections<bool>();
    RoundTrip(rows);
    return 0;
}
