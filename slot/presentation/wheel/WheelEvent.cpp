#include "slot/presentation/wheel/WheelEvent.h"

#include "engine/Log.h"

namespace VantorFW {

ENGINE_REGISTER_COMPONENT(WheelEvent)

void WheelEvent::TestEvent_1() { engine::Log::Info(kTestEvent1Log); }
void WheelEvent::HitEvent_2500000() { engine::Log::Info(kHit2500000Log); }
void WheelEvent::HitEvent_10000000() { engine::Log::Info(kHit10000000Log); }
void WheelEvent::ResultEvent() { engine::Log::Info(kResultLog); }

void WheelEvent::OnAnimationEvent(const engine::AnimationEvent& animationEvent) {
    const std::string& name = animationEvent.functionName;
    if (name == kTestEvent1) {
        TestEvent_1();
    } else if (name == kHitEvent2500000) {
        HitEvent_2500000();
    } else if (name == kHitEvent10000000) {
        HitEvent_10000000();
    } else if (name == kResultEvent) {
        ResultEvent();
    } else if (name == kCloseWheel) {
        CloseWheel();
    }
}

}  // namespace VantorFW
