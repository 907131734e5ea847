#include "slot/presentation/hud/ActiveToggle.h"

#include "engine/GameObject.h"

ENGINE_REGISTER_COMPONENT(ActiveToggle)

void ActiveToggle::Toggle() {
    engine::GameObject* go = gameObject();
    if (!engine::IsAlive(go)) return;
    go->SetActive(!isActiveAndEnabled());
}
