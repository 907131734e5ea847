#pragma once
// Follows a press of the primary pointer that starts outside the UI: a horizontal travel of more
// than minSwipe screen pixels (and more than the vertical travel) slides the panel of `panel` (its
// own object when unset) sideways through the panel manager; a release without a swipe is
// reported as a tap on the event center when MouseUpEvent is set. With ObjectEvent, a press that
// hits a 3D collider is reported on the event center instead.
#include <string_view>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/world/Physics.h"

class SwipeInput : public engine::Behaviour {
    ENGINE_COMPONENT(SwipeInput, engine::Behaviour)
public:
    // Event center ids; both carry an object name (std::string).
    static constexpr std::string_view kObjectHitEvent = "SwipeInput.ObjectHit";
    static constexpr std::string_view kTapEvent = "SwipeInput.Tap";
    // Screen pixels of horizontal travel a swipe must exceed.
    static constexpr int minSwipe = 120;

    engine::Ref<engine::GameObject> panel;
    bool MouseUpEvent = false;
    bool ObjectEvent = false;
    bool tracking = false;
    engine::Vector3 startPos{};
    engine::RaycastHit hit;

    ENGINE_FIELDS(panel, MouseUpEvent, ObjectEvent)

    void OnEnable() override { tracking = false; }
    void Update() override;
};
