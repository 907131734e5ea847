/*
 * Keeps a bounded history of spin results and a running histogram of win amounts, and turns both
 * into log lines. Add feeds the two stores from one record; PrintStatistic recomputes its totals
 * from the history on each call, while PrintHistogram reads the running counts. The state is
 * static and shared by all callers, so Add, Get and PrintStatistic go through EnsureLoaded first,
 * which puts the reset hook in place.
 */
#include "slot/core/SpinStatistics.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "foundation/data/LevelConfig.h"
#include "foundation/text/NumberFormatter.h"
#include "slot/core/SlotPlayer.h"

namespace {

// part x 100 / whole; 0 for an empty whole.
double Share(double part, double whole) { return whole != 0.0 ? part * 100.0 / whole : 0.0; }
// The counts become floats before the division, so 1 of 8 gives 12.5 and not a truncated whole
// number.
float ShareF(int part, int whole) {
    return whole != 0 ? static_cast<float>(part) * 100.f / static_cast<float>(whole) : 0.f;
}

}  // namespace

void SpinStatistics::EnsureLoaded() {
    // The initializer of a function-local static runs once, so repeated calls register a single
    // hook.
    static const bool resetHooked = [] {
        engine::Engine::AddResetHook([] {
            loaded_ = false;
            records_.clear();
            winHistogram_.clear();
            // The index holds positions in winHistogram_, so the two must be cleared together.
            histogramIndex_.clear();
            winCount_ = 0;
        });
        return true;
    }();
    (void)resetHooked;
    if (loaded_) return;
    records_.clear();
    loaded_ = true;
}

void SpinStatistics::Add(StatisticData sD) {
    EnsureLoaded();
    // Read before the record is moved into the store; sD must not be relied on afterwards.
    const double winCoins = sD.winCoins;
    records_.push_back(std::move(sD));
    // Each call appends one record, so dropping one from the front is enough to hold the limit.
    if (static_cast<int>(records_.size()) > kMaxRecords) records_.pop_front();

    // A win of 2.5 coins gives key 250; 0.004 gives 0.4, which truncates to key 0.
    const double scaled = std::trunc(winCoins * 100.0);
    // Converting NaN or an out-of-range double to int is undefined, so NaN becomes 0 and the rest
    // is clamped first.
    const int key = std::isnan(scaled)
                        ? 0
                        : static_cast<int>(std::clamp(scaled, static_cast<double>(std::numeric_limits<int>::min()),
                                                      static_cast<double>(std::numeric_limits<int>::max())));
    if (auto found = histogramIndex_.find(key); found != histogramIndex_.end()) {
        ++winHistogram_[found->second].second;
    } else {
        // The size before the append is the position the new entry gets, so this line must come
        // before the emplace_back.
        histogramIndex_.emplace(key, winHistogram_.size());
        winHistogram_.emplace_back(key, 1);
    }
    // Keys of zero or below stay in the histogram but do not advance the win count.
    if (key < 1) return;
    ++winCount_;
    if (winCount_ % kHistogramEvery == 0 && LevelConfig::ACC()) PrintHistogram();
}

void SpinStatistics::PrintHistogram() {
    const int records = static_cast<int>(records_.size());
    for (const auto& [key, count] : winHistogram_) {
        engine::Log::Info(std::string(kHistogramWin) + NumberFormatter::Format(static_cast<float>(key) / 100.f) +
                          std::string(kHistogramCount) + std::to_string(count) + std::string(kHistogramShare) +
                          NumberFormatter::Format(ShareF(count, records), kPercentFormat));
    }
}

const std::deque<StatisticData>& SpinStatistics::Get() {
    EnsureLoaded();
    return records_;
}

void SpinStatistics::PrintStatistic(bool /*isLose*/) {
    EnsureLoaded();
    double totalBet = 0.0;
    double totalWin = 0.0;
    int wins = 0, winRecords = 0, scatterWins = 0, jackPotWins = 0, markedA = 0, markedB = 0;
    for (const StatisticData& record : records_) {
        totalBet += record.bet;
        totalWin += record.winCoins;
        // Counts by amount, whereas winRecords counts by the record's own flag, so the two totals
        // can differ.
        if (record.winCoins > 0.0) ++wins;
        if (record.isWin) ++winRecords;
        if (record.scatterWin) ++scatterWins;
        if (record.jackPotWins && !record.jackPotWins->empty()) ++jackPotWins;
        if (record.hasMarkedSymbolA) ++markedA;
        if (record.hasMarkedSymbolB) ++markedB;
    }
    const int n = static_cast<int>(records_.size());
    const std::int64_t coins = SlotPlayer::Instance() ? SlotPlayer::Instance()->Coins() : 0;
    auto pct = [](float v) { return NumberFormatter::Format(v, kPercentFormat); };
    std::string line;
    line += std::string(kCoins) + std::to_string(coins);
    line += std::string(kTotalBet) + NumberFormatter::Format(totalBet);
    line += std::string(kTotalWin) + NumberFormatter::Format(totalWin);
    // A total bet of 200 and a total win of 150 give 75.
    line += std::string(kReturn) + NumberFormatter::Format(Share(totalWin, totalBet), kPercentFormat);
    line += std::string(kSpins) + std::to_string(n);
    line += std::string(kWins) + std::to_string(wins);
    line += std::string(kWinsShare) + pct(ShareF(wins, n));
    line += std::string(kWinRecords) + std::to_string(winRecords);
    line += std::string(kScatterWins) + std::to_string(scatterWins);
    line += std::string(kScatterShare) + pct(ShareF(scatterWins, n));
    line += std::string(kJackPotWins) + std::to_string(jackPotWins);
    line += std::string(kJackPotShare) + pct(ShareF(jackPotWins, n));
    line += std::string(kMarkedA) + std::to_string(markedA);
    line += std::string(kMarkedAShare) + pct(ShareF(markedA, n));
    line += std::string(kMarkedB) + std::to_string(markedB);
    line += std::string(kMarkedBShare) + pct(ShareF(markedB, n));
    line += kEnd;
    engine::Log::Info(line);
}
