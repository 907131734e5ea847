/*
 * Turns a delimited text resource into rows keyed by column name. ReadList loads the text, splits
 * it into rows, finds the header and maps the cells of the rows from there on to the header's
 * names; ReadDict then re-keys that result by one column. The helpers keep no state, and both
 * splitters return at least one element even for empty text, which lets ReadList take a row's
 * first cell unchecked.
 */
#include "foundation/data/CsvTableReader.h"

#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/Resources.h"

std::vector<std::string> CsvTableReader::SplitRows(std::string_view text) {
    std::vector<std::string> rows;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n' && text[i] != '\r') continue;
        rows.emplace_back(text.substr(start, i - start));
        // Skips the second half of a CRLF, which would otherwise add an empty row after the line.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    rows.emplace_back(text.substr(start));
    return rows;
}

// Quote marks stay in the cell for Clean to trim: "a,b",c gives "a,b" with its quotes, then c. A
// doubled quote flips the state twice and so leaves it unchanged.
std::vector<std::string> CsvTableReader::SplitCells(std::string_view row) {
    std::vector<std::string> cells;
    bool quoted = false;
    std::size_t start = 0;
    for (std::size_t i = 0; i < row.size(); ++i) {
        if (row[i] == kQuote) {
            quoted = !quoted;
        } else if (row[i] == kCellSeparator && !quoted) {
            cells.emplace_back(row.substr(start, i - start));
            start = i + 1;
        }
    }
    cells.emplace_back(row.substr(start));
    return cells;
}

std::string_view CsvTableReader::Trim(std::string_view text, std::string_view set) {
    const std::size_t first = text.find_first_not_of(set);
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(set);
    return text.substr(first, last - first + 1);
}

void CsvTableReader::RemoveAll(std::string& text, std::string_view what) {
    // An empty string is found at every position, so without this the loop would never end.
    if (what.empty()) return;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at))
        text.erase(at, what.size());
}

std::string CsvTableReader::Clean(std::string_view cell) {
    std::string out(Trim(cell, kTrimSet));
    RemoveAll(out, kRemovedText);
    return out;
}

std::string CsvTableReader::Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

bool CsvTableReader::LoadText(std::string_view file, std::string& out) {
    const auto asset = engine::Resources::Load<engine::TextAsset>(file);
    if (!asset) {
        engine::Log::Error(std::string(kMissingTable) + std::string(file));
        return false;
    }
    out = asset->text;
    // A byte-order mark is no content; left in, it would spoil the first column's name.
    if (out.starts_with(kRemovedText)) out.erase(0, kRemovedText.size());
    return true;
}

std::vector<CsvRow> CsvTableReader::ReadList(std::string_view file, std::string_view lefttopName) {
    std::vector<CsvRow> result;
    std::string text;
    if (!LoadText(file, text)) return result;
    const std::vector<std::string> rows = SplitRows(text);
    if (rows.size() < 2) return result;
    const std::string lefttop = Lower(lefttopName);
    std::size_t header = rows.size();
    std::vector<std::string> names;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // The lower-cased copy serves only the match and the column names; data cells are split
        // again from rows and so keep their case.
        std::vector<std::string> cells = SplitCells(Lower(rows[r]));
        if (Clean(cells.front()) == lefttop) {
            header = r;
            names = std::move(cells);
            break;
        }
    }
    if (header == rows.size()) return result;
    for (std::size_t r = header; r < rows.size(); ++r) {
        const std::vector<std::string> cells = SplitCells(rows[r]);
        CsvRow row;
        bool any = false;
        // Cells beyond the last named column are dropped, and a short row simply lacks the later
        // keys.
        for (std::size_t i = 0; i < cells.size() && i < names.size(); ++i) {
            std::string cell = Clean(cells[i]);
            any = any || !cell.empty();
            row[names[i]] = std::move(cell);
        }
        if (any) result.push_back(std::move(row));
    }
    return result;
}

std::map<std::string, CsvRow, std::less<>> CsvTableReader::ReadDict(std::string_view file,
                                                                    std::string_view lefttopName) {
    const std::string lefttop = Lower(lefttopName);
    std::map<std::string, CsvRow, std::less<>> result;
    // The header row becomes an entry too: with Id as the top-left name it is stored under id,
    // unless a later row has that key. Rows with an empty key cell share the empty key.
    for (CsvRow& row : ReadList(file, lefttop)) {
        auto key = row.find(lefttop);
        if (key == row.end()) continue;  // the header's top-left cell was quoted or padded
        std::string name = Lower(key->second);
        result[std::move(name)] = std::move(row);
    }
    return result;
}
