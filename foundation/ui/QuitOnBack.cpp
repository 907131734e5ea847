/*
 * Update polls the key and goes through Quit, which other code can also call directly.
 */
#include "foundation/ui/QuitOnBack.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"

ENGINE_REGISTER_COMPONENT(QuitOnBack)

void QuitOnBack::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) Quit();
}

void QuitOnBack::Quit() { engine::Engine::Quit(); }
