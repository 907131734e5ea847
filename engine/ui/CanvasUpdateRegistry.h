#pragma once
// The per-frame UI update at the end of each frame: canvas scalers, root canvas placement, then
// every enabled layout (sizes children first, placements parents first; widths before heights).
#include <vector>

namespace engine {

class Canvas;
class CanvasScaler;
class Component;
class RectTransform;

class CanvasUpdateRegistry {
public:
    // Components register while enabled.
    static void AddCanvas(Canvas* canvas);
    static void RemoveCanvas(Canvas* canvas);
    static void AddScaler(CanvasScaler* scaler);
    static void RemoveScaler(CanvasScaler* scaler);
    // Layout groups and content size fitters.
    static void AddLayout(Component* controller);
    static void RemoveLayout(Component* controller);

    // The whole update, now.
    static void PerformUpdate();
    // Only the layouts on root and below it.
    static void RebuildLayouts(const RectTransform* root);
};

// Gives the object a RectTransform when it has a plain Transform (UI components need one).
RectTransform* EnsureRectTransform(Component& component);

}  // namespace engine
