#pragma once
// Shows a flag image while some achievement waits to be claimed. It waits frame by frame for the
// achievements controller to exist, then follows its state until destroyed.
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/Routine.h"

namespace engine {
class Image;
}

namespace Vantor {

class AchievementsGUIController : public engine::Behaviour {
    ENGINE_COMPONENT(AchievementsGUIController, engine::Behaviour)
public:
    engine::Ref<engine::Image> actionFlagImage;
    ENGINE_FIELDS(actionFlagImage)

    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine WaitForController();
    void ShowFlag(bool show);

    engine::EventSubscription targetAchieved_;
};

}  // namespace Vantor
