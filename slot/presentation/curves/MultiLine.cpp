/*
 * Fills distances with running totals in the constructor, so Length can read the last one: handles
 * at x = 0, 3 and 7 give 0, 3 and 7.
 */
#include "slot/presentation/curves/MultiLine.h"

MultiLine::MultiLine(std::vector<engine::Vector3>* handlesPositions) : MCurve(handlesPositions) {
    if (!handlesPositions) return;
    const auto& handles = *handlesPositions;
    distances.reserve(handles.size());
    float sum = 0.f;
    for (std::size_t i = 0; i < handles.size(); ++i) {
        if (i > 0) sum += engine::Vector3::Distance(handles[i], handles[i - 1]);
        distances.push_back(sum);
    }
}

void MultiLine::Display(const engine::Transform* /*transform*/) {}
