/*
 * Builds shadows and outlines by growing the vertex list into equal blocks, one offset and tinted
 * block per copy, with the unchanged originals in the last block so they draw on top.
 */
#include "engine/ui/Shadow.h"

#include <array>

namespace engine {

ENGINE_REGISTER_COMPONENT(Shadow)
ENGINE_REGISTER_COMPONENT(Outline)

void Shadow::AddCopies(std::vector<UIVertex>& vertices, const Vector2* offsets, std::size_t count) const {
    const std::size_t n = vertices.size();
    if (n == 0 || count == 0) return;
    vertices.resize(n * (count + 1));
    // Originals go last; copies are made from them in front.
    for (std::size_t i = n; i-- > 0;) vertices[count * n + i] = vertices[i];
    const Color32 tint = ToColor32(effectColor);
    for (std::size_t k = 0; k < count; ++k) {
        for (std::size_t i = 0; i < n; ++i) {
            UIVertex v = vertices[count * n + i];
            v.position.x += offsets[k].x;
            v.position.y += offsets[k].y;
            Color32 c = tint;
            // Integer product scaled back to 0..255: a tint alpha of 128 over a vertex alpha of
            // 128 gives 64, so a faded graphic casts a fainter shadow.
            if (useGraphicAlpha) c.a = static_cast<std::uint8_t>(tint.a * v.color.a / 255);
            v.color = c;
            vertices[k * n + i] = v;
        }
    }
}

void Shadow::ModifyMesh(std::vector<UIVertex>& vertices) {
    if (!isActiveAndEnabled()) return;
    AddCopies(vertices, &effectDistance, 1);
}

void Outline::ModifyMesh(std::vector<UIVertex>& vertices) {
    if (!isActiveAndEnabled()) return;
    const Vector2 d = effectDistance;
    // One copy towards each diagonal, so n vertices become 5n.
    const std::array<Vector2, 4> offsets{{{d.x, d.y}, {d.x, -d.y}, {-d.x, d.y}, {-d.x, -d.y}}};
    AddCopies(vertices, offsets.data(), offsets.size());
}

}  // namespace engine
