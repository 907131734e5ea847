#include "slot/presentation/wheel/WheelStarter.h"

#include <cstdint>

#include "engine/GameObject.h"
#include "slot/core/SlotPlayer.h"
#include "slot/presentation/wheel/WheelController.h"

namespace VantorFW {

ENGINE_REGISTER_COMPONENT(WheelStarter)

void WheelStarter::Start() { StartCoroutine(StartAfterFirstFrame()); }

engine::Routine WheelStarter::StartAfterFirstFrame() {
    co_await engine::WaitForEndOfFrame{};
    if (!wheelController) wheelController = GetComponent<WheelController>();
    WheelController* wheel = wheelController.Get();
    if (!wheel) co_return;
    wheel->SetBlocked(false, true);
    engine::Ref<WheelController> wheelRef(wheel);
    wheel->SpinResultEvent.Clear();
    wheel->SpinResultEvent.Subscribe([wheelRef](int coins, bool /*isBigWin*/) {
        if (SlotPlayer* wallet = SlotPlayer::Instance()) wallet->AddCoins(static_cast<double>(coins));
        if (WheelController* live = wheelRef.Get()) live->SetBlocked(false, true);
    });
}

}  // namespace VantorFW
