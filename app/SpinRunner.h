#pragma once
// Headless play of the machine: auto-spins the current scene's slot machine at high speed with a
// fixed seed, prints one line per spin and a summary. The player answers every popup at once (a
// tap on its close), as a player in a hurry would, so windows that wait for a tap never stall it.
#include <cstdint>
#include <ostream>

struct SpinRunSummary {
    long spins = 0;      // paid spins
    long freeSpins = 0;  // free spins played
    long jackpots = 0;   // jackpots won
    std::int64_t totalBet = 0;
    std::int64_t totalWin = 0;  // line, scatter and jackpot coins
    bool finished = false;      // every requested spin was played and the machine came to rest
    double Rtp() const { return totalBet > 0 ? static_cast<double>(totalWin) / static_cast<double>(totalBet) : 0.0; }
};

// Runs `spins` paid auto-spins on SlotController::CurrentSlot (the game must have booted to its
// game panel, whose blocks pay the wins) and writes the per-spin lines and the summary to out.
// Returns the summary.
SpinRunSummary RunSpins(long spins, std::ostream& out);
