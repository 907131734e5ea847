#include "slot/presentation/popups/ShowRandomGuiPopUp.h"

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "slot/presentation/popups/GuiController.h"
#include "slot/presentation/popups/PopUpsController.h"

ENGINE_REGISTER_COMPONENT(ShowRandomGuiPopUp)

void ShowRandomGuiPopUp::ShowRandomPopUp() {
    if (!guiController_) guiController_ = engine::GameObject::FindObjectOfType<GuiController>();
    GuiController* controller = guiController_.Get();
    if (!controller || popUps.empty()) return;
    const int index = engine::Random::Range(0, static_cast<int>(popUps.size()));
    if (PopUpsController* popUp = popUps[static_cast<std::size_t>(index)].Get()) controller->ShowPopUp(popUp);
}
