#pragma once
// Screen information: size in pixels (default 1080 x 1920, portrait), pixel density (default 420 dpi)
// and the safe area (default the whole screen). Set by the window backend, or by tests.
#include "engine/Math.h"

namespace engine {

class Screen {
public:
    static constexpr int kDefaultWidth = 1080;
    static constexpr int kDefaultHeight = 1920;
    static constexpr float kDefaultDpi = 420.f;

    static int width();
    static int height();
    // Dots per inch of the display.
    static float dpi();
    // Part of the screen not covered by cut-outs or rounded corners, in pixels (y up from the bottom).
    static Rect safeArea();

    // Changing the size resets the safe area to the whole new screen.
    static void SetSize(int width, int height);
    static void SetDpi(float dpi);
    // Clipped to the screen; a negative width or height counts as 0.
    static void SetSafeArea(Rect area);
    // Back to the defaults (also done by Engine::Reset).
    static void ResetToDefaults();
};

}  // namespace engine
