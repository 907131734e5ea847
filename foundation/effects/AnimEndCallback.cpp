#include "foundation/effects/AnimEndCallback.h"

ENGINE_REGISTER_COMPONENT(AnimEndCallback)

void AnimEndCallback::EndCallBack() {
    if (endCallBack) endCallBack();
}

void AnimEndCallback::OnAnimationEvent(const engine::AnimationEvent& animationEvent) {
    if (animationEvent.functionName == kEndEventName) EndCallBack();
}
