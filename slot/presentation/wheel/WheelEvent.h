#pragma once
// Receiver of the animation events on the fortune wheel's objects: each writes a diagnostic line;
// CloseWheel does nothing.
#include <string_view>

#include "engine/Component.h"
#include "engine/Reflect.h"
#include "engine/world/AnimationClip.h"

namespace VantorFW {

class WheelEvent : public engine::Behaviour, public engine::AnimationEventReceiver {
    ENGINE_COMPONENT(WheelEvent, engine::Behaviour)
public:
    static constexpr std::string_view kTestEvent1 = "TestEvent_1";
    static constexpr std::string_view kHitEvent2500000 = "HitEvent_2500000";
    static constexpr std::string_view kHitEvent10000000 = "HitEvent_10000000";
    static constexpr std::string_view kResultEvent = "ResultEvent";
    static constexpr std::string_view kCloseWheel = "CloseWheel";
    static constexpr std::string_view kTestEvent1Log = "WheelEvent: test event 1";
    static constexpr std::string_view kHit2500000Log = "WheelEvent: hit 2500000";
    static constexpr std::string_view kHit10000000Log = "WheelEvent: hit 10000000";
    static constexpr std::string_view kResultLog = "WheelEvent: result";

    void TestEvent_1();
    void HitEvent_2500000();
    void HitEvent_10000000();
    void ResultEvent();
    void CloseWheel() {}

    void OnAnimationEvent(const engine::AnimationEvent& animationEvent) override;
};

}  // namespace VantorFW
