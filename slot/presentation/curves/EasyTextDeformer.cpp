/*
 * Reshapes the mesh of a text component by changing its letter spacing and bending its lines along
 * a curve. ModifyMesh cuts the vertices into lines of characters, lets each line move its own
 * characters and writes the vertices back. Handle and spacing edits do not touch the mesh
 * themselves; they mark the vertices dirty through OnChangeSpline. The lines and the curve are
 * kept between passes, and MakeDefaultHandles depends on those lines being filled.
 */
#include "slot/presentation/curves/EasyTextDeformer.h"

#include <array>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Text.h"

ENGINE_REGISTER_COMPONENT(EasyTextDeformer)

using engine::Vector3;

namespace {
constexpr std::string_view kPointOpen = "(";
constexpr std::string_view kPointSeparator = ", ";
constexpr std::string_view kPointClose = ")";

std::string PointText(Vector3 p) {
    return std::string(kPointOpen) + std::to_string(p.x) + std::string(kPointSeparator) + std::to_string(p.y) +
           std::string(kPointClose);
}
}  // namespace

void EasyTextDeformer::SetSpacing(float value) {
    m_Spacing = value;
    OnChangeSpline();
}

void EasyTextDeformer::OnChangeSpline() { SetGraphicVerticesDirty(); }

// Relies on the vertices lying in character order, kVertexCount for each character, so the
// character index alone locates them.
void EasyTextDeformer::BuildLines(const std::vector<engine::UIVertex>& vertices, engine::Text& text) {
    charLines_.clear();
    const std::vector<char32_t>& characters = text.characters();
    const std::vector<engine::UILineInfo>& lines = text.lines();
    for (std::size_t j = 0; j < lines.size(); ++j) {
        const int start = lines[j].startCharIdx;
        // A line ends where the next one starts, the last at the end of the text: starts 0 and 6
        // with 10 characters give 0 to 5 and 6 to 9.
        const int end = j + 1 < lines.size() ? lines[j + 1].startCharIdx : static_cast<int>(characters.size());
        VCharLine line(static_cast<std::size_t>(end > start ? end - start : 0));
        for (int c = start; c < end; ++c) {
            const std::size_t first = static_cast<std::size_t>(c) * VChar::kVertexCount;
            // The text can hold more characters than the mesh has vertices for; those are skipped
            // instead of reading past the end.
            if (c < 0 || first + VChar::kVertexCount > vertices.size()) continue;
            std::array<engine::UIVertex, VChar::kVertexCount> quad;
            for (int v = 0; v < VChar::kVertexCount; ++v) quad[static_cast<std::size_t>(v)] = vertices[first + v];
            VChar vChar(quad, characters[static_cast<std::size_t>(c)]);
            // A character left out here also disappears from the mesh, because ModifyMesh rebuilds
            // the vertex list from these lines.
            if (!vChar.IsZero()) line.Add(vChar);
        }
        if (line.CharsCount() > 0) charLines_.push_back(std::move(line));
    }
}

void EasyTextDeformer::ModifyMesh(std::vector<engine::UIVertex>& vertices) {
    // This and the following early returns leave the vertices exactly as they came in.
    if (vertices.size() < VChar::kVertexCount) return;
    const bool spacing = adjustSpacing && m_Spacing != 0.f;
    if (!spacing && !useCurve) return;
    engine::Text* text = GetComponent<engine::Text>();
    if (!text) return;
    BuildLines(vertices, *text);
    if (charLines_.empty()) return;

    const engine::TextAnchor alignment = text->alignment;
    // Spacing has to come before the curve, since the default handles and the anchor point are
    // both taken from the lines as spaced.
    if (spacing) {
        for (VCharLine& line : charLines_) line.ModifySpacing(alignment, m_Spacing);
    }
    if (useCurve) {
        if (handlesPositions.empty()) MakeDefaultHandles();
        // A built curve does not follow its handles, so a new one is made on each pass that uses
        // it.
        curve_ = std::make_unique<CatmullRommCurve>(&handlesPositions, kCurveResolution);
        // Without at least two handles there is no curve to follow: the characters stay put.
        if (!curve_->controlPositionsExt.empty()) {
            float curveAnchor = 0.f;
            const VCharLine& first = charLines_.front();
            // The remainder picks the horizontal column: alignment value 4 gives 1, so the centre
            // of the first line is paired with curve anchor 0.5. All lines share the first line's
            // anchor point.
            switch (static_cast<int>(alignment) % 3) {
                case 0:
                    anchorPoint_ = first.VFBL();
                    break;
                case 1:
                    curveAnchor = 0.5f;
                    anchorPoint_ = first.LineCenter();
                    break;
                default:
                    curveAnchor = 1.f;
                    anchorPoint_ = first.VLBR();
                    break;
            }
            for (std::size_t n = 0; n < charLines_.size(); ++n) {
                // The index counts the lines kept by BuildLines, so lines without characters do
                // not advance it.
                charLines_[n].ModifyAlongCurve(*curve_, text, anchorPoint_, curveAnchor, rotateSymbols,
                                               static_cast<int>(n));
            }
        }
    }
    vertices.clear();
    for (const VCharLine& line : charLines_) {
        for (const VChar& vChar : line.chars)
            vertices.insert(vertices.end(), vChar.vertices.begin(), vChar.vertices.end());
    }
}

void EasyTextDeformer::MakeDefaultHandles() {
    // Once defaults have been made, an emptied handle list stays empty until SetInitial clears the
    // flag. The flag is set only on success, so a call made before any lines exist can be repeated
    // later.
    if (curveCreated) return;
    engine::Log::Info(kDefaultHandlesLog);
    if (!GetComponent<engine::Text>() || charLines_.empty()) return;
    const Vector3 a = charLines_.front().VFBL();
    const Vector3 b = charLines_.front().VLBR();
    // Four handles at equal steps on a straight line: ends at x 0 and 9 give 0, 3, 6 and 9.
    handlesPositions = {a, a + (b - a) / 3.f, a + (b - a) * (2.f / 3.f), b};
    std::string points;
    for (const Vector3& p : handlesPositions) points += PointText(p);
    engine::Log::Info(std::string(kHandlesLog) + points);
    curveCreated = true;
}

void EasyTextDeformer::SetInitial() {
    handlesPositions.clear();
    // Must be cleared before the next call, which otherwise returns at once. If there are no lines
    // yet, the list stays empty and a later ModifyMesh with useCurve makes the handles.
    curveCreated = false;
    MakeDefaultHandles();
    OnChangeSpline();
}

void EasyTextDeformer::AddPoint(int selectedIndex) {
    engine::Log::Info(std::string(kAddPointLog) + std::to_string(selectedIndex));
    // The new handle goes halfway to the following one, so the last index is refused: with 4
    // handles, 0 to 2 are accepted.
    if (selectedIndex < 0 || selectedIndex + 1 >= HandlesCount()) {
        engine::Log::Warning(std::string(kRejectedLog) + std::to_string(selectedIndex));
        return;
    }
    const auto at = static_cast<std::size_t>(selectedIndex);
    const Vector3 mid = (handlesPositions[at] + handlesPositions[at + 1]) * 0.5f;
    handlesPositions.insert(handlesPositions.begin() + static_cast<std::ptrdiff_t>(at + 1), mid);
    OnChangeSpline();
}

void EasyTextDeformer::RemovePoint(int selectedIndex) {
    engine::Log::Info(std::string(kRemovePointLog) + std::to_string(selectedIndex));
    // The last handle may be removed too, and there is no minimum count. With a single handle left
    // the curve has no samples and ModifyMesh does not bend the text.
    if (selectedIndex < 0 || selectedIndex >= HandlesCount()) {
        engine::Log::Warning(std::string(kRejectedLog) + std::to_string(selectedIndex));
        return;
    }
    handlesPositions.erase(handlesPositions.begin() + selectedIndex);
    OnChangeSpline();
}

void EasyTextDeformer::OnDrawGizmos() const {
    // The curve is null until ModifyMesh has run with useCurve on, so it is tested before use.
    if (!enabled() || !selected_ || !useCurve || HandlesCount() < 2 || !curve_) return;
    curve_->DisplayCatmullRomSplineEL(transform(), true, false);
}
