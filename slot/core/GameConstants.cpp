/*
 * Turns bet table indexes into ratios and holds the prop table.
 */
#include "slot/core/GameConstants.h"

namespace {
bool InTable(int idx) { return idx >= 0 && idx < GameConstants::BetTableLength(); }
}  // namespace

float GameConstants::GetBetLevel(int idx) {
    if (!InTable(idx)) return 0.f;
    // Both sides become floats before the division, so ratios keep their fraction.
    return static_cast<float>(kBetTable[static_cast<std::size_t>(idx)]) / static_cast<float>(kBetTable[0]);
}

float GameConstants::GetWinLevel(std::int64_t coins, int betOpt) {
    if (!InTable(betOpt)) return 0.f;
    // For example, 2500 coins at index 1 give 2500 / 1000 = 2.5.
    return static_cast<float>(coins) / static_cast<float>(kBetTable[static_cast<std::size_t>(betOpt)]);
}

// Built on the first call, then shared by reference.
const std::map<std::string, int, std::less<>>& GameConstants::PropTable() {
    static const std::map<std::string, int, std::less<>> table{{std::string(kPropHammer), 1},
                                                               {std::string(kPropShuffle), 1}};
    return table;
}
