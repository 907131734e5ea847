/*
 * Checks the uniform scale that a SceneScaler gives its object from the screen's width over
 * height. By default, with r as that ratio over baseRatio, the scale is lerp(min(r, 1), max(r, 1),
 * Height_Width) times additionalScale; with useLerpScale set, a two-point formula takes over.
 * Changes to the screen or the settings are picked up on the next frame, while a frame without
 * changes leaves the transform as it is.
 */
#include "slot/presentation/layout/SceneScaler.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "slot/presentation/PresentationTestUtil.h"

namespace {

class SceneScalerTest : public presentationtest::PresentationTest {
protected:
    SceneScaler* MakeScaler() {
        auto* go = Make("Scaled");
        go->SetActive(false);
        scaler = go->AddComponent<SceneScaler>();
        go->SetActive(true);
        return scaler;
    }
    float ScaleNow() const { return scaler->transform()->localScale().x; }

    SceneScaler* scaler = nullptr;
};

TEST_F(SceneScalerTest, BlendsBetweenShrinkingAndGrowing) {
    struct Case {
        int width, height;
        float heightWidth, additional, expected;
    };
    // The base ratio is 0.75: 1080 / 1920 = 0.5625 gives r = 0.75, and 1920 / 1080 = 1.778 gives r
    // = 2.37. In the half-way row, lerp(0.75, 1, 0.5) = 0.875.
    const Case cases[] = {
        {1080, 1920, 1.f, 1.f, 1.f},          // r 0.75: lerp(0.75, 1, 1)
        {1920, 1080, 1.f, 1.f, 2.3703704f},   // r 2.37
        {1080, 1920, 0.f, 1.f, 0.75f},        // shrinks for the narrow screen
        {1920, 1080, 0.f, 1.f, 1.f},          // does not grow
        {1080, 1920, 0.5f, 1.f, 0.875f},      // half way
        {1920, 1080, 1.f, 0.5f, 1.1851852f},  // times the extra factor
        {1080, 1920, 0.f, 3.f, 0.75f},        // the extra factor is kept at most 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " hw " << c.heightWidth);
        engine::Screen::SetSize(c.width, c.height);
        MakeScaler();
        scaler->Height_Width = c.heightWidth;
        scaler->additionalScale = c.additional;
        Frames(1);
        EXPECT_NEAR(ScaleNow(), c.expected, 1e-5f);
        EXPECT_NEAR(scaler->transform()->localScale().z, c.expected, 1e-5f);
        // The next case starts with a new scaler and default settings, so nothing carries over.
        engine::Destroy(scaler->gameObject());
    }
}

TEST_F(SceneScalerTest, FollowsScreenAndSettingChangesOnTheNextFrame) {
    engine::Screen::SetSize(1080, 1080);
    MakeScaler();
    Frames(1);
    EXPECT_NEAR(ScaleNow(), 1.f / 0.75f, 1e-5f) << "computed when it starts";
    engine::Screen::SetSize(1920, 1080);
    Frames(1);
    EXPECT_NEAR(ScaleNow(), 2.3703704f, 1e-5f);
    // The hand-set scale serves as a marker: a recompute would overwrite the 7.
    scaler->transform()->SetLocalScale({7.f, 7.f, 7.f});
    Frames(1);
    EXPECT_FLOAT_EQ(ScaleNow(), 7.f) << "nothing changed: nothing recomputed";
    scaler->baseRatio = 10.f;  // kept at most 2.5
    Frames(1);
    EXPECT_FLOAT_EQ(scaler->baseRatio, 2.5f);
    EXPECT_NEAR(ScaleNow(), 1.f, 1e-5f);  // r 0.71 below 1, Height_Width 1: 1
}

TEST_F(SceneScalerTest, TwoPointFormulaDividesByTheProduct) {
    // scale = (ratio - base) / ((lerpRatio - base) * (lerpScale - 1)) + 1, base 0.75, lerpRatio 1.
    struct Case {
        int width;
        float lerpScale, expected;
    };
    // The first two rows share one width, so the second depends on the lerpScale edit alone being
    // noticed.
    const Case cases[] = {
        {1000, 2.f, 2.f},    // at lerpRatio with lerpScale 2 both readings agree
        {1000, 1.5f, 3.f},   // at lerpRatio: 1 + 1 / (1.5 - 1), not 1.5
        {875, 1.5f, 2.f},    // half way from base to lerpRatio
        {750, 1.5f, 1.f},    // the base ratio
        {1500, 2.5f, 3.f},   // beyond lerpRatio: 0.75 / 0.375 + 1
        {1000, 0.5f, -1.f},  // below 1 the divisor turns negative
    };
    engine::Screen::SetSize(1000, 1000);
    MakeScaler();
    scaler->useLerpScale = true;
    scaler->lerpRatio = 1.f;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x1000 lerpScale " << c.lerpScale);
        engine::Screen::SetSize(c.width, 1000);
        scaler->lerpScale = c.lerpScale;
        Frames(1);
        EXPECT_NEAR(ScaleNow(), c.expected, 1e-5f);
    }
}

TEST_F(SceneScalerTest, WithoutASlopeTheScaleStays) {
    engine::Screen::SetSize(1000, 1000);
    MakeScaler();
    scaler->useLerpScale = true;
    scaler->lerpScale = 2.f;
    Frames(1);
    ASSERT_NEAR(ScaleNow(), 2.f, 1e-5f);
    // A lerpScale of 1 makes the divisor (1 - 0.75) * (1 - 1) zero, so no new scale can be
    // computed. The new ratio 1.5 is still stored in currRatio.
    scaler->lerpScale = 1.f;
    engine::Screen::SetSize(1500, 1000);
    Frames(1);
    EXPECT_NEAR(ScaleNow(), 2.f, 1e-5f);
    EXPECT_NEAR(scaler->currRatio, 1.5f, 1e-6f);
}

TEST_F(SceneScalerTest, DebugLogWritesEveryFrame) {
    engine::LogCapture log;
    MakeScaler();
    Frames(3);
    EXPECT_FALSE(log.Contains(SceneScaler::kDebugLog));
    scaler->debugLog = true;
    Frames(3);
    int lines = 0;
    // Counts the entries that begin with the tag. The screen stays the same over the three frames,
    // so logging does not wait for a new ratio.
    for (const auto& entry : log.Entries()) lines += entry.message.find(SceneScaler::kDebugLog) == 0 ? 1 : 0;
    EXPECT_EQ(lines, 3);
}

}  // namespace
