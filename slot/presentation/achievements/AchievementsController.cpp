/*
 * Loads each listed achievement, then rechecks the whole list whenever a count changes or a reward
 * is claimed. Recheck keeps its result in a flag and also sends it out as an event, so late
 * listeners can read the current state.
 */
#include "slot/presentation/achievements/AchievementsController.h"

#include "engine/GameObject.h"
#include "slot/presentation/achievements/Achievement.h"

ENGINE_REGISTER_COMPONENT(Vantor::AchievementsController)

namespace Vantor {

void AchievementsController::Start() {
    if (instance_ && instance_.Get() != this) {
        engine::Destroy(gameObject());
        return;
    }
    instance_ = this;
    engine::Ref<AchievementsController> self(this);
    for (const engine::Ref<Achievement>& ref : achievements) {
        Achievement* achievement = ref.Get();
        if (!achievement) continue;
        // Loading comes before subscribing, so changes made while loading, such as a broken row
        // reset to 0, cause no recheck here; the one after the loop covers them.
        achievement->Load();
        subscriptions_.push_back(achievement->ChangeCurrentCountEvent.SubscribeScoped([self](int, int) {
            if (AchievementsController* controller = self.Get()) controller->Recheck();
        }));
        subscriptions_.push_back(achievement->RewardReceivedEvent.SubscribeScoped([self](int) {
            if (AchievementsController* controller = self.Get()) controller->Recheck();
        }));
    }
    Recheck();
}

void AchievementsController::Recheck() {
    haveTargetAchieved_ = false;
    for (const engine::Ref<Achievement>& ref : achievements) {
        const Achievement* achievement = ref.Get();
        if (achievement && achievement->TargetAchieved() && !achievement->RewardReceived()) {
            haveTargetAchieved_ = true;
            break;
        }
    }
    HaveTargetAchievedEvent.Invoke(haveTargetAchieved_);
}

void AchievementsController::OnDestroy() {
    subscriptions_.clear();
    // A duplicate that destroyed itself in Start must not clear the reference to the working
    // instance.
    if (instance_.Get() == this) instance_.Reset();
}

}  // namespace Vantor
