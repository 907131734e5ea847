#pragma once
// The game's fixed tables: the bet table behind line bets, total bets, bet and win levels, and the
// shell's scatter, collection, bank and prop tables.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

class GameConstants {
public:
    static constexpr std::array<int, 5> kBetTable{100, 1000, 10000, 100000, 1000000};
    static constexpr std::array<int, 8> kScatterTable{500, 800, 1000, 1200, 1500, 1800, 2000, 2500};
    static constexpr std::array<int, 3> kCollectionBoxThresholds{60, 80, 100};
    static constexpr std::array<int, 3> kCollectionBoxRewards{40000, 20000, 10000};
    static constexpr std::array<float, 4> kBankBoxes{20000.f, 8000.f, 8000.f, 5000.f};
    // The two props of the prop table; the level configuration counts them from these values.
    static constexpr std::string_view kPropHammer = "hammer";
    static constexpr std::string_view kPropShuffle = "shuffle";
    static constexpr std::string_view kLevelFileName = "levels";
    // Gold thresholds of the machine's strip switch.
    static constexpr int kStripSwitchGold1 = 1200000;
    static constexpr int kStripSwitchGold2 = 1600000;
    // The game's further fixed numbers, in their declared order (the thresholds are the 3rd and 4th).
    static constexpr std::array<int, 19> kMiscInts{
        10, 12, kStripSwitchGold1, kStripSwitchGold2, 10, 10, 180, 50000, 15, 25, 24, 3, 15, 10, 5, 30, 5000, 32, 100};
    static constexpr std::array<float, 3> kMiscFloats{0.6f, 0.8f, 0.9f};

    static int BetTableLength() { return static_cast<int>(kBetTable.size()); }
    // bet table[idx] / bet table[0]: 1, 10, 100, 1000, 10000; 0 for an index outside the table.
    static float GetBetLevel(int idx);
    // coins / bet table[betOpt]; 0 for an index outside the table.
    static float GetWinLevel(std::int64_t coins, int betOpt);
    // The prop table: both keys map to 1.
    static const std::map<std::string, int, std::less<>>& PropTable();
    static void Init() {}
};
