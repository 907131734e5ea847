/*
 * Holds the screen's size, density and safe area in one shared state that the setters change and
 * the getters read. The first setter call registers a reset hook that restores the defaults. Set
 * the size before the safe area, since a resize discards the area.
 */
#include "engine/Screen.h"

#include <algorithm>

#include "engine/Engine.h"

namespace engine {
namespace {

struct ScreenState {
    int width = Screen::kDefaultWidth;
    int height = Screen::kDefaultHeight;
    float dpi = Screen::kDefaultDpi;
    Rect safeArea{0, 0, static_cast<float>(Screen::kDefaultWidth), static_cast<float>(Screen::kDefaultHeight)};
    bool resetHooked = false;
};

ScreenState& S() {
    static ScreenState s;
    return s;
}

// Tests change the screen; every test starts again from the defaults.
void HookReset() {
    auto& s = S();
    if (s.resetHooked) return;
    s.resetHooked = true;
    Engine::AddResetHook([] { Screen::ResetToDefaults(); });
}

}  // namespace

int Screen::width() { return S().width; }
int Screen::height() { return S().height; }
float Screen::dpi() { return S().dpi; }
Rect Screen::safeArea() { return S().safeArea; }

void Screen::SetSize(int width, int height) {
    HookReset();
    auto& s = S();
    // Both sides are at least one pixel: 0 or a negative size becomes 1.
    s.width = width > 0 ? width : 1;
    s.height = height > 0 ? height : 1;
    s.safeArea = Rect{0, 0, static_cast<float>(s.width), static_cast<float>(s.height)};
}

void Screen::SetDpi(float dpi) {
    HookReset();
    S().dpi = dpi;
}

void Screen::SetSafeArea(Rect area) {
    HookReset();
    auto& s = S();
    // A backend may report cut-outs reaching past the edges; keep the area on the screen.
    const float screenWidth = static_cast<float>(s.width);
    const float screenHeight = static_cast<float>(s.height);
    const float xMin = std::clamp(area.x, 0.f, screenWidth);
    const float yMin = std::clamp(area.y, 0.f, screenHeight);
    // The far edges are measured from the unclamped origin: x -20 with width 100 covers 0 to 80,
    // so the stored width is 80. Taking xMin as the lower bound keeps the width from going
    // negative.
    const float xMax = std::clamp(area.x + std::max(area.width, 0.f), xMin, screenWidth);
    const float yMax = std::clamp(area.y + std::max(area.height, 0.f), yMin, screenHeight);
    s.safeArea = Rect{xMin, yMin, xMax - xMin, yMax - yMin};
}

void Screen::ResetToDefaults() {
    auto& s = S();
    s.width = kDefaultWidth;
    s.height = kDefaultHeight;
    s.dpi = kDefaultDpi;
    s.safeArea = Rect{0, 0, static_cast<float>(kDefaultWidth), static_cast<float>(kDefaultHeight)};
}

}  // namespace engine
