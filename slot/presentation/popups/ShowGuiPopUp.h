#pragma once
// Button hook that opens a popup template through the scene's GuiController, found by a search of
// the scene at the first use and then kept (shared by all hooks); without one it looks again at the
// next call.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Reflect.h"

class GuiController;
class PopUpsController;

namespace Vantor {

class ShowGuiPopUp : public engine::Behaviour {
    ENGINE_COMPONENT(ShowGuiPopUp, engine::Behaviour)
public:
    void ShowPopUp(PopUpsController* popUpsController);

private:
    static inline engine::Ref<GuiController> guiController_;
};

}  // namespace Vantor
