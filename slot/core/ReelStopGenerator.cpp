/*
 * Draws the stops through a member pointer chosen once in the constructor, so Update need not test
 * the source on every frame.
 */
#include "slot/core/ReelStopGenerator.h"

#include <utility>

#include "engine/Random.h"

// The size is read before reels is moved from, because stops is declared ahead of reels_ and
// members are initialised in that order.
ReelStopGenerator::ReelStopGenerator(RNGType rngType, std::vector<ReelData> reels)
    : stops(reels.size(), 0), rngType_(rngType), reels_(std::move(reels)) {
    if (rngType_ == RNGType::MersenneTwister) {
        twister = std::make_unique<MersenneTwister>();
        drawAction = &ReelStopGenerator::TwisterDraw;
    } else {
        drawAction = &ReelStopGenerator::EngineDraw;
    }
}

void ReelStopGenerator::Update() { (this->*drawAction)(); }

void ReelStopGenerator::EngineDraw() {
    // The upper bound is exclusive here and inclusive in TwisterDraw: for 20 symbols both yield 0
    // to 19.
    for (std::size_t i = 0; i < reels_.size(); ++i) stops[i] = engine::Random::Range(0, reels_[i].Length());
}

void ReelStopGenerator::TwisterDraw() {
    for (std::size_t i = 0; i < reels_.size(); ++i) {
        // An empty strip asks for the empty range, which the twister answers with its low end.
        stops[i] = twister->RandomRange(0, reels_[i].Length() - 1);
    }
}
