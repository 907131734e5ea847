/*
 * Formats a triple for reading: ids 3, 5, 7 give "Triple: 3, 5, 7".
 */
#include "slot/core/Triple.h"

std::string Triple::ToString() const {
    std::string out(kStartText);
    for (std::size_t i = 0; i < ordering.size(); ++i) {
        if (i > 0) out += kSeparator;
        out += std::to_string(ordering[i]);
    }
    return out;
}
