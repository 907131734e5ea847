#pragma once
// Layout on demand. Layouts are rebuilt at the end of every frame; this runs them now.
namespace engine {

class RectTransform;

class LayoutRebuilder {
public:
    // Runs every enabled layout group and content size fitter on layoutRoot and below, so sizes
    // and positions read right after it are final.
    static void ForceRebuildLayoutImmediate(RectTransform* layoutRoot);
};

}  // namespace engine
