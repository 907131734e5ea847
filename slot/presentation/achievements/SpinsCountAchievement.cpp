#include "slot/presentation/achievements/SpinsCountAchievement.h"

#include <string>

#include "foundation/events/CommonEvents.h"

ENGINE_REGISTER_COMPONENT(Vantor::SpinsCountAchievement)

namespace Vantor {

void SpinsCountAchievement::Load() {
    LoadRewardReceived();
    LoadCurrentCount();
    if (!TargetAchieved()) {
        engine::Ref<SpinsCountAchievement> self(this);
        // Stays subscribed once the target is reached; the count then stays at the target.
        counting_ = CommonEvents::SlotStartSpinEvent.SubscribeScoped([self](const std::string& machineID) {
            SpinsCountAchievement* achievement = self.Get();
            if (achievement && achievement->CountsMachine(machineID)) achievement->IncCurrentCount();
        });
    }
    SubscribeRewardPayment();
}

}  // namespace Vantor
