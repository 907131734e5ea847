#pragma once
// Win animation: the symbol above pulses count times (at least once) to 1.1 times its size and
// back, and always ends at the scale it had before, also when stopped midway. Without a symbol it
// does nothing.
#include <optional>

#include "engine/Math.h"
#include "engine/Reflect.h"
#include "slot/core/WinSymbolBehavior.h"
#include "slot/presentation/tween/TweenSequence.h"

class WinSpriteScaleBehavior : public WinSymbolBehavior {
    ENGINE_COMPONENT(WinSpriteScaleBehavior, WinSymbolBehavior)
public:
    static constexpr float kPulseTime = 0.15f;  // seconds per grow or shrink
    static constexpr float kPulseFactor = 1.1f;

    int count = 3;  // pulses; below 2 it becomes 1
    ENGINE_FIELDS(count)

    std::optional<TweenSequence> scaleSequence;
    engine::Vector3 startScale;  // the symbol's local scale before the pulses

    void Play() override;
    // Stops the pulses and puts the symbol back to startScale.
    void Stop() override;

private:
    bool played_ = false;
};
