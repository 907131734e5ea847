/*
 * Checks the three forms of the lightning call: a list of points draws a chain, a start with a
 * list of targets draws a fan, and a start with one end draws a single bolt. The template's bolt
 * heads advance 0.5 per frame, so a segment's length fixes its arrival frame. Chains start their
 * segments one after another, while a fan starts its bolts together. Finished bolts go back to the
 * pool, and the promise also resolves when no bolt can be drawn.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Log.h"
#include "foundation/AnimUtilTestUtil.h"
#include "foundation/effects/ChainLightning.h"

namespace {

using engine::Vector3;
using foundationtest::AnimUtilTest;

// Heads move half a unit per frame.
constexpr const char* kBoltJson = R"({"name": "Lightning", "transformType": "RectTransform",
    "components": [{"type": "ChainLightning", "point1": "P1", "point2": "P2", "image": "Bolt",
                    "maxDistanceDelta": 0.5}],
    "children": [{"name": "P1", "transformType": "RectTransform"},
                 {"name": "P2", "transformType": "RectTransform"},
                 {"name": "Bolt", "transformType": "RectTransform"}]})";

class LightningTest : public AnimUtilTest {
protected:
    void SetUp() override {
        AnimUtilTest::SetUp();
        assets->Write("effects/Lightning.json", kBoltJson);
    }
    // Pooled bolts are not counted, which lets a result of zero stand for every bolt having been
    // returned.
    static int LiveBolts() { return static_cast<int>(engine::GameObject::FindObjectsOfType<ChainLightning>().size()); }
};

TEST_F(LightningTest, AChainDrawsOneBoltPerSegmentAndKeepsThemAllToTheEnd) {
    AnimUtil::Promise promise = AnimUtil::Lightning(std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {2, 1, 0}});
    EXPECT_EQ(LiveBolts(), 1);
    // Each segment is one unit long and takes two frames. The next bolt appears a frame later,
    // while the first stays visible.
    Frames(2);  // the first segment has arrived
    Frames(1);
    EXPECT_EQ(LiveBolts(), 2);
    Frames(5);
    EXPECT_TRUE(promise.IsResolved());
    EXPECT_EQ(LiveBolts(), 0);  // all back in the pool together
}

TEST_F(LightningTest, ChainsOfFewerThanTwoPointsResolveDuringTheCall) {
    EXPECT_TRUE(AnimUtil::Lightning(std::vector<Vector3>{{3, 3, 0}}).IsResolved());
    EXPECT_TRUE(AnimUtil::Lightning(std::vector<Vector3>{}).IsResolved());
    EXPECT_EQ(LiveBolts(), 0);
}

TEST_F(LightningTest, AFanKeepsItsBoltsUntilTheLastArrivesPlusTheKeepDelay) {
    AnimUtil::Promise promise =
        AnimUtil::Lightning(Vector3{0, 0, 0}, std::vector<Vector3>{{1, 0, 0}, {0, 2, 0}, {0, 0, 0}}, 0.f, 0.1f);
    EXPECT_EQ(LiveBolts(), 2);  // the target at the start point gets none
    // The targets lie 1 and 2 units away, giving arrivals after 2 and 4 frames. The keep delay of
    // 0.1 s then adds about 6 more, so the promise is still pending here.
    Frames(5);                  // both have arrived by frame 4
    EXPECT_EQ(LiveBolts(), 2);
    EXPECT_TRUE(promise.IsPending());
    FramesUntil(promise, 30);
    EXPECT_TRUE(promise.IsResolved());
    EXPECT_EQ(LiveBolts(), 0);
}

TEST_F(LightningTest, AFanWithNoBoltWaitsTheMinimumKeepDelay) {
    // Zero and negative delays are both raised to the same minimum. One frame, about 0.017 s,
    // falls short of 0.02 s and two frames pass it; the 0.5 argument does not lengthen the wait.
    for (float keep : {0.f, -1.f}) {
        AnimUtil::Promise promise = AnimUtil::Lightning(Vector3{1, 1, 0}, std::vector<Vector3>{{1, 1, 0}}, 0.5f, keep);
        EXPECT_EQ(LiveBolts(), 0);
        Frames(1);
        EXPECT_TRUE(promise.IsPending());
        Frames(1);  // 0.02 s have passed
        EXPECT_TRUE(promise.IsResolved());
    }
}

TEST_F(LightningTest, ASingleBoltGoesBackWhenItArrives) {
    AnimUtil::Promise promise = AnimUtil::Lightning(Vector3{0, 0, 0}, Vector3{0, 1, 0}, 0.f);
    ASSERT_EQ(LiveBolts(), 1);
    ChainLightning* bolt = engine::GameObject::FindObjectOfType<ChainLightning>();
    Frames(2);
    // The bolt is already back in the pool, but pooling keeps the object, so its flag can still be
    // read.
    EXPECT_TRUE(bolt->reached);
    EXPECT_TRUE(promise.IsResolved());
    EXPECT_EQ(LiveBolts(), 0);
}

TEST_F(LightningTest, WithoutATemplateNoBoltIsMadeAndEverythingResolves) {
    // Resetting first destroys the old asset root before the new one is constructed; assignment
    // alone would run those two steps in the opposite order.
    assets.reset();
    assets = std::make_unique<foundationtest::TempAssets>();  // an empty asset root
    engine::LogCapture log;
    AnimUtil::Promise chain = AnimUtil::Lightning(std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}});
    AnimUtil::Promise single = AnimUtil::Lightning(Vector3{0, 0, 0}, Vector3{1, 0, 0}, 0.f);
    AnimUtil::Promise fan = AnimUtil::Lightning(Vector3{0, 0, 0}, std::vector<Vector3>{{1, 0, 0}}, 0.f, 0.f);
    Frames(3);
    EXPECT_TRUE(chain.IsResolved());
    EXPECT_TRUE(single.IsResolved());
    EXPECT_TRUE(fan.IsResolved());
    EXPECT_TRUE(log.Contains(AnimUtil::kNoTemplate, engine::LogLevel::Warning));
}

}  // namespace
