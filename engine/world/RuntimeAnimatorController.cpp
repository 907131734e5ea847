/*
 * Looks up clips and states by exact name with linear scans; the first of any duplicates wins.
 */
#include "engine/world/RuntimeAnimatorController.h"

namespace engine {

const AnimationClip* RuntimeAnimatorController::FindClip(std::string_view clipName) const {
    for (const auto& clip : animationClips) {
        // Points into animationClips, so changing that list can invalidate it.
        if (clip.name == clipName) return &clip;
    }
    return nullptr;
}

int RuntimeAnimatorController::FindState(std::string_view stateName) const {
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == stateName) return static_cast<int>(i);
    }
    return -1;
}

int RuntimeAnimatorController::DefaultStateIndex() const {
    if (states.empty()) return -1;
    int index = defaultState.empty() ? 0 : FindState(defaultState);
    // A defaultState that names no state falls back to the first one.
    return index < 0 ? 0 : index;
}

}  // namespace engine
