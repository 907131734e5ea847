#pragma once
// One spin's record for the spin statistics: bet, coins won and what won. The wins are kept as
// detached copies (icon ids, pays, free spins, multipliers), so a record never holds on to symbol
// tiles or events that a later strip switch destroys.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "slot/core/LineWin.h"

class JackPot;
class LineBehavior;

class StatisticData {
public:
    // Sprite names of the two marked symbols the summary counts.
    static constexpr std::string_view kMarkedSymbolA = "seven";
    static constexpr std::string_view kMarkedSymbolB = "bar";
    static constexpr std::string_view kBetLabel = "bet: ";
    static constexpr std::string_view kWinLabel = "; win: ";

    // A loss.
    StatisticData(double bet, bool isFreeSpin);
    // A win: a copy of every line's win, of the scatter win, and one record per jackpot (its win
    // symbols, pay = its amount, multipliers 0).
    StatisticData(double bet, double winCoins, bool isFreeSpin, const std::vector<LineBehavior*>& winLines,
                  const LineWin* scatterWin, const std::vector<engine::Ref<JackPot>>* winJPs);

    std::string ToString() const;

    double bet = 0.0;
    double winCoins = 0.0;
    bool isFreeSpin = false;
    std::optional<std::vector<LineWin>> lineWins;
    std::optional<LineWin> scatterWin;
    std::optional<std::vector<LineWin>> jackPotWins;
    bool isWin = false;
    bool hasMarkedSymbolA = false;
    bool hasMarkedSymbolB = false;
};
