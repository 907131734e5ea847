/*
 * Gathers the buttons below its object once and switches them as a group, sends the player back to
 * the lobby scene or quits, and separately locks single buttons by player level.
 */
#include "slot/core/SlotMenuController.h"

#include "slot/presentation/scenes/SceneLoader.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "slot/core/SlotController.h"
#include "slot/core/SlotPlayer.h"

ENGINE_REGISTER_COMPONENT(SlotMenuController)
ENGINE_REGISTER_COMPONENT(LockButton)

void SlotMenuController::Start() { CollectButtons(); }

void SlotMenuController::CollectButtons() {
    if (collected_) return;
    collected_ = true;
    for (engine::Button* button : gameObject()->GetComponentsInChildren<engine::Button>(true))
        buttons_.emplace_back(button);
}

void SlotMenuController::SetControlActivity(bool activity) {
    // A call may come before Start has run, so the list is filled here too; collected_ turns the
    // later pass into a no-op.
    CollectButtons();
    controlActivity_ = activity;
    for (const auto& button : buttons_) {
        if (button) button->interactable = activity;
    }
}

void SlotMenuController::Lobby_Click() {
    if (SceneLoader* loader = SceneLoader::Instance()) loader->LoadScene(kLobbySceneIndex);
}

void SlotMenuController::Quit() { engine::Engine::Quit(); }

void LockButton::Start() {
    auto* button = GetComponent<engine::Button>();
    if (!button) return;
    const SlotPlayer* player = SlotPlayer::Instance();
    // Decided once, at start: with level 5 a player at 4 leaves the button locked and one at 5
    // unlocks it. Without a player it stays locked.
    button->interactable = player && player->Level() >= level;
}
