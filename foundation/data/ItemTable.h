#pragma once
// The item tables: item rows with their weights (picked at random by weight), item names by
// number, and number pairs.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/data/CsvTableReader.h"
#include "foundation/data/WeightedPicker.h"

class ItemTable {
public:
    static constexpr std::string_view kItemTable = "tables/Item";
    static constexpr std::string_view kGroupTable = "tables/ItemGroup";
    static constexpr std::string_view kNameTable = "tables/ItemName";
    static constexpr std::string_view kPairTable = "tables/ItemPair";
    static constexpr std::string_view kTopLeft = "id";
    static constexpr std::string_view kPairTopLeft = "count";
    static constexpr std::string_view kTypeColumn = "type";
    static constexpr std::string_view kNumColumn = "num";
    static constexpr std::string_view kWeightColumn = "weight";

    // Reads the four tables; a number cell that does not read throws std::invalid_argument.
    static void Init();
    // Index of the first item row of that type and number (texts compared); -1 when none.
    static std::int32_t GetItemByType(std::string_view type, std::string_view num);
    // A random item row index by weight; -1 when nothing can be picked.
    static std::int32_t GetNextItem();

    static const std::vector<CsvRow>& Items() { return items; }
    static const std::map<std::int32_t, std::string>& Names() { return names; }
    static std::int32_t MaxItemNumber() { return maxItemNumber; }
    static const std::vector<std::pair<std::int32_t, std::int32_t>>& Pairs() { return pairs; }

private:
    static std::int32_t ParseInt(const CsvRow& row, std::string_view column);

    static inline std::vector<CsvRow> items;
    static inline std::map<std::string, CsvRow, std::less<>> groups;
    static inline std::map<std::int32_t, std::string> names;
    static inline std::int32_t maxItemNumber = -1;
    static inline std::vector<std::pair<std::int32_t, std::int32_t>> pairs;
    static inline std::optional<WeightedPicker> picker;
};
