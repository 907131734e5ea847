#pragma once
// Hand-shaped handle positions of a pay line's drawing, on the line object. At its first frame (or
// on SetInitial) it builds the handles from the line's ray casters, in the line object's local
// space, unless handles were saved already; extendLine lengthens the line beyond its first and last
// caster. The other operations serve the scene editor.
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Reflect.h"

class LineCreator : public engine::Behaviour {
    ENGINE_COMPONENT(LineCreator, engine::Behaviour)
public:
    static constexpr std::string_view kBuildLog = "LineCreator: building handles of ";
    static constexpr std::string_view kAddPointLog = "LineCreator: add point after handle ";
    static constexpr std::string_view kRemovePointLog = "LineCreator: remove handle ";
    static constexpr std::string_view kDisplayLog = "LineCreator: display ";
    // Share of the first gap added beyond each end by extendLine.
    static constexpr float kExtendShare = 0.5f;

    bool curveCreated = false;
    std::vector<engine::Vector3> handlesPositions;  // line object's local space, in drawing order
    bool useLineInfoColor = true;
    bool extendLine = false;
    ENGINE_FIELDS(curveCreated, handlesPositions, useLineInfoColor, extendLine)

    int HandlesCount() const { return static_cast<int>(handlesPositions.size()); }
    // Builds the handles again from the ray casters.
    void SetInitial();
    // Inserts the midpoint of handles selectedIndex and selectedIndex + 1 after the first of them.
    void AddPoint(int selectedIndex);
    void RemovePoint(int selectedIndex);
    // The line's lineInfoColor when useLineInfoColor is set and there is a line; white otherwise.
    engine::Color GetLineColor() const;
    // Editor drawing of the handles; here it only names the object on the log.
    void Display() const;

    void Start() override { CreateHandles(); }

private:
    void CreateHandles();
};
