/*
 * Runs a ring of eight cells through its draws and checks the speed curve, where the light stops
 * and which callbacks fire. A draw starts with OnClickDrawFun or OnClickDrawFunThree; frame by
 * frame the light moves from cell to cell, at a pace given by stepInterval, until DrawEnd. The
 * skip toggle replaces the curve with a short fixed interval. SetUp builds the ring and records
 * the playing callbacks in single and three, so tests can compare their order.
 */
#include "shell/panels/RotaryTablePanel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Toggle.h"
#include "shell/ShellTestUtil.h"

namespace {

// A hundred frames a second, fine enough to tell apart steps that are 0.02 s long.
constexpr float kDt = 0.01f;

class RotaryTablePanelTest : public shelltest::ShellTest {
protected:
    static constexpr int kCells = 8;

    void SetUp() override {
        ShellTest::SetUp();
        engine::GameObject* root = Child(host->gameObject(), "Rotary");
        engine::GameObject* ring = Child(root, "Ring");
        for (int i = 0; i < kCells; ++i) {
            engine::GameObject* cellObj = Child(ring, "Cell" + std::to_string(i));
            auto* cell = cellObj->AddComponent<RotaryCell>();
            cell->turnEff.emplace_back(Child(cellObj, "Turn")->transform());
            cell->seletEff.emplace_back(Child(cellObj, "Select")->transform());
        }
        panel = root->AddComponent<RotaryTablePanel>();
        panel->rewardImgTran = ring->transform();
        panel->eff_TurnFrame = Child(root, "TurnFrame")->transform();
        panel->eff_SelectFrame = Child(root, "SelectFrame")->transform();
        toggle = Child(root, "Skip")->AddComponent<engine::Toggle>();
        // The toggle is set without notifying its listeners, here and in the tests; the draw only
        // reads its state.
        toggle->SetIsOnWithoutNotify(false);
        panel->jumpTgl = toggle;
        panel->SetPlayingAction([this](bool v) { single.push_back(v); }, [this](bool v) { three.push_back(v); });
        StepAt(1);  // Start collects the ring
    }

    static void StepAt(int frames) { Step(frames, kDt); }
    bool TurnOn(int i) const { return panel->rotaryCells[i]->turnEff[0]->gameObject()->activeSelf(); }
    bool SelectOn(int i) const { return panel->rotaryCells[i]->seletEff[0]->gameObject()->activeSelf(); }
    bool TurnFrame() const { return panel->eff_TurnFrame->gameObject()->activeSelf(); }
    bool SelectFrame() const { return panel->eff_SelectFrame->gameObject()->activeSelf(); }
    // Steps until the board ends (at most `limit` seconds); returns the seconds taken and counts cells passed.
    float RunToEnd(float limit, int* stepsTaken = nullptr) {
        int steps = 0, last = panel->currentIndex;
        float t = 0.f;
        while (!panel->DrawEnd() && t < limit) {
            StepAt(1);
            t += kDt;
            if (panel->currentIndex != last) ++steps, last = panel->currentIndex;
        }
        if (stepsTaken) *stepsTaken = steps;
        return t;
    }

    RotaryTablePanel* panel = nullptr;
    engine::Toggle* toggle = nullptr;
    std::vector<bool> single, three;
};

TEST_F(RotaryTablePanelTest, SpeedCurveRunsNineteenStepsDownTwoSecondsThenSixteenUpAndHalfASecond) {
    ASSERT_EQ(panel->cells.size(), static_cast<std::size_t>(kCells));
    panel->OnClickDrawFun(1);
    EXPECT_TRUE(TurnFrame());
    // Starts with the interval at rest and grows by one entry at each change, so it ends up
    // holding the whole curve.
    std::vector<float> intervals{panel->stepInterval};
    float fastReached = -1.f, slowStart = -1.f, winning = -1.f;
    int steps = 0, last = -1;
    // Here t is the time after the step just made. Starting last at -1 makes the arrival on cell 0
    // count as a step.
    for (float t = kDt; !panel->DrawEnd() && t < 10.f; t += kDt) {
        StepAt(1);
        if (panel->currentIndex != last) ++steps, last = panel->currentIndex;
        if (std::fabs(panel->stepInterval - intervals.back()) > 1e-6f) {
            // The first rise marks the start of slowing down; up to then the interval has only
            // fallen or held.
            if (panel->stepInterval > intervals.back() && slowStart < 0) slowStart = t;
            intervals.push_back(panel->stepInterval);
            if (std::fabs(panel->stepInterval - 0.05f) < 1e-4f && fastReached < 0) fastReached = t;
        }
        if (panel->DrawWinning() && winning < 0) winning = t;
    }
    // The starting value, 19 falls and 16 rises. At 0.05 s a tick the falls take 19 * 0.05 = 0.95
    // s and the rises 0.8 s, and the rises end at 0.05 + 16 * 0.02 = 0.37.
    ASSERT_EQ(intervals.size(), 1u + 19u + 16u);
    EXPECT_NEAR(intervals[19], 0.05f, 1e-4f);
    EXPECT_NEAR(intervals.back(), 0.37f, 1e-4f);
    EXPECT_NEAR(fastReached, 0.95f, 0.03f);
    EXPECT_NEAR(slowStart - fastReached, 2.05f, 0.03f);  // two seconds held, then the first slow-down tick
    EXPECT_NEAR(winning, 0.95f + 2.f + 0.8f + 0.5f, 0.05f);
    // Stops on the first cell after passing the whole ring at least once.
    EXPECT_TRUE(panel->DrawEnd());
    // OnClickDrawFun counts cells from 1, so a draw for 1 stops on index 0.
    EXPECT_EQ(panel->currentIndex, 0);
    EXPECT_GT(steps, kCells);
    EXPECT_TRUE(SelectOn(0));
    EXPECT_FALSE(TurnOn(0));
    EXPECT_FALSE(TurnFrame());
    EXPECT_TRUE(SelectFrame());
    EXPECT_EQ(single, (std::vector<bool>{true, false}));
    EXPECT_TRUE(three.empty());
}

TEST_F(RotaryTablePanelTest, SkipStopsOnTheFirstPassStepping50TimesASecond) {
    toggle->SetIsOnWithoutNotify(true);
    panel->OnClickDrawFun(5);
    EXPECT_FLOAT_EQ(panel->stepInterval, RotaryTablePanel::kSkipInterval);
    int steps = 0;
    const float t = RunToEnd(1.f, &steps);
    // From -1 the light visits indexes 0 to 4, which is five steps of 0.02 s and no extra round.
    EXPECT_EQ(steps, 5);
    EXPECT_NEAR(t, 5 * 0.02f, 0.03f);
    EXPECT_EQ(panel->currentIndex, 4);
    EXPECT_TRUE(SelectOn(4));
    for (int i = 0; i < kCells; ++i) EXPECT_FALSE(TurnOn(i)) << i;
}

TEST_F(RotaryTablePanelTest, AStartWhilePlayingRetargetsWithoutActionsOrASecondCurve) {
    panel->OnClickDrawFun(2);
    // One second in, so the first draw is still speeding up or holding its top speed.
    StepAt(100);
    panel->OnClickDrawFun(6);
    // The light goes back to before the first cell and the target changes, but the draw counts as
    // the same one: single gets no second true.
    EXPECT_EQ(panel->currentIndex, -1);
    EXPECT_EQ(panel->targetIndex, 5);
    EXPECT_EQ(single, (std::vector<bool>{true}));
    StepAt(60);
    EXPECT_GE(panel->currentIndex, 0);  // goes on from the first cell
    const float rest = RunToEnd(10.f);
    // One curve from the first start: ends about 4.25 s after it, not 4.25 s after the second.
    EXPECT_LT(1.6f + rest, 4.25f + 0.4f + 0.1f);
    EXPECT_EQ(panel->currentIndex, 5);
    EXPECT_EQ(single, (std::vector<bool>{true, false}));
}

TEST_F(RotaryTablePanelTest, MultiTargetDrawStopsOnEachInTurnAndKeepsThemSelected) {
    for (bool skip : {true, false}) {
        SCOPED_TRACE(skip);
        three.clear();
        toggle->SetIsOnWithoutNotify(skip);
        // These targets are plain indexes from 0, unlike the numbers OnClickDrawFun takes. The
        // queue gives them out one at a time, and cells already won stay selected while the light
        // goes on.
        panel->OnClickDrawFunThree({2, 6, 1});
        RunToEnd(30.f);
        EXPECT_TRUE(panel->DrawEnd());
        EXPECT_FALSE(panel->tripleMode);
        EXPECT_TRUE(panel->targetQueue.empty());
        for (int i = 0; i < kCells; ++i) EXPECT_EQ(SelectOn(i), i == 2 || i == 6 || i == 1) << i;
        // One pair of calls for the whole draw, not one for each target.
        EXPECT_EQ(three, (std::vector<bool>{true, false}));
    }
    panel->RePrepare();
    for (int i = 0; i < kCells; ++i) EXPECT_FALSE(SelectOn(i));
    EXPECT_FALSE(SelectFrame());
}

TEST_F(RotaryTablePanelTest, TargetsOffTheRingAreRefusedInsteadOfRunningForEver) {
    engine::LogCapture log;
    panel->OnClickDrawFun(0);
    panel->OnClickDrawFun(kCells + 1);
    // Index 1 is on the ring but 8 is not, and one bad target refuses the whole draw.
    panel->OnClickDrawFunThree({1, kCells});
    panel->OnClickDrawFunThree({-1});
    EXPECT_FALSE(panel->IsOnClickPlaying());
    EXPECT_TRUE(single.empty());
    EXPECT_TRUE(three.empty());
    // One warning for each of the four refused calls.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 4u);
}

TEST_F(RotaryTablePanelTest, RePrepareWaitsForTheDrawAndRestoreDefaultClearsOneCell) {
    toggle->SetIsOnWithoutNotify(true);
    panel->OnClickDrawFun(3);
    // Called in the middle of a draw it must change nothing: the draw goes on and still selects
    // its cell.
    panel->RePrepare();
    EXPECT_TRUE(panel->IsOnClickPlaying());
    RunToEnd(1.f);
    EXPECT_TRUE(SelectOn(2));
    // Takes the number from 1, like OnClickDrawFun, so 3 clears index 2. The finished state stays.
    panel->RestoreDefault(3);
    EXPECT_FALSE(SelectOn(2));
    EXPECT_TRUE(panel->DrawEnd());
}

TEST_F(RotaryTablePanelTest, TestKeysOnlyInDevelopmentBuilds) {
#ifdef NDEBUG
    EXPECT_FALSE(RotaryTablePanel::kTestKeys);
#else
    EXPECT_TRUE(RotaryTablePanel::kTestKeys);
#endif
    toggle->SetIsOnWithoutNotify(true);
    panel->testKeys = false;
    engine::InputFeed::KeyDown(engine::KeyCode::H);
    StepAt(2);
    EXPECT_FALSE(panel->IsOnClickPlaying());
    // The key is released and two frames pass, so that the next KeyDown counts as a new press.
    engine::InputFeed::KeyUp(engine::KeyCode::H);
    StepAt(2);

    // Set by hand on this panel, so the keys can be tried whatever the build's default is.
    panel->testKeys = true;
    engine::InputFeed::KeyDown(engine::KeyCode::H);
    StepAt(1);
    EXPECT_TRUE(panel->tripleMode);
    EXPECT_EQ(panel->targetQueue, (std::deque<int>{3, 7, 5}));
    RunToEnd(2.f);
    EXPECT_TRUE(SelectOn(3) && SelectOn(7) && SelectOn(5));
    // F clears the finished draw, so all three cells lose their selection.
    engine::InputFeed::KeyDown(engine::KeyCode::F);
    StepAt(1);
    EXPECT_FALSE(SelectOn(3) || SelectOn(7) || SelectOn(5));
}

}  // namespace
