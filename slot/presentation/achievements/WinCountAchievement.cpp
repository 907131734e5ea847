#include "slot/presentation/achievements/WinCountAchievement.h"

#include <string>

#include "foundation/events/CommonEvents.h"

ENGINE_REGISTER_COMPONENT(Vantor::WinCountAchievement)

namespace Vantor {

void WinCountAchievement::Load() {
    LoadRewardReceived();
    LoadCurrentCount();
    if (!TargetAchieved()) {
        engine::Ref<WinCountAchievement> self(this);
        // Stays subscribed once the target is reached; the count then stays at the target.
        counting_ = CommonEvents::SlotAnyWinEvent.SubscribeScoped([self](const std::string& machineID) {
            WinCountAchievement* achievement = self.Get();
            if (achievement && achievement->CountsMachine(machineID)) achievement->IncCurrentCount();
        });
    }
    SubscribeRewardPayment();
}

}  // namespace Vantor
