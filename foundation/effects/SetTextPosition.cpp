/*
 * Collects the sectors below this object, then places them at equal angles in world space, so the
 * spacing follows the number found.
 */
#include "foundation/effects/SetTextPosition.h"

#include <cmath>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Transform.h"
#include "slot/presentation/wheel/Sector.h"

namespace VantorFW {

ENGINE_REGISTER_COMPONENT(SetTextPosition)

void SetTextPosition::SetPostion() {
    engine::Transform* self = transform();
    std::vector<engine::Ref<engine::Transform>> sectors;
    for (Sector* sector : gameObject()->GetComponentsInChildren<Sector>(false)) {
        if (sector->transform() != self) sectors.emplace_back(sector->transform());
    }
    if (sectors.empty()) return;
    const float step = 360.f / static_cast<float>(sectors.size());
    for (std::size_t i = 0; i < sectors.size(); ++i) {
        engine::Transform* t = sectors[i].Get();
        if (!t) continue;
        // With 8 sectors step is 45, so indices 0, 1 and 2 get 90, 45 and 0 degrees: top, upper
        // right, right.
        const float angle = 90.f - step * static_cast<float>(i);
        const float rad = angle * engine::math::kDeg2Rad;
        // Without a parent the local angles set below are world angles, so this object's own
        // rotation does not add to them.
        t->SetParent(nullptr, true);
        t->SetPosition(self->position() + engine::Vector3{dist * std::cos(rad), dist * std::sin(rad), 0.f});
        t->SetLocalEulerAngles({0.f, 0.f, angle});
        t->SetParent(self, true);
    }
}

}  // namespace VantorFW
