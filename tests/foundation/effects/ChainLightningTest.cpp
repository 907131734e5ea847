/*
 * Drives a bolt whose head handle travels from a start point to a target, and checks arrival, the
 * image stretched between the handles, and cleanup. The fixture builds the bolt with two handles
 * and an image as children, and the tests then place start and target and advance frames. The
 * reached flag is the shared signal: setting a target leaves it false, and a later frame raises
 * it.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "foundation/FoundationTestUtil.h"
#include "foundation/effects/ChainLightning.h"

namespace {

using engine::Vector3;

class ChainLightningTest : public foundationtest::FoundationTest {
protected:
    void SetUp() override {
        FoundationTest::SetUp();
        engine::GameObject* root = engine::GameObject::CreateWith<engine::RectTransform>("Bolt");
        bolt = root->AddComponent<ChainLightning>();
        auto handle = [root](const char* name) {
            return static_cast<engine::RectTransform*>(
                engine::GameObject::CreateWith<engine::RectTransform>(name, root->transform())->transform());
        };
        bolt->point1 = handle("P1");
        bolt->point2 = handle("P2");
        bolt->image = handle("Image");
    }
    ChainLightning* bolt = nullptr;
};

TEST_F(ChainLightningTest, ATargetAtTheStartIsReachedOnTheFirstFrame) {
    bolt->SetFromPoint({2, 2, 0});
    bolt->SetToPoint({2, 2, 0});
    EXPECT_FALSE(bolt->reached);
    // Arrival is detected during a frame, not inside SetToPoint, so even a zero-length path needs
    // this one step.
    Frames(1);
    EXPECT_TRUE(bolt->reached);
}

TEST_F(ChainLightningTest, TheHeadMovesAFixedStepAndReachesOnTheSixthFrame) {
    bolt->SetFromPoint({0, 0, 0});
    bolt->SetToPoint({0.3f, 0, 0});
    // Five frames bring the head to 0.25, which is 0.05 per frame, so the 0.3 path takes a sixth
    // step.
    Frames(5);
    EXPECT_FALSE(bolt->reached);
    EXPECT_NEAR(bolt->point2->position().x, 0.25f, 1e-5f);
    Frames(1);
    EXPECT_TRUE(bolt->reached);
    EXPECT_EQ(bolt->point1->position(), Vector3::zero());  // the start stays
}

TEST_F(ChainLightningTest, TheImageSpansTheHandlesAndATargetCollapsesIt) {
    bolt->SetFromPoint({0, 0, 0});
    bolt->SetToPoint({0, 2, 0});
    bolt->maxDistanceDelta = 1.f;
    Frames(2);  // the image is drawn from the placement before each step: head at 1
    EXPECT_EQ(bolt->image->position(), (Vector3{0, 0.5f, 0}));
    EXPECT_NEAR(bolt->image->rect().width, 1.f, 1e-5f);
    EXPECT_NEAR(bolt->image->rect().height, ChainLightning::kImageHeight, 1e-5f);
    EXPECT_NEAR(bolt->image->eulerAngles().z, 270.f, 1e-3f);  // start minus head points down
    // A new target empties the image at once, with no frame run in between, so the old span does
    // not linger.
    bolt->SetToPoint({5, 5, 0});
    EXPECT_FALSE(bolt->reached);
    EXPECT_EQ(bolt->image->rect().width, 0.f);
    EXPECT_EQ(bolt->image->rect().height, 0.f);
}

TEST_F(ChainLightningTest, DestroyingTheBoltTakesItsHandlesAlong) {
    // The replacement handle sits outside the bolt's own hierarchy, so its disappearance must come
    // from the bolt's cleanup and not from a parent being destroyed.
    engine::GameObject* loose = engine::GameObject::CreateWith<engine::RectTransform>("Loose");
    bolt->point2 = static_cast<engine::RectTransform*>(loose->transform());
    const engine::Ref<engine::GameObject> handle = loose;
    engine::Destroy(bolt);
    Frames(1);
    EXPECT_FALSE(handle);
}

}  // namespace
