#pragma once

namespace engine {

// The engine's nine anchors of text and of layout children: rows upper, middle, lower; columns
// left, centre, right.
enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

// Fraction along x (0 left, 0.5 centre, 1 right) and along y downwards (0 upper, 1 lower).
inline float AnchorColumn(TextAnchor anchor) { return static_cast<float>(static_cast<int>(anchor) % 3) * 0.5f; }
inline float AnchorRow(TextAnchor anchor) { return static_cast<float>(static_cast<int>(anchor) / 3) * 0.5f; }

}  // namespace engine
