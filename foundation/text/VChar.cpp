#include "foundation/text/VChar.h"

#include <cmath>

namespace {

// The rotation that turns the right axis onto dir (none for a zero dir).
engine::Quaternion FromRightTo(engine::Vector3 dir) {
    const engine::Vector3 to = dir.Normalized();
    if (to == engine::Vector3::zero()) return engine::Quaternion::identity();
    const engine::Vector3 from = engine::Vector3::right();
    const float cosine = engine::math::Clamp(engine::Vector3::Dot(from, to), -1.f, 1.f);
    const engine::Vector3 axis = engine::Vector3::Cross(from, to);
    if (axis.Magnitude() < 1e-6f) {
        // Parallel: nothing to turn, or half a turn about the forward axis.
        return cosine > 0.f ? engine::Quaternion::identity()
                            : engine::Quaternion::AngleAxis(180.f, engine::Vector3::forward());
    }
    return engine::Quaternion::AngleAxis(std::acos(cosine) * engine::math::kRad2Deg, axis);
}

}  // namespace

VChar::VChar(const std::array<engine::UIVertex, kVertexCount>& vertices, char32_t character)
    : vertices(vertices), symbol(static_cast<char16_t>(character)), code(static_cast<std::int32_t>(character)) {}

void VChar::Move(engine::Vector3 add) {
    for (engine::UIVertex& v : vertices) v.position += add;
}

void VChar::Rotate(engine::Vector3 dir) {
    const engine::Quaternion m = FromRightTo(dir);
    const engine::Vector3 pivot = BL();
    for (engine::UIVertex& v : vertices) v.position = pivot + m * (v.position - pivot);
}
