#pragma once
// A button that slides a menu panel to a marked place and back, one way per click, looking pressed
// while the menu is out. The button takes no clicks while the panel moves.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Reflect.h"

namespace engine {
class Button;
class Transform;
}  // namespace engine

class GameMenuButtonBeh : public engine::Behaviour {
    ENGINE_COMPONENT(GameMenuButtonBeh, engine::Behaviour)
public:
    static constexpr float kMoveTime = 0.1f;

    engine::Ref<engine::Button> b;  // the button on the same object, found at start
    engine::Ref<engine::Transform> menuPanel;
    engine::Ref<engine::Transform> endT;  // where the panel slides to
    bool menuAtStart = true;
    engine::Vector3 menuStartPosition{};  // world positions taken at start
    engine::Vector3 menuEndPosition{};
    ENGINE_FIELDS(b, menuPanel, endT, menuAtStart, menuStartPosition, menuEndPosition)

    // Bound to the button. Nothing without the panel or the end marker.
    void Click();

    void Start() override;
};
