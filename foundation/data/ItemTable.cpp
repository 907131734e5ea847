/*
 * Loads the item tables into static members and answers lookups and weighted picks from them. Init
 * has to run before the lookups give results, and running it again replaces the contents. Weights
 * are collected in row order, so a picked number is an index into items.
 */
#include "foundation/data/ItemTable.h"

#include <algorithm>

#include "foundation/text/CommonExtensions.h"

std::int32_t ItemTable::ParseInt(const CsvRow& row, std::string_view column) {
    auto found = row.find(column);
    // A missing column converts exactly as an empty cell would.
    return CsvTableReader::ConvertCell<std::int32_t>(found == row.end() ? std::string() : found->second);
}

void ItemTable::Init() {
    items = CsvTableReader::ReadList(kItemTable, kTopLeft);
    // Removed before the weights are gathered, so index 0 is the first data row in both items and
    // weights.
    if (!items.empty()) items.erase(items.begin());  // the header
    std::vector<std::int32_t> weights;
    weights.reserve(items.size());
    for (CsvRow& row : items) {
        weights.push_back(ParseInt(row, kWeightColumn));
        std::string& type = row[std::string(kTypeColumn)];
        // Types are held in lower case, so GetItemByType has to be given lower-case text to match.
        type = CommonExtensions::Lowerize(type);
    }
    picker.emplace(weights);

    groups = CsvTableReader::ReadDict(kGroupTable, kTopLeft);

    names.clear();
    maxItemNumber = -1;
    for (const auto& [key, row] : CsvTableReader::ReadDict(kNameTable, kTopLeft)) {
        if (key == kTopLeft) continue;
        const auto number = CsvTableReader::ConvertCell<std::int32_t>(key);
        auto type = row.find(kTypeColumn);
        names[number] = type == row.end() ? std::string() : type->second;
        maxItemNumber = std::max(maxItemNumber, number);
    }

    pairs.clear();
    const std::vector<CsvRow> pairRows = CsvTableReader::ReadList(kPairTable, kPairTopLeft);
    // Row 0 is the header here too, so reading starts at 1.
    for (std::size_t i = 1; i < pairRows.size(); ++i) {
        pairs.emplace_back(ParseInt(pairRows[i], kPairTopLeft), ParseInt(pairRows[i], kWeightColumn));
    }
}

std::int32_t ItemTable::GetItemByType(std::string_view type, std::string_view num) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        auto t = items[i].find(kTypeColumn);
        auto n = items[i].find(kNumColumn);
        if (t != items[i].end() && n != items[i].end() && t->second == type && n->second == num) {
            return static_cast<std::int32_t>(i);
        }
    }
    return -1;
}

std::int32_t ItemTable::GetNextItem() { return picker ? picker->GetNext(-1) : WeightedPicker({}).GetNext(-1); }
