#pragma once
// Control hook that opens one popup picked at random from its list through the scene's
// GuiController (found by a search of the scene at first use and then kept, shared by all hooks).
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Reflect.h"

class GuiController;
class PopUpsController;

class ShowRandomGuiPopUp : public engine::Behaviour {
    ENGINE_COMPONENT(ShowRandomGuiPopUp, engine::Behaviour)
public:
    std::vector<engine::Ref<PopUpsController>> popUps;  // templates

    ENGINE_FIELDS(popUps)

    void ShowRandomPopUp();

private:
    static inline engine::Ref<GuiController> guiController_;
};
