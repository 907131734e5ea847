#pragma once
// Reads delimited table texts (CSV text resources) into rows keyed by column name. The header row
// is the first row whose top-left cell, cleaned and lower-cased, equals the name the caller gives.
// Rows split at line breaks (CRLF, LF or CR); cells split at commas outside double quotes.
#include <charconv>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// One table row: column name (lower case) to cell text (cleaned, case kept).
using CsvRow = std::map<std::string, std::string, std::less<>>;

class CsvTableReader {
public:
    // Removed from every cell: the UTF-8 byte-order mark spreadsheet exports put before the first cell.
    static constexpr std::string_view kRemovedText = "\xEF\xBB\xBF";
    // Trimmed from both ends of a cell.
    static constexpr std::string_view kTrimSet = "\" \n\r";
    static constexpr char kCellSeparator = ',';
    static constexpr char kQuote = '"';
    static constexpr std::string_view kMissingTable = "CsvTableReader: table resource missing: ";
    static constexpr std::string_view kBadCell = "CsvTableReader: cell does not convert: ";
    static constexpr std::string_view kTrueText = "true";
    static constexpr std::string_view kFalseText = "false";

    // Rows of file from the header row on (the header row first, mapped to its own cells); rows
    // whose cells are all empty are dropped.
    static std::vector<CsvRow> ReadList(std::string_view file, std::string_view lefttopName);
    // The rows by their top-left column's value in lower case; a later row replaces an earlier one.
    static std::map<std::string, CsvRow, std::less<>> ReadDict(std::string_view file, std::string_view lefttopName);
    // Sections of typed rows by section name (lower case); a repeated name replaces the earlier
    // section. A cell that does not convert to T throws std::invalid_argument.
    template <class T>
    static std::map<std::string, std::vector<std::vector<T>>, std::less<>> ReadArr(std::string_view file);

    // Shared with the language table reader.
    static std::vector<std::string> SplitRows(std::string_view text);
    static std::vector<std::string> SplitCells(std::string_view row);
    static std::string Clean(std::string_view cell);
    static std::string Lower(std::string_view text);
    // Trims any of the characters of set from both ends.
    static std::string_view Trim(std::string_view text, std::string_view set);
    static void RemoveAll(std::string& text, std::string_view what);
    // The text of a text resource; nullopt (with an error) when missing.
    static bool LoadText(std::string_view file, std::string& out);

    template <class T>
    static T ConvertCell(const std::string& cell);
};

template <class T>
T CsvTableReader::ConvertCell(const std::string& cell) {
    if constexpr (std::is_same_v<T, std::string>) {
        return cell;
    } else if constexpr (std::is_same_v<T, bool>) {
        const std::string lower = Lower(cell);
        if (lower == kTrueText) return true;
        if (lower == kFalseText) return false;
        throw std::invalid_argument(std::string(kBadCell) + cell);
    } else if constexpr (std::is_arithmetic_v<T>) {
        T value{};
        const char* begin = cell.data();
        const char* end = begin + cell.size();
        if (begin != end && *begin == '+') ++begin;
        const auto [stop, error] = std::from_chars(begin, end, value);
        if (error != std::errc() || stop != end || begin == end) {
            throw std::invalid_argument(std::string(kBadCell) + cell);
        }
        return value;
    } else {
        static_assert(sizeof(T) == 0, "ReadArr converts to text, bool and numbers");
    }
}

template <class T>
std::map<std::string, std::vector<std::vector<T>>, std::less<>> CsvTableReader::ReadArr(std::string_view file) {
    std::map<std::string, std::vector<std::vector<T>>, std::less<>> sections;
    std::string text;
    if (!LoadText(file, text)) return sections;
    const std::vector<std::string> rows = SplitRows(text);
    std::vector<std::vector<std::string>> cells;
    cells.reserve(rows.size());
    for (const std::string& row : rows) {
        std::vector<std::string> cleaned;
        for (const std::string& cell : SplitCells(row)) cleaned.push_back(Clean(cell));
        cells.push_back(std::move(cleaned));
    }
    auto firstNonEmpty = [&](std::size_t r) -> std::ptrdiff_t {
        for (std::size_t c = 0; c < cells[r].size(); ++c) {
            if (!cells[r][c].empty()) return static_cast<std::ptrdiff_t>(c);
        }
        return -1;
    };
    std::size_t r = 0;
    while (true) {
        // Section name: the first non-empty cell of the next row that has one.
        while (r < cells.size() && firstNonEmpty(r) < 0) ++r;
        if (r >= cells.size()) break;
        const std::string name = Lower(cells[r][static_cast<std::size_t>(firstNonEmpty(r))]);
        ++r;
        // Block columns: from the first to the last non-empty cell of the next row that has one.
        while (r < cells.size() && firstNonEmpty(r) < 0) ++r;
        if (r >= cells.size()) break;
        const auto first = static_cast<std::size_t>(firstNonEmpty(r));
        std::size_t last = first;
        for (std::size_t c = first; c < cells[r].size(); ++c) {
            if (!cells[r][c].empty()) last = c;
        }
        const std::size_t count = last - first + 1;
        std::vector<std::vector<T>> block;
        for (; r < cells.size(); ++r) {
            std::vector<T> values;
            for (std::size_t c = first; c <= last && c < cells[r].size(); ++c) {
                if (!cells[r][c].empty()) values.push_back(ConvertCell<T>(cells[r][c]));
            }
            if (values.size() != count) break;  // this row starts the search for the next name
            block.push_back(std::move(values));
        }
        sections[name] = std::move(block);
    }
    return sections;
}
