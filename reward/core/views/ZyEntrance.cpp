/*
 * Wires the entrance button to its scene's model and sets its visibility from the scene switch.
 */
#include "reward/core/views/ZyEntrance.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "reward/core/ZySDK.h"
#include "reward/features/turntable/TurntableModel.h"

ENGINE_REGISTER_COMPONENT(ZyEntrance)

void ZyEntrance::Start() {
    if (auto* button = GetComponent<engine::Button>()) {
        // The listener holds a Ref instead of this, and a click does nothing once Get returns
        // null.
        engine::Ref<ZyEntrance> self(this);
        button->onClick.AddListener([self] {
            if (ZyEntrance* entrance = self.Get()) entrance->OpenView();
        });
    }
    // Runs after the wiring, so a button hidden here already has its listener when a later FlushUI
    // shows it.
    FlushUI();
}

void ZyEntrance::FlushUI() { gameObject()->SetActive(ZySDK::SceneEntrance(sceneType)); }

void ZyEntrance::OpenView() {
    switch (sceneType) {
        case SceneType::Turntable:
            TurntableModel::Instance().Show(nullptr);
            break;
        default:
            // The mini slot and the scratch card open through their models once those exist.
            break;
    }
}
