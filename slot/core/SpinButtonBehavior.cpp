#include "slot/core/SpinButtonBehavior.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "slot/presentation/SceneButton.h"

ENGINE_REGISTER_COMPONENT(SpinButtonBehavior)

void SpinButtonBehavior::Awake() { instance_.Reset(this); }

void SpinButtonBehavior::Start() { LookUp(); }

void SpinButtonBehavior::LookUp() {
    if (lookedUp_) return;
    lookedUp_ = true;
    button_.Reset(GetComponent<engine::Button>());
    image_.Reset(GetComponent<engine::Image>());
    sceneButton_.Reset(GetComponent<SceneButton>());
    if (image_) normalSprite_ = image_->sprite;
}

void SpinButtonBehavior::ShowSpinBtn(std::string_view type) {
    LookUp();
    const bool spin = type == kSpinLook;
    const bool busy = type == kBusyLook;
    const bool autoLook = type == kAutoLook;
    const bool free = type == kFreeLook;
    auto show = [](const engine::Ref<engine::Text>& label, bool visible) {
        if (label) label->gameObject()->SetActive(visible);
    };
    show(spinText, spin || free);
    show(autoText, spin || autoLook);
    show(drawingText, busy);
    show(stopText, autoLook);
    show(freeText, free);
    if (engine::Image* image = image_.Get()) image->sprite = busy ? greyImg : autoLook ? drawingImg : normalSprite_;
}

void SpinButtonBehavior::SetInteractable(bool interactable) {
    LookUp();
    if (button_) button_->interactable = interactable;
    if (sceneButton_) sceneButton_->interactable = interactable;
}

bool SpinButtonBehavior::Interactable() const {
    if (button_) return button_->interactable;
    if (sceneButton_) return sceneButton_->interactable;
    return true;
}
