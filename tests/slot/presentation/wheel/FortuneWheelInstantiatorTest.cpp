#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "foundation/events/EventCenter.h"
#include "slot/presentation/PresentationTestUtil.h"
#include "slot/presentation/WheelTestUtil.h"
#include "slot/presentation/wheel/FortuneWheelInstantiator.h"
#include "slot/presentation/wheel/Sector.h"
#include "slot/presentation/wheel/WheelController.h"

namespace {

using VantorFW::FortuneWheelInstantiator;
using VantorFW::WheelController;

int closedNotices = 0;
void OnWheelClosed() { ++closedNotices; }

class FortuneWheelInstantiatorTest : public presentationtest::PresentationTest {
protected:
    void SetUp() override {
        PresentationTest::SetUp();
        closedNotices = 0;
        EventCenter::Register(FortuneWheelInstantiator::kWheelClosedEvent, &OnWheelClosed);
        engine::GameObject* holder = Make("Templates");
        holder->SetActive(false);
        wheeltest::Wheel tmpl = wheeltest::MakeWheel(8, holder->transform());
        tmpl.controller->simulate = true;
        tmpl.controller->simPos = 7;  // 800 coins, a big win
        inst = Make("Instantiator")->AddComponent<FortuneWheelInstantiator>();
        inst->fortuneWheelTemplate = tmpl.controller;
        inst->SpinResultEvent.Subscribe(
            [this](int coins, bool big) { Note("result " + std::to_string(coins) + (big ? " big" : "")); });
        inst->CreateEvent.Subscribe([this](WheelController*) { Note("created"); });
        inst->CloseEvent.Subscribe([this] { Note("closed"); });
        Frames(1);
    }
    void TearDown() override {
        EventCenter::Unregister(FortuneWheelInstantiator::kWheelClosedEvent, &OnWheelClosed);
        PresentationTest::TearDown();
    }
    void Note(const std::string& what) {
        timeline.push_back(what);
        times.push_back(engine::Time::time() - start);
    }
    double At(const std::string& what) const {
        for (std::size_t i = 0; i < timeline.size(); ++i) {
            if (timeline[i] == what) return times[i];
        }
        return -1.0;
    }
    float WheelScale() const { return inst->MiniGame()->transform()->localScale().x; }

    FortuneWheelInstantiator* inst = nullptr;
    std::vector<std::string> timeline;
    std::vector<double> times;
    double start = 0.0;
};

TEST_F(FortuneWheelInstantiatorTest, OpensSpinsByItselfReportsAndClosesAfterItsDelay) {
    inst->autoClose = true;
    start = engine::Time::time();
    inst->Create(2.5f, true);
    const engine::Ref<WheelController> wheel(inst->MiniGame());
    ASSERT_TRUE(wheel);
    EXPECT_TRUE(wheel->gameObject()->activeSelf());
    EXPECT_EQ(WheelScale(), 0.f);
    EXPECT_TRUE(inst->IsCreating());
    EXPECT_FALSE(wheel->spinButton->interactable);
    inst->Create(1.f, true);  // one wheel at a time
    EXPECT_EQ(inst->transform()->childCount(), 1);

    engine::Engine::Advance(6.0);
    EXPECT_NEAR(At("created"), 0.25, 2.0 / 60.0);
    const double spun = At("result 2000 big");
    EXPECT_NEAR(spun, 0.5 + 1.4, 4.0 / 60.0) << "the first spin starts 0.5 s after creation began";
    ASSERT_TRUE(wheel);
    EXPECT_EQ(WheelScale(), 1.f);
    EXPECT_FALSE(wheel->spinButton->interactable) << "blocked again after the automatic spin";
    EXPECT_EQ(At("closed"), -1.0);

    engine::Engine::Advance(1.5);
    EXPECT_NEAR(At("closed") - spun, 5.0 + 0.25, 3.0 / 60.0);
    EXPECT_FALSE(wheel);
    EXPECT_EQ(inst->MiniGame(), nullptr);
    EXPECT_EQ(closedNotices, 1);
    EXPECT_EQ(timeline, (std::vector<std::string>{"created", "result 2000 big", "closed"}));
}

TEST_F(FortuneWheelInstantiatorTest, TheBetLevelScalesEverySectorTruncated) {
    struct Case {
        float betLevel;
        int first, fifth;  // of 100 and 500 coins
    };
    const int largest = std::numeric_limits<int>::max();
    for (const Case& c :
         std::vector<Case>{{2.5f, 250, 1250}, {0.3f, 30, 150}, {0.001f, 0, 0}, {1e9f, largest, largest}}) {
        inst->Create(c.betLevel, true);
        ASSERT_NE(inst->MiniGame(), nullptr);
        std::vector<VantorFW::Sector*> sectors =
            inst->MiniGame()->gameObject()->GetComponentsInChildren<VantorFW::Sector>();
        EXPECT_EQ(sectors[0]->Coins(), c.first) << c.betLevel;
        EXPECT_EQ(sectors[4]->Coins(), c.fifth) << c.betLevel;
        engine::Engine::Advance(0.3);
        inst->ForceClose();
        engine::Engine::Advance(0.5);
        ASSERT_EQ(inst->MiniGame(), nullptr);
    }
}

TEST_F(FortuneWheelInstantiatorTest, AWheelClosedBeforeItsFirstSpinIsNeverSpun) {
    start = engine::Time::time();
    inst->Create(1.f, true);
    const engine::Ref<WheelController> wheel(inst->MiniGame());
    inst->ForceClose();  // ignored while creating
    EXPECT_FALSE(inst->IsClosing());
    engine::Engine::Advance(0.3);
    inst->ForceClose();
    EXPECT_TRUE(inst->IsClosing());
    inst->Close();                  // already closing
    engine::Engine::Advance(0.22);  // past the 0.5 s of the automatic spin, still shrinking
    ASSERT_TRUE(wheel);
    EXPECT_FALSE(wheel->IsSpinning());
    EXPECT_LT(WheelScale(), 0.5f);
    engine::Engine::Advance(3.0);
    EXPECT_FALSE(wheel);
    EXPECT_EQ(timeline, (std::vector<std::string>{"created", "closed"}));
    EXPECT_NEAR(At("closed"), 0.3 + 0.25, 3.0 / 60.0);
}

TEST_F(FortuneWheelInstantiatorTest, CloseWaitsItsDelayAndWithoutAutoStartNoWheelIsMade) {
    inst->Create(1.f, false);
    EXPECT_EQ(inst->MiniGame(), nullptr);
    EXPECT_EQ(inst->transform()->childCount(), 0);
    inst->Close();  // nothing to close
    EXPECT_TRUE(timeline.empty());

    start = engine::Time::time();
    inst->Create(1.f, true);
    engine::Engine::Advance(2.5);  // created and spun
    const double closing = engine::Time::time() - start;
    inst->Close();
    engine::Engine::Advance(4.9);
    EXPECT_EQ(WheelScale(), 1.f) << "the default close waits 5 s";
    engine::Engine::Advance(0.5);
    EXPECT_EQ(inst->MiniGame(), nullptr);
    EXPECT_NEAR(At("closed") - closing, 5.25, 3.0 / 60.0);
}

}  // namespace
