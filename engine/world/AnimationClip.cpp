/*
 * Delivers an animation event to the receivers on an object, collecting them before calling them
 * so that a receiver may add or remove components during its call.
 */
#include "engine/world/AnimationClip.h"

#include "engine/GameObject.h"

namespace engine {

bool SendAnimationEvent(GameObject* target, const AnimationEvent& animationEvent) {
    if (!target || target->IsDestroyed()) return false;
    std::vector<Ref<Component>> receivers;
    for (const auto& component : target->components()) {
        if (dynamic_cast<AnimationEventReceiver*>(component.get())) receivers.emplace_back(component.get());
    }
    for (const Ref<Component>& ref : receivers) {
        Component* component = ref.Get();
        if (!component) continue;
        // Tested at call time, so a receiver disabled by an earlier one is skipped.
        if (Behaviour* b = component->AsBehaviour(); b && !b->isActiveAndEnabled()) continue;
        dynamic_cast<AnimationEventReceiver*>(component)->OnAnimationEvent(animationEvent);
        if (target->IsDestroyed()) return false;
    }
    return true;
}

}  // namespace engine
