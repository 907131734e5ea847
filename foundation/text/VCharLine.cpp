#include "foundation/text/VCharLine.h"

#include "slot/presentation/curves/CatmullRommCurve.h"

namespace {

engine::Vector3 LeftNormal(engine::Vector3 dir) { return engine::Vector3{-dir.y, dir.x, 0.f}.Normalized(); }

void AppendUtf8(std::string& out, std::int32_t code) {
    const auto c = static_cast<std::uint32_t>(code);
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | ((c >> 18) & 0x07));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

VCharLine::VCharLine(std::size_t capacity) { chars.reserve(capacity); }

engine::Vector2 VCharLine::VFBL() const { return chars.front().BL(); }
engine::Vector2 VCharLine::VLBR() const { return chars.back().vertices[3].position; }
engine::Vector2 VCharLine::VFC() const { return chars.front().Center(); }
engine::Vector2 VCharLine::VLC() const { return chars.back().Center(); }

engine::Vector2 VCharLine::LineCenter() const { return {(VLBR().x + VFBL().x) * 0.5f, chars.front().BL().y}; }

void VCharLine::ModifySpacing(engine::TextAnchor textAnchor, float spacing) {
    const int anchor = static_cast<int>(textAnchor);
    const float last = static_cast<float>(CharsCount() - 1);
    float shift = 0.f;
    if (anchor == 1 || anchor == 4 || anchor == 7) {
        shift = last / 2.f * spacing;
    } else if (anchor == 2 || anchor == 5 || anchor > 7) {
        shift = last * spacing;
    }
    for (std::size_t i = 0; i < chars.size(); ++i) {
        chars[i].Move({static_cast<float>(i) * spacing - shift, 0.f, 0.f});
    }
}

void VCharLine::ModifyAlongCurve(const CatmullRommCurve& curve, const engine::Text* /*text*/, engine::Vector3 basePos,
                                 float curveAnchor, bool rotate, int number) {
    if (chars.empty()) return;
    const engine::Vector3 offset{0.f, VFBL().y - basePos.y, 0.f};
    const engine::Vector3 base = number != 0 ? basePos + offset : basePos;
    const float start = curve.LengthCPE() * curveAnchor;
    for (VChar& c : chars) {
        const engine::Vector3 b = c.BL();
        const float dx = b.x - base.x;
        const float dy = b.y - base.y;
        engine::Vector3 dir;
        const engine::Vector3 p = curve.GetPositionEL(dx + start, dir);
        const engine::Vector3 destination = p + LeftNormal(dir) * dy + offset;
        c.Move(destination - b);
        if (rotate) c.Rotate(dir);
    }
}

void VCharLine::Modify(const CatmullRommCurve& curve, const engine::Text* text, engine::Vector3 basePos, bool rotate,
                       MultilineType mlType, int number) {
    switch (mlType) {
        case MultilineType::NormalPreserveSpacing:
            return;
        case MultilineType::NormalNotPreserveSpacing:
            for (VChar& c : chars) {
                const engine::Vector3 b = c.BL();
                engine::Vector3 dir;
                const engine::Vector3 p = curve.GetPositionEL(b.x - basePos.x, dir);
                c.Move(p + LeftNormal(dir) * (b.y - basePos.y) - b);
                if (rotate) c.Rotate(dir);
            }
            return;
        case MultilineType::Parallel:
        default:
            ModifyAlongCurve(curve, text, basePos, 0.f, rotate, number);
            return;
    }
}

std::vector<engine::UIVertex> VCharLine::GetUIVertexList() const {
    std::vector<engine::UIVertex> out;
    out.reserve(chars.size() * VChar::kVertexCount);
    for (const VChar& c : chars) out.insert(out.end(), c.vertices.begin(), c.vertices.end());
    return out;
}

std::string VCharLine::CharsToString() const {
    if (chars.empty()) return std::string(kEmptyLineText);
    std::string out;
    for (const VChar& c : chars) AppendUtf8(out, c.code);
    return out;
}
