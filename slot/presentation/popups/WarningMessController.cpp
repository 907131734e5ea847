#include "slot/presentation/popups/WarningMessController.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

ENGINE_REGISTER_COMPONENT(Vantor::WarningMessController)

namespace Vantor {

std::string WarningMessController::Caption() const {
    const engine::Text* text = caption.Get();
    return text ? text->text() : std::string();
}

void WarningMessController::SetCaption(std::string_view text) {
    if (engine::Text* t = caption.Get()) t->SetText(std::string(text));
}

std::string WarningMessController::Message() const {
    const engine::Text* text = message.Get();
    return text ? text->text() : std::string();
}

void WarningMessController::SetMessage(std::string_view text) {
    if (engine::Text* t = message.Get()) t->SetText(std::string(text));
}

void WarningMessController::SetupWindow(std::string_view captionText, std::string_view messageText, bool showYes,
                                        bool showCancel, bool showNo) {
    SetCaption(captionText);
    SetMessage(messageText);
    if (engine::Button* b = yesButton.Get()) b->gameObject()->SetActive(showYes);
    if (engine::Button* b = cancelButton.Get()) b->gameObject()->SetActive(showCancel);
    if (engine::Button* b = noButton.Get()) b->gameObject()->SetActive(showNo);
}

void WarningMessController::Yes_Click() {
    answer_ = MessageAnswer::Yes;
    CloseWindow();
}

void WarningMessController::Cancel_Click() {
    answer_ = MessageAnswer::Cancel;
    CloseWindow();
}

void WarningMessController::No_Click() {
    answer_ = MessageAnswer::No;
    CloseWindow();
}

void WarningMessController::Bind(const engine::Ref<engine::Button>& button, void (WarningMessController::*click)()) {
    engine::Button* b = button.Get();
    if (!b) return;
    engine::Ref<WarningMessController> self(this);
    b->onClick.AddListener([self, click] {
        if (WarningMessController* window = self.Get()) (window->*click)();
    });
}

void WarningMessController::Awake() {
    Bind(yesButton, &WarningMessController::Yes_Click);
    Bind(cancelButton, &WarningMessController::Cancel_Click);
    Bind(noButton, &WarningMessController::No_Click);
}

}  // namespace Vantor
