/*
 * Toggle stores no flag; it works from this behaviour's current state.
 */
#include "foundation/ui/ObjectToggle.h"

#include "engine/GameObject.h"

ENGINE_REGISTER_COMPONENT(ObjectToggle)

void ObjectToggle::Toggle() { gameObject()->SetActive(!isActiveAndEnabled()); }
