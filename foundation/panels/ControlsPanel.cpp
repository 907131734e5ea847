/*
 * Collects the buttons under its object once at start, then sets their interactable flag as a
 * group; separately, it resets the player's data.
 */
#include "foundation/panels/ControlsPanel.h"

#include "engine/GameObject.h"
#include "foundation/util/GameLog.h"
#include "slot/core/SlotPlayer.h"

ENGINE_REGISTER_COMPONENT(ControlsPanel)

void ControlsPanel::Start() {
    std::vector<engine::Ref<engine::Button>> found;
    for (engine::Button* button : gameObject()->GetComponentsInChildren<engine::Button>(false))
        found.emplace_back(button);
    buttons = std::move(found);
}

void ControlsPanel::SetControlActivity(bool activity) {
    // Before Start has run there is no list, and the requested state is not remembered for later.
    if (!buttons) return;
    for (const auto& ref : *buttons) {
        if (engine::Button* button = ref.Get()) button->interactable = activity;
    }
}

void ControlsPanel::ResetPlayer() {
    SlotPlayer* player = SlotPlayer::Instance();
    if (!player) {
        GameLog::LogWarning(kNoPlayer);
        return;
    }
    player->SetDefaultData();
}
