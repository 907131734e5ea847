/*
 * Edits the owner's handle vector in place through the pointer from the constructor;
 * controlPositions and distances are left to the subclass.
 */
#include "slot/presentation/curves/MCurve.h"

#include <string>

#include "engine/Log.h"

void MCurve::AddPoint(int selectedIndex) {
    engine::Log::Info(std::string(kAddPointLog) + std::to_string(selectedIndex));
    // The second test turns away the last handle: of four handles, index 3 has no successor.
    if (!IsHandle(selectedIndex) || !IsHandle(selectedIndex + 1)) return;
    auto& handles = *handlesPositions_;
    const engine::Vector3 mid = (handles[selectedIndex] + handles[selectedIndex + 1]) * 0.5f;
    handles.insert(handles.begin() + selectedIndex + 1, mid);
}

void MCurve::Display(const engine::Transform* /*transform*/) { engine::Log::Info(kDisplayLog); }

// The base has no shape, so it yields no positions.
std::vector<engine::Vector3> MCurve::GetPositions(int /*count*/) { return {}; }

void MCurve::ChangePoint(int selectedIndex, engine::Vector3 position) {
    if (IsHandle(selectedIndex)) (*handlesPositions_)[selectedIndex] = position;
}

void MCurve::AddPoint(engine::Vector3 position) {
    // Appending needs no index, so only the null list has to be ruled out.
    if (handlesPositions_) handlesPositions_->push_back(position);
}

engine::Vector3 MCurve::GetPosition(float /*dist*/) { return {}; }

void MCurve::RemovePoint(int selectedIndex) {
    engine::Log::Info(std::string(kRemovePointLog) + std::to_string(selectedIndex));
    if (IsHandle(selectedIndex)) handlesPositions_->erase(handlesPositions_->begin() + selectedIndex);
}

engine::Vector3 MCurve::GetHandlePosition(int index) const {
    return IsHandle(index) ? (*handlesPositions_)[index] : engine::Vector3{};
}
