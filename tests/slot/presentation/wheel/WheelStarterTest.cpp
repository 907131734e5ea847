#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "foundation/data/PlayerData.h"
#include "slot/SlotTestUtil.h"
#include "slot/core/SlotPlayer.h"
#include "slot/presentation/WheelTestUtil.h"
#include "slot/presentation/wheel/WheelController.h"
#include "slot/presentation/wheel/WheelStarter.h"

namespace {

class WheelStarterTest : public slottest::SlotTest {};

TEST_F(WheelStarterTest, AWheelInTheScenePaysEveryResultAndCanBeSpunAgain) {
    engine::GameObject* wallet = engine::GameObject::Create("Player");
    wallet->SetActive(false);
    wallet->AddComponent<SlotPlayer>()->saveData = false;
    wallet->SetActive(true);
    wheeltest::Wheel wheel = wheeltest::MakeWheel(4);
    wheel.controller->simulate = true;
    wheel.controller->simPos = 1;
    int otherHandler = 0;
    wheel.controller->SpinResultEvent.Subscribe([&](int, bool) { ++otherHandler; });  // replaced
    wheel.controller->gameObject()->AddComponent<VantorFW::WheelStarter>();
    Frames(1);
    EXPECT_TRUE(wheel.spinButton->interactable);
    EXPECT_FALSE(wheel.backgroundButton->interactable);
    const double before = PlayerData::I().Gold();

    for (int spin = 0; spin < 2; ++spin) {
        wheel.controller->StartSpin();
        EXPECT_FALSE(wheel.spinButton->interactable);
        for (int f = 0; f < 200 && wheel.controller->IsSpinning(); ++f) Frames(1);
        EXPECT_TRUE(wheel.spinButton->interactable) << "unblocked again after each result";
    }
    EXPECT_EQ(PlayerData::I().Gold(), before + 400.0);
    EXPECT_EQ(otherHandler, 0);
}

}  // namespace
