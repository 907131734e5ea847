#pragma once
// Loads a scene by build index through the kit's scene loader, optionally by itself after a delay.
#include "engine/Component.h"
#include "engine/Reflect.h"
#include "engine/Routine.h"

namespace Vantor {

class SceneLoadHelper : public engine::Behaviour {
    ENGINE_COMPONENT(SceneLoadHelper, engine::Behaviour)
public:
    bool autoLoad = false;
    float autoLoadDelay = 0.f;  // seconds of game time
    int autoLoadSceneIndex = 0;

    ENGINE_FIELDS(autoLoad, autoLoadDelay, autoLoadSceneIndex)

    void Start() override;
    // Asks the scene loader to load the scene; nothing without a scene loader.
    void LoadSceneByIndex(int scene);

private:
    engine::Routine AutoLoad();
};

}  // namespace Vantor
