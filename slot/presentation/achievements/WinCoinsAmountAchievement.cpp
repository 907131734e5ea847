#include "slot/presentation/achievements/WinCoinsAmountAchievement.h"

#include <cstdint>
#include <string>

#include "foundation/events/CommonEvents.h"

ENGINE_REGISTER_COMPONENT(Vantor::WinCoinsAmountAchievement)

namespace Vantor {

void WinCoinsAmountAchievement::Load() {
    LoadRewardReceived();
    LoadCurrentCount();
    if (!TargetAchieved()) {
        engine::Ref<WinCoinsAmountAchievement> self(this);
        // Stays subscribed once the target is reached; the count then stays at the target.
        counting_ =
            CommonEvents::SlotWinCoinsEvent.SubscribeScoped([self](const std::string& machineID, std::int64_t coins) {
                WinCoinsAmountAchievement* achievement = self.Get();
                if (achievement && achievement->CountsMachine(machineID)) achievement->AddCurrentCount(coins);
            });
    }
    SubscribeRewardPayment();
}

}  // namespace Vantor
