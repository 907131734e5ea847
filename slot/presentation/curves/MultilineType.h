#pragma once
// How the text deformer bends the lines after the first along its curve.

enum class MultilineType {
    Parallel = 0,                  // every line follows the curve shifted straight up or down
    NormalPreserveSpacing = 1,     // lines are left as they are
    NormalNotPreserveSpacing = 2,  // each glyph moves along the curve's normal by its height
};
