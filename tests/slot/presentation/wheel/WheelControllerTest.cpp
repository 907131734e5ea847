#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "foundation/effects/SectorWinBehaviour.h"
#include "slot/presentation/WheelControllerTestPeer.h"
#include "slot/presentation/wheel/Sector.h"
#include "slot/presentation/wheel/WheelController.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/world/SpriteRenderer.h"
#include "slot/presentation/PresentationTestUtil.h"
#include "slot/presentation/WheelTestUtil.h"
#include "slot/presentation/effects/LampsController.h"
#include "slot/presentation/input/SceneButton.h"
#include "slot/presentation/wheel/ArrowBeviour.h"

namespace {

using VantorFW::Sector;
using VantorFW::WheelController;
using VantorFW::WheelControllerTestPeer;

class WheelControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::GameObject* root = engine::GameObject::Create("Wheel");
        wheel = root->AddComponent<WheelController>();
        engine::GameObject* reel = engine::GameObject::Create("Reel", root->transform());
        for (int i = 0; i < 3; ++i) {
            Sector* sector = engine::GameObject::Create("Sector", reel->transform())->AddComponent<Sector>();
            sector->coins = 100 * (i + 1);
            sector->bigWin = i == 2;
            sectors[i] = sector;
        }
        marks = engine::GameObject::Create("Marks", root->transform());
        engine::GameObject* holder = engine::GameObject::Create("Templates");
        holder->SetActive(false);
        markTemplate = engine::GameObject::Create("Mark", holder->transform())->AddComponent<SectorWinBehaviour>();
        wheel->winSectorTemplate = markTemplate;
        wheel->winSectorParent = marks->transform();
        engine::Engine::Tick(1.f / 60.f);  // the wheel gathers its sectors
    }
    void TearDown() override { engine::Engine::Reset(); }

    WheelController* wheel = nullptr;
    Sector* sectors[3] = {};
    engine::GameObject* marks = nullptr;
    SectorWinBehaviour* markTemplate = nullptr;
};

TEST_F(WheelControllerTest, ALandedSectorWinsAndGetsItsHighlight) {
    EXPECT_EQ(wheel->WinSector(), nullptr);
    WheelControllerTestPeer::Land(*wheel, 2);
    EXPECT_EQ(wheel->WinSector(), sectors[2]);
    bool big = false;
    EXPECT_EQ(wheel->GetWin(big), 300);
    EXPECT_TRUE(big);
    ASSERT_EQ(marks->transform()->childCount(), 1);
    EXPECT_NE(marks->transform()->GetChild(0)->GetComponent<SectorWinBehaviour>(), nullptr);
}

TEST_F(WheelControllerTest, CancellingTheHighlightDestroysTheMarkButKeepsItsObject) {
    WheelControllerTestPeer::Land(*wheel, 0);
    engine::GameObject* mark = marks->transform()->GetChild(0)->gameObject();
    wheel->CancelSectorWin();
    engine::Engine::Tick(1.f / 60.f);
    EXPECT_EQ(mark->GetComponent<SectorWinBehaviour>(), nullptr);
    EXPECT_FALSE(mark->IsDestroyed());
    wheel->CancelSectorWin();  // nothing live: nothing happens
}

TEST_F(WheelControllerTest, OutsideTheSectorsThereIsNoWinAndNoHighlightWithoutATemplate) {
    WheelControllerTestPeer::Land(*wheel, 7);
    EXPECT_EQ(wheel->WinSector(), nullptr);
    bool big = true;
    EXPECT_EQ(wheel->GetWin(big), 0);
    EXPECT_FALSE(big);
    wheel->winSectorTemplate = nullptr;
    WheelControllerTestPeer::Land(*wheel, 1);
    EXPECT_EQ(wheel->WinSector(), sectors[1]);
    EXPECT_EQ(marks->transform()->childCount(), 1);  // only the first landing made one
}

// ---- The spin.

using VantorFW::RotDir;

class WheelSpinTest : public presentationtest::PresentationTest {
protected:
    void SetUp() override {
        PresentationTest::SetUp();
        wheel = wheeltest::MakeWheel(8);
        lamps = Make("Lamps")->AddComponent<LampsController>();
        wheel.controller->lampsController = lamps;
        wheel.controller->SpinResultEvent.Subscribe([this](int coins, bool big) {
            results.push_back(coins);
            bigWins.push_back(big);
        });
        Frames(1);
    }
    // Frames until the spin has ended (at most 5 s).
    void FramesUntilIdle() {
        for (int f = 0; f < 300 && wheel.controller->IsSpinning(); ++f) Frames(1);
    }

    wheeltest::Wheel wheel;
    LampsController* lamps = nullptr;
    std::vector<int> results;
    std::vector<bool> bigWins;
};

TEST_F(WheelSpinTest, TheTurnCoversTheSectorDistancePlusFullTurnsInBothDirections) {
    WheelController& w = *wheel.controller;
    EXPECT_EQ(w.SectorCount(), 8);
    EXPECT_FLOAT_EQ(w.SectorAngle(), 45.f);
    struct Case {
        RotDir dir;
        int current, target, multiplier;
        float total;
    };
    for (const Case& c : std::vector<Case>{{RotDir::Counter, 0, 0, 1, 720.f},
                                           {RotDir::Counter, 0, 2, 1, 450.f},
                                           {RotDir::Counter, 5, 2, 1, 585.f},
                                           {RotDir::Counter, 5, 2, 2, 945.f},
                                           {RotDir::ClockWise, 5, 2, 1, 855.f},
                                           {RotDir::ClockWise, 0, 2, 1, 270.f}}) {
        w.rotDir = c.dir;
        w.spinSpeedMultiplier = c.multiplier;
        EXPECT_FLOAT_EQ(w.TotalAngle(c.current, c.target), c.total) << c.current << " -> " << c.target;
    }
}

TEST_F(WheelSpinTest, ASimulatedSpinLandsOnItsSectorAndReportsIt) {
    WheelController& w = *wheel.controller;
    w.simulate = true;
    w.simPos = 3;
    std::vector<std::string> order;
    w.SpinResultEvent.Subscribe([&](int, bool) { order.push_back("result"); });
    w.StartSpin([&] {
        order.push_back("complete");
        EXPECT_TRUE(w.IsSpinning()) << "the spin runs until its completion has returned";
    });
    EXPECT_FALSE(wheel.spinButton->interactable);
    EXPECT_FALSE(wheel.backgroundButton->interactable);
    engine::Engine::Advance(0.5);  // into the main turn
    EXPECT_TRUE(wheel.pointer->enabled());
    EXPECT_GT(wheel.pointer->speed, 0.f);
    EXPECT_EQ(lamps->lampFlash, LampsFlash::Sequence);
    FramesUntilIdle();
    EXPECT_EQ(order, (std::vector<std::string>{"result", "complete"}));
    EXPECT_EQ(results, (std::vector<int>{400}));
    EXPECT_EQ(w.CurrentIndex(), 3);
    EXPECT_EQ(w.WinSector(), wheel.sectors[3]);
    EXPECT_NEAR(wheeltest::ReelAngle(wheel.reel), 135.f, 0.05f);  // 3 sectors on, net of 495 degrees
    EXPECT_FALSE(wheel.pointer->enabled());
    EXPECT_EQ(wheel.pointer->speed, 0.f);
    EXPECT_EQ(lamps->lampFlash, LampsFlash::All);

    w.rotDir = RotDir::ClockWise;  // from 3 to 1 the other way round
    w.simPos = 1;
    w.StartSpin();
    EXPECT_EQ(w.WinSector(), nullptr) << "cleared when a spin starts";
    FramesUntilIdle();
    EXPECT_NEAR(wheeltest::ReelAngle(wheel.reel), 45.f, 0.05f);
    EXPECT_EQ(results, (std::vector<int>{400, 200}));

    w.simPos = 40;  // bounded to the last sector
    w.StartSpin();
    EXPECT_EQ(w.simPos, 7);
    FramesUntilIdle();
    EXPECT_EQ(results.back(), 800);
    EXPECT_TRUE(bigWins.back());
}

TEST_F(WheelSpinTest, ASecondStartDuringASpinOnlyClicksAndClears) {
    WheelController& w = *wheel.controller;
    w.simulate = true;
    w.simPos = 2;
    w.StartSpin();
    FramesUntilIdle();
    auto* arrowObject = Make("Arrow");
    arrowObject->AddComponent<engine::SpriteRenderer>();
    auto* arrow = arrowObject->AddComponent<VantorFW::ArrowBeviour>();
    w.arrowBeviour = arrow;
    w.SetBlocked(false, true);
    EXPECT_TRUE(arrow->HasSequence());

    w.simPos = 5;
    w.StartSpin();
    Frames(10);
    w.StartSpin();  // during the spin
    EXPECT_EQ(w.WinSector(), nullptr);
    EXPECT_FALSE(arrow->HasSequence());
    EXPECT_TRUE(w.IsSpinning());
    FramesUntilIdle();
    EXPECT_EQ(results, (std::vector<int>{300, 600}));
}

TEST_F(WheelSpinTest, UnblockingBlinksTheArrowOnlyWhenTheWheelWasBlocked) {
    auto* arrowObject = Make("Arrow");
    auto* sprite = arrowObject->AddComponent<engine::SpriteRenderer>();
    auto* arrow = arrowObject->AddComponent<VantorFW::ArrowBeviour>();
    WheelController& w = *wheel.controller;
    w.arrowBeviour = arrow;
    w.SetBlocked(true, false);
    EXPECT_FALSE(wheel.spinButton->interactable);
    EXPECT_TRUE(wheel.backgroundButton->interactable);
    w.SetBlocked(false, true);
    EXPECT_TRUE(wheel.spinButton->interactable);
    EXPECT_FALSE(wheel.backgroundButton->interactable);
    ASSERT_TRUE(arrow->HasSequence());
    engine::Engine::Advance(0.4);
    EXPECT_GT(sprite->color.a, 0.f);
    engine::Engine::Advance(3.0);  // two blinks of 0.1 + 0.25 + 0.8 + 0.25 s
    EXPECT_EQ(sprite->color.a, 0.f);
    arrow->CancelTween();
    w.SetBlocked(false, true);  // already unblocked
    EXPECT_FALSE(arrow->HasSequence());
}

TEST_F(WheelSpinTest, CancellingStopsTheSpinWithoutAResult) {
    WheelController& w = *wheel.controller;
    w.simulate = true;
    w.simPos = 4;
    bool completed = false;
    w.StartSpin([&] { completed = true; });
    engine::Engine::Advance(0.6);
    const float angle = wheeltest::ReelAngle(wheel.reel);
    w.CancelSpin();
    EXPECT_FALSE(w.IsSpinning());
    EXPECT_FALSE(wheel.pointer->enabled());
    engine::Engine::Advance(2.0);
    EXPECT_EQ(wheeltest::ReelAngle(wheel.reel), angle);
    EXPECT_TRUE(results.empty());
    EXPECT_FALSE(completed);
}

TEST(WheelWithoutSectors, ReportsZeroAndDoesNotTurn) {
    engine::Engine::Reset();
    wheeltest::Wheel wheel = wheeltest::MakeWheel(0);
    engine::Engine::Tick(1.f / 60.f);
    std::vector<int> results;
    wheel.controller->SpinResultEvent.Subscribe([&](int coins, bool big) {
        results.push_back(coins);
        EXPECT_FALSE(big);
    });
    wheel.controller->StartSpin();
    EXPECT_EQ(results, (std::vector<int>{0}));
    EXPECT_FALSE(wheel.controller->IsSpinning());
    engine::Engine::Advance(2.0);
    EXPECT_EQ(wheeltest::ReelAngle(wheel.reel), 0.f);
    engine::Engine::Reset();
}

}  // namespace
