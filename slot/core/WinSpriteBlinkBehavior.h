#pragma once
// Win animation: the sprite renderer on the animation's own object fades out and in count times
// (at least once), drawn above the symbol. Without a sprite renderer it does nothing.
#include <optional>

#include "engine/Reflect.h"
#include "slot/core/WinSymbolBehavior.h"
#include "slot/presentation/tween/TweenSequence.h"

class WinSpriteBlinkBehavior : public WinSymbolBehavior {
    ENGINE_COMPONENT(WinSpriteBlinkBehavior, WinSymbolBehavior)
public:
    static constexpr float kFadeTime = 0.25f;  // seconds per fade out or in

    int count = 3;  // blinks; below 2 it becomes 1
    ENGINE_FIELDS(count)

    std::optional<TweenSequence> blinkSequence;

    void Play() override;
    // Stops the steps and the fades where they are.
    void Stop() override;
};
