#pragma once
// Runs a callback when an animation event named kEndEventName reaches its object (placed at the
// end of a clip).
#include <functional>
#include <string_view>

#include "engine/Component.h"
#include "engine/Reflect.h"
#include "engine/world/AnimationClip.h"

class AnimEndCallback : public engine::Behaviour, public engine::AnimationEventReceiver {
    ENGINE_COMPONENT(AnimEndCallback, engine::Behaviour)
public:
    static constexpr std::string_view kEndEventName = "EndCallBack";

    std::function<void()> endCallBack;

    void SetEndCallBack(std::function<void()> cBack) { endCallBack = std::move(cBack); }
    void EndCallBack();
    void OnAnimationEvent(const engine::AnimationEvent& animationEvent) override;
};
