#pragma once
// A mesh modifier on a UI text: before the text is drawn it spreads the characters of each line
// apart by Spacing and lays them along a Catmull-Rom curve through editable handles, optionally
// turning each character to the curve. The lines and the curve are rebuilt on every pass; only the
// handles persist (set in the scene, or a straight default along the first line's base line made
// on the first pass, so an undisturbed text stays as it is). A text without lines, or no text
// component on the object, passes through unchanged.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/Reflect.h"
#include "engine/ui/BaseMeshEffect.h"
#include "foundation/text/VCharLine.h"
#include "slot/presentation/curves/CatmullRommCurve.h"

namespace engine {
class Text;
}

class EasyTextDeformer : public engine::BaseMeshEffect {
    ENGINE_COMPONENT(EasyTextDeformer, engine::BaseMeshEffect)
public:
    static constexpr std::string_view kDefaultHandlesLog = "EasyTextDeformer: making default handles";
    static constexpr std::string_view kHandlesLog = "EasyTextDeformer: default handles ";
    static constexpr std::string_view kAddPointLog = "EasyTextDeformer: add point after ";
    static constexpr std::string_view kRemovePointLog = "EasyTextDeformer: remove point ";
    static constexpr std::string_view kRejectedLog = "EasyTextDeformer: no handle at ";
    // Sampling resolution of the curve (samples per handle segment = 1 / resolution).
    static constexpr float kCurveResolution = 0.05f;

    bool useCurve = true;
    bool rotateSymbols = false;
    bool curveCreated = false;
    bool adjustSpacing = true;
    float m_Spacing = 0.f;                          // extra distance between neighbouring characters, local units
    std::vector<engine::Vector3> handlesPositions;  // local space
    ENGINE_FIELDS(useCurve, rotateSymbols, curveCreated, adjustSpacing, m_Spacing, handlesPositions)

    void ModifyMesh(std::vector<engine::UIVertex>& vertices) override;

    float Spacing() const { return m_Spacing; }
    // Asks the text to rebuild its geometry.
    void SetSpacing(float value);
    void OnChangeSpline();

    // Forgets the handles and makes the default ones from the last pass's lines.
    void SetInitial();
    int HandlesCount() const { return static_cast<int>(handlesPositions.size()); }
    // Inserts the midpoint of handle selectedIndex and the next one after it; the last handle or an
    // index outside the list is rejected.
    void AddPoint(int selectedIndex);
    void RemovePoint(int selectedIndex);

    bool Selected() const { return selected_; }
    void SetSelected(bool value) { selected_ = value; }
    // Editor drawing of the current curve; the engine has no editor view.
    void OnDrawGizmos() const;

    // The character lines of the last pass.
    const std::vector<VCharLine>& CharLines() const { return charLines_; }

private:
    void BuildLines(const std::vector<engine::UIVertex>& vertices, engine::Text& text);
    void MakeDefaultHandles();

    std::vector<VCharLine> charLines_;
    std::unique_ptr<CatmullRommCurve> curve_;
    engine::Vector3 anchorPoint_;
    bool selected_ = false;
};
