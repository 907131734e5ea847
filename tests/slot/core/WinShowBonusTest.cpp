// The win show's scatter bonus: the scatter row's scene event opens the fortune wheel through the
// bonus hub, and the show waits while the wheel is open.
#include <gtest/gtest.h>

#include "../presentation/WheelTestUtil.h"
#include "EvaluationFixture.h"
#include "slot/core/SlotEvents.h"
#include "slot/presentation/wheel/FortuneWheelInstantiator.h"

namespace {

class WinShowBonusTest : public evaltest::EvaluationTest {};

TEST_F(WinShowBonusTest, ShowWaitsWhileTheScatterWheelIsOpen) {
    engine::GameObject* holder = engine::GameObject::Create("Templates");
    // An inactive parent keeps the wheel template built under it from running in the scene.
    holder->SetActive(false);
    wheeltest::Wheel wheel = wheeltest::MakeWheel(8, holder->transform());
    auto* instantiator = engine::GameObject::Create("Instantiator")->AddComponent<VantorFW::FortuneWheelInstantiator>();
    instantiator->fortuneWheelTemplate = wheel.controller;
    engine::GameObject* hubObject = engine::GameObject::Create("SlotEvents");
    // Kept inactive until Instantiator is set, so the hub never becomes active without it.
    hubObject->SetActive(false);
    auto* hub = hubObject->AddComponent<SlotEvents>();
    hub->Instantiator = instantiator;
    hubObject->SetActive(true);
    // A preset level: once the show has opened the wheel, the hub must hold the controls' bet
    // level.
    hub->SetMiniGameBetLevel(7.f);

    MakeMachine(false,
                [this, hub] { slot->scatterPayTable[0].winEvent.AddListener([hub] { hub->ShowFortuneWheel(); }); });
    Spin({5, 5, 5, 3, 3});  // three scatters
    bool done = false;
    slot->WinShow([&done] { done = true; });
    // Waits up to 600 frames, ten seconds at 60 a second, and stops as soon as a wheel exists.
    for (int i = 0; i < 60 * 10 && !instantiator->fortuneWheel; ++i) Frames(1);
    ASSERT_TRUE(instantiator->fortuneWheel);
    EXPECT_EQ(hub->MiniGameBetLevel(), controls->BetLevel());
    // Ten more seconds with the wheel open must not end the show; done may turn true only after
    // ForceClose.
    Frames(60 * 10);
    EXPECT_FALSE(done);
    instantiator->ForceClose();
    for (int i = 0; i < 60 * 10 && !done; ++i) Frames(1);
    EXPECT_TRUE(done);
}

}  // namespace
