#include "slot/core/AutoSpinButtonBehavior.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "slot/presentation/SceneButton.h"

ENGINE_REGISTER_COMPONENT(AutoSpinButtonBehavior)

void AutoSpinButtonBehavior::SetInteractable(bool interactable) {
    if (auto* button = GetComponent<engine::Button>()) button->interactable = interactable;
    if (auto* sceneButton = GetComponent<SceneButton>()) sceneButton->interactable = interactable;
}
