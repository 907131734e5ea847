#pragma once
// Quits the application when the back key (escape) goes down.
#include "engine/Component.h"
#include "engine/Reflect.h"

class QuitOnBack : public engine::Behaviour {
    ENGINE_COMPONENT(QuitOnBack, engine::Behaviour)
public:
    void Update() override;
    void Quit();
};
