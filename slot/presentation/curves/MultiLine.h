#pragma once
// A handle curve of straight pieces, for polyline paths: it keeps the handle list it is given
// (shared, not copied) and sums the lengths between consecutive handles; it builds no control
// positions. Nothing in the slot machine makes one; it belongs to the kit's curve family.
#include <vector>

#include "engine/Math.h"
#include "slot/presentation/curves/MCurve.h"

class MultiLine : public MCurve {
public:
    // distances[i]: the length of the polyline from handle 0 to handle i; empty without handles.
    explicit MultiLine(std::vector<engine::Vector3>* handlesPositions);

    // Editor lines between consecutive handles; nothing is drawn at run time.
    void Display(const engine::Transform* transform) override;
};
