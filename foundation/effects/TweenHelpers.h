#pragma once
// Small helpers on the slot kit's tween engine: a callback after a delay and a colour tween. Both
// are tweens of the given object, so cancelling its tweens without completion cancels them too.
#include <functional>

#include "engine/Math.h"

namespace engine {
class GameObject;
}

class TweenHelpers {
public:
    // Runs completeCallBack once after delay seconds: a 0-to-1 value tween on g, so cancelling g's
    // tweens without completion cancels the delayed action too.
    static void DelayAction(engine::GameObject* g, float delay, std::function<void()> completeCallBack);
    // Calls onUpdate (when set) every frame with the blend of start and end over tweenTime seconds,
    // starting after delayTime seconds, then completeCallBack.
    static void TweenColor(engine::GameObject* g, engine::Color start, engine::Color end, float tweenTime,
                           float delayTime, std::function<void(engine::Color)> onUpdate,
                           std::function<void()> completeCallBack);
};
