#pragma once
// A sprite button of the fortune wheel on its own 2D collider: every frame it looks whether the
// first touch has just begun (or, without touches, the left mouse button went down) over its
// collider, seen from the main camera; then, when interactable, it raises clickEvent and flashes
// its sprite grey (1 -> 0.8 -> 1 over 0.3 s), ending white.
#include <string_view>

#include "engine/Component.h"
#include "engine/Reflect.h"
#include "engine/ui/UiEvent.h"

namespace VantorFW {

class SpinButton : public engine::Behaviour {
    ENGINE_COMPONENT(SpinButton, engine::Behaviour)
public:
    static constexpr std::string_view kHitLog = "SpinButton: pressed ";
    static constexpr float kFlashDepth = 0.2f;
    static constexpr float kFlashTime = 0.3f;

    bool interactable = true;
    ENGINE_FIELDS(interactable)

    engine::UiEvent<> clickEvent;

    void Update() override;

private:
    void Flash();
};

}  // namespace VantorFW
