/*
 * Raises a click when the pointer is released over the button, and copies the machine's auto mode
 * onto whichever of the two button components the object has. A click changes no look here: it
 * only invokes ClickEvent. The pressed look follows the mode, read once in Start and then through
 * the mode event.
 */
#include "slot/core/AutoSpinButtonBehavior.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "foundation/ui/ButtonPressExtensions.h"
#include "foundation/util/GameLog.h"
#include "slot/core/SlotControls.h"
#include "slot/presentation/input/SceneButton.h"

ENGINE_REGISTER_COMPONENT(AutoSpinButtonBehavior)

// Looked up on each use: the bet controls may switch the button before its first frame.
void AutoSpinButtonBehavior::LookUp() {
    button_.Reset(GetComponent<engine::Button>());
    sceneButton_.Reset(GetComponent<SceneButton>());
}

void AutoSpinButtonBehavior::Start() {
    if (SlotControls* controls = slotControls.Get())
        autoModeSubscription_ =
            controls->ChangeAutoSpinModeEvent.SubscribeScoped([this](bool autoMode) { ShowPressed(autoMode); });
    LookUp();
    // Reads the current mode once, so a button that starts while auto mode is already on shows
    // pressed without waiting for a change event.
    const bool autoMode = slotControls && slotControls->Auto();
    ShowPressed(autoMode);
    GameLog::Log(kStartLog, autoMode);
}

void AutoSpinButtonBehavior::ShowPressed(bool autoMode) {
    LookUp();
    if (autoMode) {
        if (button_) ButtonPressExtensions::SetPressed(button_.Get());
        if (sceneButton_) sceneButton_->SetPressed();
    } else {
        if (button_) ButtonPressExtensions::Release(button_.Get());
        if (sceneButton_) sceneButton_->Release();
    }
}

void AutoSpinButtonBehavior::SetInteractable(bool interactable) {
    LookUp();
    if (button_) button_->interactable = interactable;
    if (sceneButton_) sceneButton_->interactable = interactable;
}

bool AutoSpinButtonBehavior::Interactable() const {
    // Queries the components directly, because a const method cannot call LookUp to refresh the
    // stored references.
    if (auto* button = GetComponent<engine::Button>()) return button->interactable;
    if (auto* sceneButton = GetComponent<SceneButton>()) return sceneButton->interactable;
    return true;
}

void AutoSpinButtonBehavior::OnPointerUp(engine::PointerEventData&) {
    // A release on a disabled button ends here, with neither log line nor ClickEvent.
    if (!Interactable()) return;
    GameLog::Log(gameObject()->name() + std::string(kClickLog), slotControls && slotControls->Auto());
    ClickEvent.Invoke();
}
