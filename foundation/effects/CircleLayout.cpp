/*
 * Gathers the active descendants, then detaches, places and reattaches them one by one around this
 * object, which is itself moved to its parent's origin even when there is nothing to lay out.
 */
#include "foundation/effects/CircleLayout.h"

#include <cmath>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Transform.h"

ENGINE_REGISTER_COMPONENT(CircleLayout)

void CircleLayout::SetPostion() {
    engine::Transform* self = transform();
    std::vector<engine::Ref<engine::Transform>> items;
    for (engine::Transform* t : gameObject()->GetComponentsInChildren<engine::Transform>(false)) {
        if (t != self) items.emplace_back(t);
    }
    self->SetLocalPosition(engine::Vector3::zero());
    if (items.empty()) return;
    const float step = 360.f / static_cast<float>(items.size());
    // Starting half a step off the top keeps the ring symmetric: 4 items give a step of 90 and
    // angles 45, -45, -135 and -225.
    const float firstAngle = 90.f - step / 2.f;
    for (std::size_t i = 0; i < items.size(); ++i) {
        engine::Transform* item = items[i].Get();
        if (!item) continue;
        const float angle = firstAngle - step * static_cast<float>(i);
        const float rad = angle * engine::math::kDeg2Rad;
        // With no parent, local angles are world angles, so this object's own rotation does not
        // add to them.
        item->SetParent(nullptr, true);
        item->SetPosition(self->position() + engine::Vector3{dist * std::cos(rad), dist * std::sin(rad), 0.f});
        item->SetLocalEulerAngles({0.f, 0.f, angle});
        item->SetParent(self, true);
    }
}
