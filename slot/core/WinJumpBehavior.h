#pragma once
// Win animation: a copy of the symbol's picture grows to twice its size, bounces up to the
// machine's top jump target, falls to its bottom target while it shrinks away, and is destroyed.
// Needs the machine above with both targets set and an icon picture; otherwise it does nothing.
#include <optional>
#include <vector>

#include "engine/Object.h"
#include "engine/Reflect.h"
#include "slot/core/WinSymbolBehavior.h"
#include "slot/presentation/tween/TweenSequence.h"

namespace engine {
class GameObject;
}

class WinJumpBehavior : public WinSymbolBehavior {
    ENGINE_COMPONENT(WinJumpBehavior, WinSymbolBehavior)
public:
    static constexpr float kGrowTime = 0.2f;  // seconds
    static constexpr float kGrowFactor = 2.f;
    static constexpr float kUpTime = 0.5f;        // seconds
    static constexpr float kDownTime = 0.5f;      // seconds
    static constexpr float kShrinkTime = 0.25f;   // seconds
    static constexpr float kShrinkDelay = 0.26f;  // seconds into the fall
    static constexpr int kCopySortingLayerID = 0;

    // The jumping picture while the animation runs; a child of the animation's object.
    engine::Ref<engine::GameObject> jumpCopy;
    std::optional<TweenSequence> jumpSequence;

    void Play() override;
    // Stops the steps, cancels the copy's tweens without their completions and destroys it.
    void Stop() override;

private:
    // Ids of the copy's tweens: the copy is gone (with the animation's object) by the time Stop
    // runs, and its tweens are still cancelled.
    std::vector<int> copyTweens_;
};
