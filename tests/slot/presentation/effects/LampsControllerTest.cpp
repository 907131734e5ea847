/*
 * Checks a controller that gives each lamp under it a glow sprite and switches the glows according
 * to a flash mode. Build creates the lamps and runs a frame, in which the controller makes its
 * glows; the tests then change the mode or call FlashLamp directly and sample which glows are
 * active. Timing matters throughout, since a mode change takes effect only after the running
 * round's wait is over. StopFlashing ends the flashes and keeps later modes from being applied.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/world/SpriteRenderer.h"
#include "slot/presentation/PresentationTestUtil.h"
#include "slot/presentation/effects/LampsController.h"

namespace {

class LampsControllerTest : public presentationtest::PresentationTest {
protected:
    // Ten lamps under one controller, drawn at order 3 of layer 2.
    void Build(LampsFlash mode, int count = 10) {
        engine::GameObject* group = Make("Lamps");
        lamps = group->AddComponent<LampsController>();
        lamps->lampOn = std::make_shared<engine::Sprite>();
        lamps->lampFlash = mode;
        // The lamps are added before the first frame runs, so the controller finds them when it
        // starts and makes one glow for each.
        for (int i = 0; i < count; ++i) {
            auto* lamp = engine::GameObject::Create("Lamp", group->transform())->AddComponent<engine::SpriteRenderer>();
            lamp->sortingOrder = 3;
            lamp->sortingLayerID = 2;
        }
        Frames(1);
    }
    bool Lit(int i) const {
        const engine::SpriteRenderer* glow = lamps->lampsOn[static_cast<std::size_t>(i)].Get();
        // A glow counts as lit when its object is active, whatever its alpha, so one that is still
        // fading in is included.
        return glow->gameObject()->activeSelf();
    }
    int LitNow() const {
        int n = 0;
        for (std::size_t i = 0; i < lamps->lampsOn.size(); ++i) n += Lit(static_cast<int>(i)) ? 1 : 0;
        return n;
    }

    LampsController* lamps = nullptr;
};

TEST_F(LampsControllerTest, EveryLampGetsADarkGlowAboveIt) {
    Build(LampsFlash::NoneDisabled, 3);
    ASSERT_EQ(lamps->lampsOn.size(), 3u);
    for (const auto& ref : lamps->lampsOn) {
        const engine::SpriteRenderer* glow = ref.Get();
        // The name comes from the controller's object, Lamps, and not from the single lamp, Lamp.
        EXPECT_EQ(glow->gameObject()->name(), std::string("Lamps") + std::string(LampsController::kGlowSuffix));
        EXPECT_EQ(glow->sprite, lamps->lampOn);
        // One above the lamp's order of 3 in the same layer, so that the glow is drawn over its
        // lamp.
        EXPECT_EQ(glow->sortingOrder, 4);
        EXPECT_EQ(glow->sortingLayerID, 2);
        EXPECT_EQ(glow->transform()->localPosition(), engine::Vector3::zero());
        EXPECT_FALSE(glow->gameObject()->activeSelf());
        EXPECT_EQ(glow->color.a, 0.f);
    }
    Frames(60);
    EXPECT_EQ(LitNow(), 0);
}

TEST_F(LampsControllerTest, SequenceChasesFromTheFirstGlowToTheLast) {
    Build(LampsFlash::Sequence);
    std::vector<std::vector<double>> onTimes(10);
    std::vector<double> offTimes(10, -1.0);
    std::vector<bool> was(10, false);
    for (int frame = 0; frame < 60; ++frame) {
        Frames(1);
        for (int i = 0; i < 10; ++i) {
            const bool now = Lit(i);
            // Compares with the frame before to catch the moment of change. Each switch to lit is
            // kept, but only the first switch to dark, for which -1 marks that none has been seen.
            if (now && !was[static_cast<std::size_t>(i)])
                onTimes[static_cast<std::size_t>(i)].push_back(engine::Time::time());
            if (!now && was[static_cast<std::size_t>(i)] && offTimes[static_cast<std::size_t>(i)] < 0)
                offTimes[static_cast<std::size_t>(i)] = engine::Time::time();
            was[static_cast<std::size_t>(i)] = now;
        }
    }
    const double frame = 1.0 / 60.0;
    for (int i = 1; i < 10; ++i) EXPECT_NEAR(onTimes[i][0] - onTimes[i - 1][0], 0.05, frame + 1e-6) << i;
    EXPECT_NEAR(offTimes[0] - onTimes[0][0], 0.36, 2 * frame);
    ASSERT_GE(onTimes[0].size(), 2u);
    // The glows start 0.05 s apart, so the tenth starts 0.45 s after the first. The next round
    // follows 0.1 s later, at 0.55 s, when the first glow has been dark since 0.36 s.
    EXPECT_NEAR(onTimes[0][1] - onTimes[9][0], 0.1, frame + 1e-6);
    EXPECT_EQ(lamps->ShownFlash(), LampsFlash::Sequence);
}

TEST_F(LampsControllerTest, FromAllToNoneEnabledTheGlowsGoOffThenStayFullyOn) {
    Build(LampsFlash::All);
    Frames(3);
    EXPECT_EQ(LitNow(), 10);
    lamps->lampFlash = LampsFlash::NoneEnabled;
    // About four frames ran before this, so some 1.37 s of the round have passed here and about
    // 1.67 s after the next step, on either side of the 1.5 s wait.
    engine::Engine::Advance(1.3);  // the flashes of 1.2 s have ended; the 1.5 s wait has not
    EXPECT_EQ(LitNow(), 0);
    // The new mode has been set but not applied, so the mode shown is still the old one.
    EXPECT_EQ(lamps->ShownFlash(), LampsFlash::All);
    engine::Engine::Advance(0.3);
    EXPECT_EQ(LitNow(), 10);
    engine::Engine::Advance(2.0);
    EXPECT_EQ(LitNow(), 10);
    EXPECT_EQ(lamps->lampsOn[4]->color.a, 1.f);
    EXPECT_EQ(lamps->LitCount(), 0) << "steady glows are not flashes";
}

TEST_F(LampsControllerTest, RandomLightsAtMostFiveAndNeverTheLastGlow) {
    // A fixed seed makes the random choice repeat from run to run, so the exact maximum checked
    // below is stable.
    engine::Random::InitState(7);
    Build(LampsFlash::Random);
    int most = 0;
    bool lastLit = false;
    for (int frame = 0; frame < 600; ++frame) {
        Frames(1);
        most = std::max(most, LitNow());
        lastLit = lastLit || Lit(9);
    }
    EXPECT_EQ(most, 5);
    EXPECT_FALSE(lastLit);
}

TEST_F(LampsControllerTest, FlashLampCompletesAtOnceForABadIndexOrALitGlowAndStopEndsIt) {
    Build(LampsFlash::NoneDisabled, 2);
    int done = 0;
    // Neither index exists with two lamps. The callback still runs, before FlashLamp returns, so a
    // caller that counts completions never waits for a flash that can't happen.
    lamps->FlashLamp(5, 1.f, [&] { ++done; });
    lamps->FlashLamp(-1, 1.f, [&] { ++done; });
    EXPECT_EQ(done, 2);
    lamps->FlashLamp(0, 1.f, [&] { ++done; });
    lamps->FlashLamp(0, 1.f, [&] { ++done; });  // already lit
    // Only the second call on glow 0 has completed. The first is still flashing and is the one
    // flash counted below.
    EXPECT_EQ(done, 3);
    EXPECT_EQ(lamps->LitCount(), 1);
    Frames(3);
    // Three frames are 0.05 s and a tenth of the 1.2 s flash is 0.12 s, so the alpha is near 0.05
    // / 0.12 = 0.42.
    EXPECT_NEAR(lamps->lampsOn[0]->color.a, 10.f * 0.05f / 1.2f, 0.15f);  // fading in over a tenth
    lamps->StopFlashing();                                                // the flash completes, the glow goes dark
    EXPECT_EQ(done, 4);
    EXPECT_FALSE(Lit(0));
    EXPECT_EQ(lamps->LitCount(), 0);
    lamps->lampFlash = LampsFlash::NoneEnabled;
    Frames(30);
    EXPECT_EQ(LitNow(), 0) << "a stopped controller applies no mode";
}

}  // namespace
