/*
 * Queues the destruction once, in Awake, with the time set by then.
 */
#include "slot/presentation/effects/DelayDestroy.h"

#include "engine/GameObject.h"

ENGINE_REGISTER_COMPONENT(DelayDestroy)

void DelayDestroy::Awake() { engine::Destroy(gameObject(), time); }
