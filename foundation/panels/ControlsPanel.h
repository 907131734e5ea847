#pragma once
// Switches a group of buttons on and off together, and resets the player's wallet.
#include <optional>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/ui/Button.h"

class ControlsPanel : public engine::Behaviour {
    ENGINE_COMPONENT(ControlsPanel, engine::Behaviour)
public:
    static constexpr std::string_view kNoPlayer = "ControlsPanel.ResetPlayer: no wallet; nothing reset";

    // Taken at the first frame: the buttons of the active children and of this object.
    std::optional<std::vector<engine::Ref<engine::Button>>> buttons;

    void Start() override;
    void SetControlActivity(bool activity);
    void ResetPlayer();
};
