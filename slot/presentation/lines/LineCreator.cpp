/*
 * Turns the world positions of a line's ray casters into handles in the line object's local space,
 * and edits that list. curveCreated guards the build: a list saved with the flag set is left
 * alone, and SetInitial clears the flag to force a rebuild.
 */
#include "slot/presentation/lines/LineCreator.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "slot/core/LineBehavior.h"
#include "slot/core/RayCaster.h"

ENGINE_REGISTER_COMPONENT(LineCreator)

void LineCreator::SetInitial() {
    curveCreated = false;
    CreateHandles();
}

void LineCreator::CreateHandles() {
    if (curveCreated) return;
    engine::Log::Info(std::string(kBuildLog) + gameObject()->name());
    handlesPositions.clear();
    // Without a line the flag stays false, so a later call tries again.
    const LineBehavior* line = GetComponent<LineBehavior>();
    if (!line) return;
    for (const auto& caster : line->rayCasters) {
        if (caster) handlesPositions.push_back(transform()->InverseTransformPoint(caster->transform()->position()));
    }
    if (handlesPositions.size() > 1 && extendLine) {
        const engine::Vector3 first = handlesPositions.front();
        const engine::Vector3 last = handlesPositions.back();
        // Half the first gap serves both ends, along x only: handles at x = -4, -2, 0, 2, 4 give e
        // = -1, so the new ends lie at -5 and 5.
        const float e = (first.x - handlesPositions[1].x) * kExtendShare;
        handlesPositions.insert(handlesPositions.begin(), engine::Vector3{first.x + e, first.y, first.z});
        handlesPositions.push_back(engine::Vector3{last.x - e, last.y, last.z});
    }
    curveCreated = true;
}

void LineCreator::AddPoint(int selectedIndex) {
    engine::Log::Info(std::string(kAddPointLog) + std::to_string(selectedIndex));
    // The last handle has no successor to form a midpoint with, so it is refused too.
    if (selectedIndex < 0 || selectedIndex + 1 >= HandlesCount()) return;
    const auto i = static_cast<std::size_t>(selectedIndex);
    const engine::Vector3 mid = (handlesPositions[i] + handlesPositions[i + 1]) * 0.5f;
    handlesPositions.insert(handlesPositions.begin() + selectedIndex + 1, mid);
}

void LineCreator::RemovePoint(int selectedIndex) {
    engine::Log::Info(std::string(kRemovePointLog) + std::to_string(selectedIndex));
    if (selectedIndex < 0 || selectedIndex >= HandlesCount()) return;
    handlesPositions.erase(handlesPositions.begin() + selectedIndex);
}

engine::Color LineCreator::GetLineColor() const {
    const LineBehavior* line = GetComponent<LineBehavior>();
    return useLineInfoColor && line ? line->lineInfoColor : engine::Color::white();
}

void LineCreator::Display() const {
    if (HandlesCount() < 2) return;
    engine::Log::Info(std::string(kDisplayLog) + gameObject()->name());
}
