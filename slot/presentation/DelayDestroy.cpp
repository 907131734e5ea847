/*
 * On waking, schedules its own object's destruction after the set time.
 */
#include "slot/presentation/DelayDestroy.h"

#include "engine/GameObject.h"

ENGINE_REGISTER_COMPONENT(DelayDestroy)

void DelayDestroy::Awake() { engine::Destroy(gameObject(), time); }
