/*
 * Checks that an AutoOffset places its object at lerpOffset * (ratio - baseRatio) / (lerpRatio -
 * baseRatio), where ratio is the screen's width over its height. The fixture builds one object;
 * the tests then change the screen or a setting, run a frame and read the local position back.
 */
#include "slot/presentation/layout/AutoOffset.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "slot/presentation/PresentationTestUtil.h"

namespace {

class AutoOffsetTest : public presentationtest::PresentationTest {
protected:
    AutoOffset* MakeOffset() {
        auto* go = Make("Shifted");
        go->SetActive(false);
        // A start position away from zero shows that the offset replaces the local position and is
        // not added to it: x and z are expected at 0.
        go->transform()->SetLocalPosition({5.f, 5.f, 5.f});
        offset = go->AddComponent<AutoOffset>();
        offset->lerpOffset = {0.f, 100.f};
        go->SetActive(true);
        return offset;
    }
    engine::Vector3 Position() const { return offset->transform()->localPosition(); }

    AutoOffset* offset = nullptr;
};

TEST_F(AutoOffsetTest, MovesLinearlyWithTheRatio) {
    struct Case {
        int width, height;
        float y;
    };
    for (const Case c :
         {Case{500, 1000, -100.f}, Case{750, 1000, 0.f}, Case{1000, 1000, 100.f}, Case{1250, 1000, 200.f}}) {
        SCOPED_TRACE(c.width);
        engine::Screen::SetSize(c.width, c.height);
        Frames(1);
        if (!offset) MakeOffset();
        Frames(1);
        EXPECT_NEAR(Position().x, 0.f, 1e-4f);
        EXPECT_NEAR(Position().y, c.y, 1e-3f);
        EXPECT_FLOAT_EQ(Position().z, 0.f);
    }
}

TEST_F(AutoOffsetTest, SettingEditsApplyOnTheNextFrame) {
    engine::Screen::SetSize(500, 1000);
    MakeOffset();
    Frames(1);
    EXPECT_NEAR(Position().y, -100.f, 1e-3f);
    offset->lerpOffset = {40.f, 0.f};
    Frames(1);
    EXPECT_NEAR(Position().x, -40.f, 1e-3f);
    EXPECT_NEAR(Position().y, 0.f, 1e-4f);
    offset->baseRatio = 0.1f;  // kept at least 0.3
    Frames(1);
    EXPECT_FLOAT_EQ(offset->baseRatio, 0.3f);
    // The screen ratio is 0.5, so the step is (0.5 - 0.3) / (1 - 0.3) = 0.2 / 0.7 of the x offset.
    EXPECT_NEAR(Position().x, 40.f * 0.2f / 0.7f, 1e-3f);
}

TEST_F(AutoOffsetTest, NoSpanBetweenTheRatiosKeepsTheLastOffset) {
    engine::Screen::SetSize(500, 1000);
    MakeOffset();
    Frames(1);
    // Equals the base ratio, so the divisor is 0 and the old -100 has to stay, even after the
    // screen changes.
    offset->lerpRatio = 0.75f;
    Frames(1);
    EXPECT_NEAR(Position().y, -100.f, 1e-3f);
    engine::Screen::SetSize(1000, 1000);
    Frames(1);
    EXPECT_NEAR(Position().y, -100.f, 1e-3f);
}

}  // namespace
