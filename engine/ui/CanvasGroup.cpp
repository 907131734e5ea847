/*
 * Combines the canvas groups that apply to an object by walking from it towards the root. The
 * queries share ForEachGroup: alpha multiplies over the whole walk, while the two switches stop at
 * the first group that says no. Without groups the results are 1 and true.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/GameObject.h"
#include "engine/Math.h"

namespace engine {
namespace {

// Calls visit(group) for each enabled group from the object upwards until one ignores its
// parents; visit returns false to stop early.
template <class Visit>
void ForEachGroup(const GameObject* object, Visit&& visit) {
    for (const Transform* t = object ? object->transform() : nullptr; t; t = t->parent()) {
        bool stop = false;
        for (const auto& component : t->gameObject()->components()) {
            auto* group = dynamic_cast<const CanvasGroup*>(component.get());
            if (!group || group->IsDestroyed() || !group->isActiveAndEnabled()) continue;
            if (!visit(*group)) return;
            // Stops after this object, not at once, so other groups on the same object still
            // count.
            stop = stop || group->ignoreParentGroups;
        }
        if (stop) return;
    }
}

}  // namespace

ENGINE_REGISTER_COMPONENT(CanvasGroup)

float CanvasGroup::EffectiveAlpha(const GameObject* object) {
    float alpha = 1.f;
    ForEachGroup(object, [&alpha](const CanvasGroup& g) {
        // Clamping each factor keeps an alpha of 2 from undoing a 0.5 elsewhere.
        alpha *= math::Clamp01(g.alpha);
        return true;
    });
    return alpha;
}

bool CanvasGroup::EffectiveInteractable(const GameObject* object) {
    bool result = true;
    ForEachGroup(object, [&result](const CanvasGroup& g) {
        result = g.interactable;
        return result;
    });
    return result;
}

bool CanvasGroup::EffectiveBlocksRaycasts(const GameObject* object) {
    bool result = true;
    ForEachGroup(object, [&result](const CanvasGroup& g) {
        result = g.blocksRaycasts;
        return result;
    });
    return result;
}

}  // namespace engine
