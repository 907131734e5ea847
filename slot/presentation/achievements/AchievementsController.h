#pragma once
// Loads the scene's achievements when it starts and tells the interface whether any of them is
// complete and not yet claimed. One instance: the first that starts; a later one destroys its own
// object.
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Reflect.h"

namespace Vantor {

class Achievement;

class AchievementsController : public engine::Behaviour {
    ENGINE_COMPONENT(AchievementsController, engine::Behaviour)
public:
    std::vector<engine::Ref<Achievement>> achievements;
    ENGINE_FIELDS(achievements)

    // (HaveTargetAchieved) after every recheck.
    engine::Event<bool> HaveTargetAchievedEvent;

    static AchievementsController* Instance() { return instance_.Get(); }
    // Some achievement is complete and its reward not yet claimed.
    bool HaveTargetAchieved() const { return haveTargetAchieved_; }

    void Start() override;
    void OnDestroy() override;

private:
    void Recheck();

    static inline engine::Ref<AchievementsController> instance_;
    std::vector<engine::EventSubscription> subscriptions_;
    bool haveTargetAchieved_ = false;
};

}  // namespace Vantor
