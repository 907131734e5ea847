// The item tables built on the CSV reader: the input is read as each of the four item tables, then
// looked up and picked from. A number cell that does not read is refused with invalid_argument.
#include <cstdint>
#include <stdexcept>

#include "engine/Log.h"
#include "engine/Random.h"
#include "foundation/data/ItemTable.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::LogCapture quiet;
    const std::string_view text = fuzz::Text(data, size);
    for (std::string_view table :
         {ItemTable::kItemTable, ItemTable::kGroupTable, ItemTable::kNameTable, ItemTable::kPairTable}) {
        fuzz::PutAsset(table, ".csv", text);
    }
    try {
        ItemTable::Init();
    } catch (const std::invalid_argument&) {
        return 0;
    }
    engine::Random::InitState(1);
    const auto& items = ItemTable::Items();
    for (int i = 0; i < 8; ++i) {
        const std::int32_t picked = ItemTable::GetNextItem();
        fuzz::Check(picked >= -1 && picked < static_cast<std::int32_t>(items.size()), "picked item out of range");
    }
    for (const CsvRow& row : items) {
        auto type = row.find(ItemTable::kTypeColumn);
        auto num = row.find(ItemTable::kNumColumn);
        if (type == row.end() || num == row.end()) continue;
        const std::int32_t found = ItemTable::GetItemByType(type->second, num->second);
        fuzz::Check(found >= 0 && found < static_cast<std::int32_t>(items.size()), "an item's own type is not found");
    }
    for (const auto& [number, name] : ItemTable::Names()) {
        fuzz::Check(number <= ItemTable::MaxItemNumber(), "a name above the highest item number");
    }
    return 0;
}
