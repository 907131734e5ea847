/*
 * Steps through the triple combinations of the reels by raising the rightmost digit that can still
 * grow.
 */
#include "slot/core/TripleComboCounter.h"

#include "slot/core/SlotGroupBehavior.h"

TripleComboCounter::TripleComboCounter(const std::vector<engine::Ref<SlotGroupBehavior>>& reels) {
    limits.reserve(reels.size());
    for (const auto& reel : reels) limits.push_back(reel ? static_cast<int>(reel->triples.size()) : 0);
    digits.assign(limits.size(), 0);
}

bool TripleComboCounter::NextCombo() {
    for (std::size_t j = digits.size(); j-- > 0;) {
        // With limits 2 and 3, digits 0,2 become 1,0; a digit whose limit is 0 stays 0.
        if (digits[j] < limits[j] - 1) {
            ++digits[j];
            for (std::size_t k = j + 1; k < digits.size(); ++k) digits[k] = 0;
            return true;
        }
    }
    return false;
}
