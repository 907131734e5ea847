#pragma once
// The machine's menu button group: switches its buttons on and off with the other controls.
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Reflect.h"

namespace engine {
class Button;
}
class SlotController;

class SlotMenuController : public engine::Behaviour {
    ENGINE_COMPONENT(SlotMenuController, engine::Behaviour)
public:
    engine::Ref<SlotController> slot;
    ENGINE_FIELDS(slot)

    bool ControlActivity() const { return controlActivity_; }
    // Stores the activity and sets every collected button's interactable flag.
    static constexpr int kLobbySceneIndex = 0;

    void SetControlActivity(bool activity);
    // Back to the first scene through the kit's scene loader (nothing without one).
    void Lobby_Click();
    void Quit();

    void Start() override;

private:
    void CollectButtons();

    std::vector<engine::Ref<engine::Button>> buttons_;
    bool collected_ = false;
    bool controlActivity_ = true;
};

// A button that unlocks at a player level.
class LockButton : public engine::Behaviour {
    ENGINE_COMPONENT(LockButton, engine::Behaviour)
public:
    int level = 0;
    ENGINE_FIELDS(level)

    // The button is interactable exactly when the player's level is at least level.
    void Start() override;
};
