#pragma once
// The main-screen block around the slot machine: it owns the bet choice, the spin tokens, the
// free-spin mode and the win panels that pay a spin's win into the player's gold.
//
// Built so far: the chosen bet level, which a pay line's win label multiplies its pay by. The bet
// drop-down, the win panels and the rest come with the game shell.
#include "foundation/BlockBase.h"

class BlockSlot : public BlockBase<BlockSlot> {
public:
    // Bet multiplier of the chosen bet: the chosen bet value divided by the smallest one.
    float BetLevel = 1.f;
};
