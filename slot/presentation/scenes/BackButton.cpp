#include "slot/presentation/scenes/BackButton.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/input/Device.h"
#include "engine/input/Input.h"

ENGINE_REGISTER_COMPONENT(BackButton)

void BackButton::Awake() {
    if (instance_ && instance_.Get() != this) {
        engine::Destroy(gameObject());
        return;
    }
    instance_ = this;
}

void BackButton::OnDestroy() {
    if (instance_.Get() == this) instance_.Reset();
}

void BackButton::Start() {
    if (defaultBehavior && instance_.Get() == this) engine::Input::SetBackButtonLeavesApp(true);
}

void BackButton::Update() {
    if (defaultBehavior || instance_.Get() != this) return;
    if (engine::Device::platform() != engine::RuntimePlatform::Android) return;
    if (!engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
    engine::Scene* active = engine::SceneManager::GetActiveScene();
    if (active && active->buildIndex() != 0) {
        engine::SceneManager::LoadScene(0);
    } else {
        engine::Application::Quit();
    }
}
