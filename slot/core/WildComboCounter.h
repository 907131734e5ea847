#pragma once
// Odometer over 0/1 digits, one per position, the last changing fastest: enumerates which of a
// row's positions a wild replaces.
#include <vector>

class WildComboCounter {
public:
    explicit WildComboCounter(std::vector<int> positions);

    // Advances to the next combination; false (digits unchanged) after the last one.
    bool NextCombo();

    std::vector<int> digits;
    std::vector<int> positions;

private:
    std::vector<int> limits;
};
