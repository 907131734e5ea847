#pragma once
// Draws one stop index per reel strip each time it is updated; the slot controller updates it every
// frame and a spin copies the latest draw. The random source is chosen at construction.
#include <memory>
#include <vector>

#include "slot/core/MersenneTwister.h"
#include "slot/core/ReelData.h"

enum class RNGType : int { EngineRandom = 0, MersenneTwister = 1 };

class ReelStopGenerator {
public:
    ReelStopGenerator(RNGType rngType, std::vector<ReelData> reels);

    // A fresh stop in [0, strip length) for every reel, in reel order (0 for an empty strip).
    void Update();
    // The latest draw: the same array every time; callers copy it.
    const std::vector<int>& GetRandSymbols() const { return stops; }

    RNGType rngType() const { return rngType_; }
    const std::vector<ReelData>& reels() const { return reels_; }

private:
    void EngineDraw();
    void TwisterDraw();

    std::vector<int> stops;
    RNGType rngType_;
    void (ReelStopGenerator::*drawAction)() = nullptr;
    std::vector<ReelData> reels_;
    std::unique_ptr<MersenneTwister> twister;  // only for RNGType::MersenneTwister
};
