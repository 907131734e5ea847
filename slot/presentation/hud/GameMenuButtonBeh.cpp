#include "slot/presentation/hud/GameMenuButtonBeh.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "foundation/ui/ButtonPressExtensions.h"
#include "slot/presentation/tween/SimpleTween.h"

ENGINE_REGISTER_COMPONENT(GameMenuButtonBeh)

void GameMenuButtonBeh::Start() {
    if (engine::Transform* panel = menuPanel.Get()) menuStartPosition = panel->position();
    if (engine::Transform* end = endT.Get()) menuEndPosition = end->position();
    b = GetComponent<engine::Button>();
}

void GameMenuButtonBeh::Click() {
    engine::Transform* panel = menuPanel.Get();
    if (!panel || !endT) return;
    engine::Button* button = b.Get();
    const engine::Vector3 from = menuAtStart ? menuStartPosition : menuEndPosition;
    const engine::Vector3 to = menuAtStart ? menuEndPosition : menuStartPosition;
    if (menuAtStart) {
        ButtonPressExtensions::SetPressed(button);
    } else {
        ButtonPressExtensions::Release(button);
    }
    if (button) button->interactable = false;
    const engine::Ref<engine::Button> buttonRef(button);
    SimpleTween::Move(panel->gameObject(), from, to, kMoveTime).AddCompleteCallBack([buttonRef] {
        if (buttonRef) buttonRef->interactable = true;
    });
    menuAtStart = !menuAtStart;
}
