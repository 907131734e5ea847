#pragma once
// A developer's record of the machine's behaviour: the spin round adds one record per spin and,
// while the controller prints statistics, logs a one-line summary after each presentation. It
// keeps the latest 10,000 records in memory (nothing is saved) and a histogram of win amounts in
// hundredths of a coin, printed every 20th win while the accelerated mode is on. The engine's
// reset starts it over (tests).
#include <cstddef>
#include <deque>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "slot/core/StatisticData.h"

class SpinStatistics {
public:
    static constexpr int kMaxRecords = 10000;
    static constexpr int kHistogramEvery = 20;  // wins
    static constexpr std::string_view kPercentFormat = "F2";
    static constexpr std::string_view kHistogramWin = "win: ";
    static constexpr std::string_view kHistogramCount = "; count: ";
    static constexpr std::string_view kHistogramShare = "; share %: ";
    static constexpr std::string_view kCoins = "Statistics. coins: ";
    static constexpr std::string_view kTotalBet = "; total bet: ";
    static constexpr std::string_view kTotalWin = "; total win: ";
    static constexpr std::string_view kReturn = "; return %: ";
    static constexpr std::string_view kSpins = "; spins: ";
    static constexpr std::string_view kWins = "; wins: ";
    static constexpr std::string_view kWinsShare = "; wins %: ";
    static constexpr std::string_view kWinRecords = "; win records: ";
    static constexpr std::string_view kScatterWins = "; scatter wins: ";
    static constexpr std::string_view kScatterShare = "; scatter %: ";
    static constexpr std::string_view kJackPotWins = "; jackpot wins: ";
    static constexpr std::string_view kJackPotShare = "; jackpot %: ";
    static constexpr std::string_view kMarkedA = "; marked A: ";
    static constexpr std::string_view kMarkedAShare = "; marked A %: ";
    static constexpr std::string_view kMarkedB = "; marked B: ";
    static constexpr std::string_view kMarkedBShare = "; marked B %: ";
    static constexpr std::string_view kEnd = ".";

    static void Add(StatisticData sD);
    // Oldest first.
    static const std::deque<StatisticData>& Get();
    // The one-line summary; isLose does not change it. Shares of an empty store are 0.
    static void PrintStatistic(bool isLose);

    static bool Loaded() { return loaded_; }
    // Count per win key (win x 100, truncated), in the order the keys first appeared.
    static const std::vector<std::pair<int, int>>& WinHistogram() { return winHistogram_; }
    static int WinCount() { return winCount_; }

private:
    static void EnsureLoaded();
    static void PrintHistogram();

    static inline bool loaded_ = false;
    static inline std::deque<StatisticData> records_;
    static inline std::vector<std::pair<int, int>> winHistogram_;
    static inline std::unordered_map<int, std::size_t> histogramIndex_;
    static inline int winCount_ = 0;
};
