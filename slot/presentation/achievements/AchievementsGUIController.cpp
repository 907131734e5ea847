/*
 * Starts a coroutine that waits for the achievements controller, subscribes to its state event and
 * switches the flag image to match.
 */
#include "slot/presentation/achievements/AchievementsGUIController.h"

#include "engine/ui/Image.h"
#include "slot/presentation/achievements/AchievementsController.h"

ENGINE_REGISTER_COMPONENT(Vantor::AchievementsGUIController)

namespace Vantor {

void AchievementsGUIController::Start() { StartCoroutine(WaitForController()); }

engine::Routine AchievementsGUIController::WaitForController() {
    // At least one frame end passes before the first check, giving a controller that starts in the
    // same frame time to register.
    do {
        co_await engine::WaitForEndOfFrame{};
    } while (!AchievementsController::Instance());
    AchievementsController* controller = AchievementsController::Instance();
    engine::Ref<AchievementsGUIController> self(this);
    targetAchieved_ = controller->HaveTargetAchievedEvent.SubscribeScoped([self](bool achieved) {
        if (AchievementsGUIController* gui = self.Get()) gui->ShowFlag(achieved);
    });
    // The controller's first event may already have gone out before the subscription, so the
    // current state is read once directly.
    ShowFlag(controller->HaveTargetAchieved());
}

void AchievementsGUIController::ShowFlag(bool show) {
    if (engine::Image* image = actionFlagImage.Get()) image->SetEnabled(show);
}

void AchievementsGUIController::OnDestroy() { targetAchieved_.Reset(); }

}  // namespace Vantor
