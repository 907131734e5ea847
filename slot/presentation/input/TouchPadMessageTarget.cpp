/*
 * Resolves a collider to its object and to the first receiver there. A null or destroyed collider
 * gives null, which callers rely on when a handler destroys a collider during delivery.
 */
#include "slot/presentation/input/TouchPadMessageTarget.h"

#include "engine/GameObject.h"
#include "engine/world/Collider2D.h"

ENGINE_REGISTER_COMPONENT(TouchPadMessageTarget)

engine::GameObject* TouchPadMessageTarget::ObjectOf(engine::Collider2D* collider) {
    return collider && !collider->IsDestroyed() ? collider->gameObject() : nullptr;
}

TouchPadMessageTarget* TouchPadMessageTarget::TargetOf(engine::Collider2D* collider) {
    engine::GameObject* go = ObjectOf(collider);
    return go ? go->GetComponent<TouchPadMessageTarget>() : nullptr;
}
