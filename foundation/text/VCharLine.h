#pragma once
// One line of a UI text as glyphs (VChar): letter spacing and bending along a Catmull-Rom curve,
// for the slot kit's text deformer. The corner and centre values need at least one glyph.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/UIVertex.h"
#include "foundation/text/VChar.h"
#include "slot/presentation/curves/MultilineType.h"

class CatmullRommCurve;

namespace engine {
class Text;
}

class VCharLine {
public:
    static constexpr std::string_view kEmptyLineText = "<empty line>";

    explicit VCharLine(std::size_t capacity);

    void Add(const VChar& vChar) { chars.push_back(vChar); }
    int CharsCount() const { return static_cast<int>(chars.size()); }

    // Bottom-left of the first glyph, bottom-right (vertex 3) of the last.
    engine::Vector2 VFBL() const;
    engine::Vector2 VLBR() const;
    engine::Vector2 VFC() const;
    engine::Vector2 VLC() const;
    // Half way between VFBL and VLBR on x, on the first glyph's baseline.
    engine::Vector2 LineCenter() const;

    // Moves glyph i by i x spacing, shifted so left lines grow right, centred lines both ways and
    // right lines left.
    void ModifySpacing(engine::TextAnchor textAnchor, float spacing);
    // Lays the glyphs along the curve from curveAnchor x its length; lines after the first
    // (number != 0) follow it shifted by their own vertical distance from basePos. text is unused.
    void ModifyAlongCurve(const CatmullRommCurve& curve, const engine::Text* text, engine::Vector3 basePos,
                          float curveAnchor, bool rotate, int number);
    void Modify(const CatmullRommCurve& curve, const engine::Text* text, engine::Vector3 basePos, bool rotate,
                MultilineType mlType, int number);

    // All vertices, six per glyph in glyph order.
    std::vector<engine::UIVertex> GetUIVertexList() const;
    std::string CharsToString() const;

    std::vector<VChar> chars;
};
