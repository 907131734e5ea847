/*
 * Fills the record of one spin, either a loss or a win, and formats it for reading. The win
 * constructor walks the winning lines, sets the marked-symbol flags from their symbols, and then
 * copies the scatter and jackpot wins.
 */
#include "slot/core/StatisticData.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "foundation/text/NumberFormatter.h"
#include "slot/core/JackPot.h"
#include "slot/core/LineBehavior.h"

StatisticData::StatisticData(double bet, bool isFreeSpin) : bet(bet), isFreeSpin(isFreeSpin) {}

StatisticData::StatisticData(double bet, double winCoins, bool isFreeSpin, const std::vector<LineBehavior*>& winLines,
                             const LineWin* scatterWin, const std::vector<engine::Ref<JackPot>>* winJPs)
    : bet(bet), winCoins(winCoins), isFreeSpin(isFreeSpin), isWin(true) {
    // Engaged even when no line won, so a win record has an empty list where a loss has nullopt.
    lineWins.emplace();
    for (const LineBehavior* line : winLines) {
        if (!line || !line->win) continue;
        const LineWin& win = *line->win;
        if (!hasMarkedSymbolA && win.IsSymbol(kMarkedSymbolA)) hasMarkedSymbolA = true;
        if (!hasMarkedSymbolB && win.IsSymbol(kMarkedSymbolB)) hasMarkedSymbolB = true;
        lineWins->push_back(LineWin(win).Detached());
    }
    if (scatterWin) this->scatterWin = LineWin(*scatterWin).Detached();
    jackPotWins.emplace();
    // Without a jackpot list, jackPotWins stays an empty list, not nullopt.
    if (!winJPs) return;
    for (const auto& jackPot : *winJPs) {
        if (!jackPot) continue;
        // Clamped before the narrowing cast: an amount of 3,000,000,000 is stored as
        // 2,147,483,647.
        const auto pay = static_cast<int>(std::clamp<std::int64_t>(jackPot->Amount(), std::numeric_limits<int>::min(),
                                                                   std::numeric_limits<int>::max()));
        jackPotWins->push_back(LineWin(jackPot->WinSymbols(), 0, pay, 0, 0, std::nullopt).Detached());
    }
}

std::string StatisticData::ToString() const {
    return std::string(kBetLabel) + NumberFormatter::Format(bet) + std::string(kWinLabel) +
           NumberFormatter::Format(winCoins);
}
