/*
 * Checks tweens that move and scale an object, and the score text built on the same kind of
 * motion. A call may give a position, a scale or both, and its promise waits for every tween it
 * started. A missing object resolves at once, whereas a call with neither target stays pending, so
 * callers must not wait on the latter. Recycling happens before the resolve, so continuations see
 * an object already back in the pool.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Text.h"
#include "foundation/AnimUtilTestUtil.h"
#include "foundation/data/TemplatePool.h"
#include "foundation/util/ResUtil.h"

namespace {

using engine::Vector3;
using foundationtest::AnimUtilTest;

// The parent sits at x = 10 so that local and world coordinates of the child differ and a mix-up
// between them shows.
class MoveScaleTest : public AnimUtilTest {
protected:
    void SetUp() override {
        AnimUtilTest::SetUp();
        parent = engine::GameObject::Create("Parent");
        parent->transform()->SetPosition({10, 0, 0});
        go = engine::GameObject::Create("Mover", parent->transform());
    }
    engine::GameObject* parent = nullptr;
    engine::GameObject* go = nullptr;
};

TEST_F(MoveScaleTest, BothTweensMustCompleteBeforeTheResolve) {
    // The call has to activate an inactive object itself before tweening it.
    go->SetActive(false);
    AnimUtil::Promise promise = AnimUtil::MoveScaleTo(go, Vector3{12, 3, 0}, Vector3{2, 2, 2}, 0.5f);
    EXPECT_TRUE(go->activeSelf());
    Frames(20);  // a third of the way
    EXPECT_TRUE(promise.IsPending());
    const int frames = FramesUntil(promise, 60);
    EXPECT_TRUE(promise.IsResolved());
    // A 0.5 s tween takes 30 frames, so about 10 remain after the first 20; two more are allowed
    // as slack.
    EXPECT_LE(frames, 12);
    EXPECT_EQ(go->transform()->position(), (Vector3{12, 3, 0}));
    EXPECT_EQ(go->transform()->localScale(), (Vector3{2, 2, 2}));
}

TEST_F(MoveScaleTest, LocalMovesUseTheLocalPositionAndDelayWaitsFirst) {
    AnimUtil::Promise promise = AnimUtil::MoveScaleTo(go, Vector3{1, 1, 0}, std::nullopt, 0.2f, false, 0.3f, true);
    // 18 frames are exactly the 0.3 s delay, so the tween has not yet moved anything.
    Frames(18);  // inside the delay: not moved yet
    EXPECT_EQ(go->transform()->localPosition(), Vector3::zero());
    FramesUntil(promise, 60);
    EXPECT_TRUE(promise.IsResolved());
    EXPECT_EQ(go->transform()->localPosition(), (Vector3{1, 1, 0}));
    EXPECT_EQ(go->transform()->position(), (Vector3{11, 1, 0}));
}

TEST_F(MoveScaleTest, MoveScaleTo2MovesByAnOffsetFromTheWorldPosition) {
    AnimUtil::Promise promise = AnimUtil::MoveScaleTo2(go, Vector3{0, -2, 0}, std::nullopt, 0.1f);
    FramesUntil(promise, 60);
    // The offset is added to the starting world position: (10, 0, 0) plus (0, -2, 0).
    EXPECT_EQ(go->transform()->position(), (Vector3{10, -2, 0}));
}

TEST_F(MoveScaleTest, AutoRecycleReturnsToThePoolBeforeTheResolve) {
    engine::GameObject* tmpl = engine::GameObject::Create("Tmpl");
    engine::GameObject* copy = TemplatePool::Spawn(tmpl);
    // Starts as true so that the test also fails if the callback never runs. The callback captures
    // locals by reference, so it has to run within the frames below.
    bool activeAtResolve = true;
    AnimUtil::MoveScaleTo(copy, std::nullopt, Vector3{3, 3, 3}, 0.1f, true).Then([&] {
        activeAtResolve = copy->activeSelf();
    });
    Frames(30);
    EXPECT_FALSE(activeAtResolve);
    EXPECT_EQ(TemplatePool::GetStackCount(tmpl), 1);
}

TEST_F(MoveScaleTest, NeitherTargetWarnsAndStaysPending) {
    go->SetActive(false);
    engine::LogCapture log;
    AnimUtil::Promise promise = AnimUtil::MoveScaleTo(go, std::nullopt, std::nullopt, 0.1f);
    Frames(30);
    EXPECT_TRUE(promise.IsPending());
    // The call gives up before the activation step, unlike a call with a target.
    EXPECT_FALSE(go->activeSelf());  // untouched
    EXPECT_TRUE(log.Contains(AnimUtil::kNoTargets, engine::LogLevel::Warning));
}

TEST_F(MoveScaleTest, AMissingObjectWarnsAndResolvesAtOnce) {
    engine::LogCapture log;
    EXPECT_TRUE(AnimUtil::MoveScaleTo(nullptr, Vector3{}, std::nullopt, 0.1f).IsResolved());
    // The old pointer is passed on purpose: a destroyed object must be treated like a null one.
    engine::Destroy(go);
    EXPECT_TRUE(AnimUtil::MoveScaleTo2(go, Vector3{}, std::nullopt, 0.1f).IsResolved());
    EXPECT_TRUE(log.Contains(AnimUtil::kNoTarget, engine::LogLevel::Warning));
}

TEST_F(MoveScaleTest, ScoreTextPopsUpThenFliesToTheTargetAndBackToThePool) {
    assets->Write("effects/ScoreText.json", R"({"name": "ScoreText", "transformType": "RectTransform",
        "components": [{"type": "Text"}]})");
    // The flight's destination is not an argument of ScoreAnim; it is looked up under this key, so
    // it must be set before the text flies.
    ResUtil::SetVar(AnimUtil::kScoreTargetKey, Vector3{5, 5, 0});
    AnimUtil::Promise promise = AnimUtil::ScoreAnim({1, 1, 0}, "+500", 0.3f, 0.1f);
    engine::Text* label = engine::GameObject::FindObjectOfType<engine::Text>();
    ASSERT_NE(label, nullptr);
    engine::GameObject* pop = label->gameObject();
    EXPECT_EQ(label->text(), "+500");
    EXPECT_EQ(pop->transform()->localScale(), Vector3::zero());
    // After 30 frames, 0.5 s, the text has reached full scale but has not left its starting point.
    Frames(30);  // 0.4 s pop
    EXPECT_EQ(pop->transform()->localScale(), Vector3::one());
    EXPECT_EQ(pop->transform()->position(), (Vector3{1, 1, 0}));
    FramesUntil(promise, 120);
    EXPECT_TRUE(promise.IsResolved());
    // The text keeps its last placement in the pool, so the landing point can be checked after its
    // return.
    EXPECT_EQ(pop->transform()->position(), (Vector3{5, 5, 0}));
    EXPECT_FALSE(pop->activeSelf());
}

TEST_F(MoveScaleTest, AScoreTextWithoutTemplateResolvesAtOnce) {
    engine::LogCapture log;
    EXPECT_TRUE(AnimUtil::ScoreAnim({}, "1", 0.3f, 0.f).IsResolved());
    EXPECT_TRUE(log.Contains(AnimUtil::kNoTemplate, engine::LogLevel::Warning));
}

}  // namespace
