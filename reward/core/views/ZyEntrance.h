#pragma once
// The main screen's entrance button of a reward scene: shown exactly while the scene's server
// switch is on; a click opens the scene's model.
#include "engine/Component.h"
#include "engine/Reflect.h"
#include "reward/core/views/SceneType.h"

class ZyEntrance : public engine::Behaviour {
    ENGINE_COMPONENT(ZyEntrance, engine::Behaviour)
public:
    SceneType sceneType = SceneType::None;
    ENGINE_FIELDS(sceneType)

    // Shows or hides the button by the scene switch.
    void FlushUI();
    void OpenView();

    void Start() override;
};
