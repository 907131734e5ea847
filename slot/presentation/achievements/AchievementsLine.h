#pragma once
// One row of the achievements window: the count towards the target, the reward on offer while the
// achievement is counting, and a claim button once it is complete. Rows are made from a line
// template; each follows its achievement's events from its start until it is destroyed.
#include <string_view>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/ui/UiEvent.h"

namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace Vantor {

class Achievement;

class AchievementsLine : public engine::Behaviour {
    ENGINE_COMPONENT(AchievementsLine, engine::Behaviour)
public:
    static constexpr std::string_view kCountSeparator = " / ";
    static constexpr std::string_view kAlreadyReceivedLog = "AchievementsLine: reward already received:";

    // Each may be missing; missing ones are skipped.
    engine::Ref<engine::Text> countText;
    engine::Ref<engine::Text> rewardCountText;
    engine::Ref<engine::GameObject> rewardGroup;
    engine::Ref<engine::Button> getButton;
    // The achievement shown.
    engine::Ref<Achievement> achievement;
    ENGINE_FIELDS(countText, rewardCountText, rewardGroup, getButton, achievement)

    // Called on a line template: a row for the achievement under parent (null when either is
    // missing), at unit scale, filled in.
    AchievementsLine* CreateInstance(engine::Transform* parent, Achievement* shown);
    // Claims the reward when the achievement is complete; once received it only logs.
    void GetButton_Click();

    void RefreshCount();
    void RefreshState();

    void Start() override;
    void OnDestroy() override;

private:
    engine::EventSubscription rewardReceived_;
    engine::EventSubscription countChanged_;
    engine::EventSubscription resetReceived_;
    engine::ListenerToken clickToken_ = 0;
};

}  // namespace Vantor
