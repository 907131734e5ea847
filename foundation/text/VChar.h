#pragma once
// One glyph of a UI text's vertex stream: six vertices as the text mesh emits them (0 top-left,
// 1 top-right, 2 bottom-right, 3 bottom-right, 4 bottom-left, 5 top-left) and its character.
#include <array>
#include <cstdint>

#include "engine/Math.h"
#include "engine/ui/UIVertex.h"

class VChar {
public:
    static constexpr int kVertexCount = 6;

    VChar(const std::array<engine::UIVertex, kVertexCount>& vertices, char32_t character);

    // Bottom-left corner (vertex 4).
    engine::Vector3 BL() const { return vertices[4].position; }
    // Midpoint of the top-left and bottom-right corners.
    engine::Vector3 Center() const { return (vertices[0].position + vertices[3].position) * 0.5f; }
    // True for glyphs without area (spaces).
    bool IsZero() const { return vertices[0].position == vertices[3].position; }

    void Move(engine::Vector3 add);
    // Turns the glyph about its bottom-left corner so that its baseline points along dir.
    void Rotate(engine::Vector3 dir);

    std::array<engine::UIVertex, kVertexCount> vertices;
    char16_t symbol;
    std::int32_t code;
};
