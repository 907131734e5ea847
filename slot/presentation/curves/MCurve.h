#pragma once
// Curves through editable handle points, addressed by distance. MCurve is the base: it edits the
// handle list it was given (the owner's own list, shared, not copied) and leaves the shape to a
// subclass, which builds the control positions the curve runs through and their summed distances.
// Positions are in the owner's local space.
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace engine {
class Transform;
}

class MCurve {
public:
    static constexpr std::string_view kAddPointLog = "MCurve: add point after handle ";
    static constexpr std::string_view kRemovePointLog = "MCurve: remove handle ";
    static constexpr std::string_view kDisplayLog = "MCurve: display";

    // handlesPositions stays the owner's: it must outlive the curve (null: no handles).
    explicit MCurve(std::vector<engine::Vector3>* handlesPositions) : handlesPositions_(handlesPositions) {}
    virtual ~MCurve() = default;

    // Inserts the midpoint of handle selectedIndex and the next one after it; rejected (nothing
    // changes) without a next handle.
    virtual void AddPoint(int selectedIndex);
    virtual void Display(const engine::Transform* transform);
    virtual std::vector<engine::Vector3> GetPositions(int count);
    // Rejected for an index outside the handles.
    virtual void ChangePoint(int selectedIndex, engine::Vector3 position);
    virtual void AddPoint(engine::Vector3 position);
    virtual engine::Vector3 GetPosition(float dist);
    // Rejected for an index outside the handles.
    virtual void RemovePoint(int selectedIndex);

    // The last summed distance; 0 when there is none.
    float Length() const { return distances.empty() ? 0.f : distances.back(); }
    int HandlesCount() const { return handlesPositions_ ? static_cast<int>(handlesPositions_->size()) : 0; }
    // The handle; the zero vector for an index outside the handles.
    engine::Vector3 GetHandlePosition(int index) const;

    // Built by the subclass.
    std::vector<engine::Vector3> controlPositions;
    std::vector<float> distances;

protected:
    bool IsHandle(int index) const { return index >= 0 && index < HandlesCount(); }
    std::vector<engine::Vector3>* handlesPositions_;
};
