#include "slot/presentation/popups/ShowGuiPopUp.h"

#include "engine/GameObject.h"
#include "slot/presentation/popups/GuiController.h"

ENGINE_REGISTER_COMPONENT(Vantor::ShowGuiPopUp)

namespace Vantor {

void ShowGuiPopUp::ShowPopUp(PopUpsController* popUpsController) {
    if (!guiController_) guiController_ = engine::GameObject::FindObjectOfType<GuiController>();
    if (GuiController* controller = guiController_.Get()) controller->ShowPopUp(popUpsController);
}

}  // namespace Vantor
