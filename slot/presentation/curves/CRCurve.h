#pragma once
// Catmull-Rom curve through the handles of an MCurve: the control positions are the handles with
// the first and the last doubled, and a position at a distance is found on the segment whose
// summed straight-line distances bracket it (the segment parameter follows the straight distance
// between control positions, not the curved length). Distances outside [0, Length] wrap around.
#include "slot/presentation/curves/MCurve.h"

class CRCurve : public MCurve {
public:
    explicit CRCurve(std::vector<engine::Vector3>* handlesPositions);

    void AddPoint(int selectedIndex) override;
    // The engine has no editor view to draw into: nothing is drawn.
    void Display(const engine::Transform* transform) override;
    // count positions evenly spaced by distance from 0 to Length; with count 1 or less only the
    // one at Length.
    std::vector<engine::Vector3> GetPositions(int count) override;
    void ChangePoint(int selectedIndex, engine::Vector3 position) override;
    void AddPoint(engine::Vector3 position) override;
    // A curve of length zero answers its (coincident) handles' point; without handles the zero
    // vector.
    engine::Vector3 GetPosition(float dist) override;
    // Only while there are at least 4 handles, so a curve keeps 3.
    void RemovePoint(int selectedIndex) override;

private:
    void Rebuild();
};
