/*
 * Checks that the frame-rate display smooths the real frame time and formats it as a rate with
 * milliseconds.
 */
#include "slot/presentation/hud/FPS.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "slot/presentation/PresentationTestUtil.h"

namespace {

class FPSTest : public presentationtest::PresentationTest {};

TEST_F(FPSTest, SteadyFiftyFramesASecondConvergesToFiftyAndTwentyMilliseconds) {
    auto* go = engine::GameObject::CreateWith<engine::RectTransform>("Fps");
    auto* text = go->AddComponent<engine::Text>();
    auto* fps = go->AddComponent<FPS>();
    fps->fpsText = text;
    // The smoothed value needs many equal frames to settle, hence 200 of them before the tight
    // tolerance.
    Frames(200, 0.02f);
    EXPECT_NEAR(fps->SmoothedFrameTime(), 0.02f, 1e-5f);
    EXPECT_EQ(text->text(), FPS::Format(0.02f));
    // 1 / 0.02 s is 50 frames a second, and 0.02 s is 20.0 ms.
    EXPECT_EQ(FPS::Format(0.02f), "50 fps (20.0 ms)");
}

TEST_F(FPSTest, FollowsRealTimeNotGameTimeAndSurvivesMissingTextOrZeroTime) {
    auto* fps = Make("Fps")->AddComponent<FPS>();
    engine::Time::SetTimeScale(0.f);  // paused game
    Frames(300, 0.05f);
    EXPECT_NEAR(fps->SmoothedFrameTime(), 0.05f, 1e-5f);
    engine::Time::SetTimeScale(1.f);
    // A zero frame time has no finite rate, so it must format as 0.
    EXPECT_EQ(FPS::Format(0.f), "0 fps (0.0 ms)");
}

}  // namespace
