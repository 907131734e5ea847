#pragma once
// The shell's main-loop host on the first scene: sets the frame rate, hosts the scheduler and the
// effects, starts the level configuration and the canvas helper, and each frame drives the panel
// manager's update list and the named countdowns.
#include "engine/Component.h"
#include "engine/Reflect.h"

class GameDefine : public engine::Behaviour {
    ENGINE_COMPONENT(GameDefine, engine::Behaviour)
public:
    static constexpr int kFrameRate = 60;

    void Awake() override;
    void Update() override;
};
