/*
 * Measures how long PlayAnim takes to resolve against a small controller with known clip lengths.
 * Without a count it follows state changes until one state holds; with a count it ends after that
 * many states, and an offset adjusts the wait for the first. Times are counted in whole frames, so
 * the comparisons allow 2.5 frames either way.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/Log.h"
#include "engine/world/Animator.h"
#include "engine/world/RuntimeAnimatorController.h"
#include "foundation/AnimUtilTestUtil.h"

namespace {

using foundationtest::AnimUtilTest;

// "Open" (0.5 s) goes on to the looping "Idle" (1 s); "Pop" (0.4 s) stays where it ends.
std::shared_ptr<engine::RuntimeAnimatorController> Controller() {
    auto controller = std::make_shared<engine::RuntimeAnimatorController>();
    controller->animationClips = {{"Open", 0.5f, false, {}}, {"Idle", 1.f, true, {}}, {"Pop", 0.4f, false, {}}};
    engine::AnimatorState open{"Open", "Open", 1.f, {}};
    open.transitions.push_back({"Idle", true, 1.f, {}});
    controller->states = {engine::AnimatorState{"Idle", "Idle", 1.f, {}}, open,
                          engine::AnimatorState{"Pop", "Pop", 1.f, {}}};
    return controller;
}

class PlayAnimTest : public AnimUtilTest {
protected:
    void SetUp() override {
        AnimUtilTest::SetUp();
        animator = engine::GameObject::Create("Anim")->AddComponent<engine::Animator>();
        animator->runtimeAnimatorController = Controller();
        // Gives the animator one update with its controller before any test plays a state.
        Frames(1);
    }
    // Seconds (in 1/60 s frames) until the promise resolves.
    static float SecondsUntil(const AnimUtil::Promise& promise) { return FramesUntil(promise, 600) / 60.f; }
    engine::Animator* animator = nullptr;
};

TEST_F(PlayAnimTest, WithoutACountItEndsWhenOneStateHoldsForThreeFrames) {
    // Open for its 0.5 s, then Idle for its 1 s, then three frames without a change.
    const float seconds = SecondsUntil(AnimUtil::PlayAnim(animator, "Open"));
    // Idle loops without changing state, so its second pass is what ends the wait: 0.5 + 1 s, then
    // about four frames to notice.
    EXPECT_NEAR(seconds, 1.5f + 4.f / 60.f, 2.5f / 60.f);
}

TEST_F(PlayAnimTest, ACountEndsAfterThatManyStates) {
    EXPECT_NEAR(SecondsUntil(AnimUtil::PlayAnim(animator, "Open", 0.f, 1)), 0.5f, 2.5f / 60.f);
    EXPECT_NEAR(SecondsUntil(AnimUtil::PlayAnim(animator, "Open", 0.f, 2)), 1.5f, 2.5f / 60.f);
}

TEST_F(PlayAnimTest, AnOffsetCountsAsOneStateAndNeverWaitsBelowZero) {
    // The offset is added to the clip length: 0.4 + 0.2 = 0.6 s. With -1 the sum would be -0.6 s
    // and is held at zero.
    EXPECT_NEAR(SecondsUntil(AnimUtil::PlayAnim(animator, "Pop", 0.2f, 0)), 0.6f, 2.5f / 60.f);
    EXPECT_NEAR(SecondsUntil(AnimUtil::PlayAnim(animator, "Pop", -1.f, 0)), 0.f, 2.5f / 60.f);
}

TEST_F(PlayAnimTest, TheReservedClipNameReplaysTheCurrentState) {
    animator->Play("Pop");
    Frames(3);
    // Replaying starts Pop from its beginning, so the full 0.4 s pass again whatever had already
    // played.
    EXPECT_NEAR(SecondsUntil(AnimUtil::PlayAnim(animator, AnimUtil::kDefaultClipName, 0.f, 1)), 0.4f, 2.5f / 60.f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Pop"));
}

TEST_F(PlayAnimTest, AMissingOrDestroyedAnimatorResolves) {
    engine::LogCapture log;
    EXPECT_TRUE(AnimUtil::PlayAnim(nullptr, "Open").IsResolved());
    AnimUtil::Promise promise = AnimUtil::PlayAnim(animator, "Open");
    Frames(10);
    engine::Destroy(animator->gameObject());
    // An undisturbed run would need about 84 more frames, so resolving within 40 shows that the
    // loss of the animator ended it early.
    EXPECT_LE(FramesUntil(promise, 60), 40);
    EXPECT_TRUE(promise.IsResolved());
}

}  // namespace
