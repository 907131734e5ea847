/*
 * Enumerates the 0/1 patterns over a list of positions, 2^n for n of them.
 */
#include "slot/core/WildComboCounter.h"

#include <utility>

// digits must be declared before positions: it reads the size before the move empties
// positionList.
WildComboCounter::WildComboCounter(std::vector<int> positionList)
    : digits(positionList.size(), 0), positions(std::move(positionList)), limits(positions.size(), 1) {}

bool WildComboCounter::NextCombo() {
    for (std::size_t j = digits.size(); j-- > 0;) {
        if (digits[j] < limits[j]) {
            ++digits[j];
            for (std::size_t k = j + 1; k < digits.size(); ++k) digits[k] = 0;
            return true;
        }
    }
    return false;
}
