#pragma once
// Odometer over one triple index per reel, the last reel changing fastest. Limits are plain ints,
// so strips of any length count correctly.
#include <vector>

#include "engine/Object.h"

class SlotGroupBehavior;

class TripleComboCounter {
public:
    // Limits are the triple counts of the reels (their `triples` lists); a missing reel counts 0.
    explicit TripleComboCounter(const std::vector<engine::Ref<SlotGroupBehavior>>& reels);

    // Advances to the next combination; false after the last one. Read digits before each call,
    // starting with the all-zero combination, to see every combination once.
    bool NextCombo();

    std::vector<int> digits;

private:
    std::vector<int> limits;
};
