/*
 * Forwards an on-demand layout request to CanvasUpdateRegistry and keeps no state.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/ui/CanvasUpdateRegistry.h"

namespace engine {

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* layoutRoot) {
    CanvasUpdateRegistry::RebuildLayouts(layoutRoot);
}

}  // namespace engine
