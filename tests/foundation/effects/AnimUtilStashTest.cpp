/*
 * Checks three ways of setting objects aside: stored transforms, objects kept under a name, and
 * named effects. A stored transform keeps its first values until a renewal is forced, and putting
 * it back does not discard them. A name holds one object at a time, so storing another sends the
 * previous one to its pool. Named effects follow the same replacement rule, while timed effects
 * return by themselves and report it through a promise.
 */
#include <gtest/gtest.h>

#include "engine/Transform.h"
#include "engine/world/ParticleSystem.h"
#include "foundation/AnimUtilTestUtil.h"
#include "foundation/data/TemplatePool.h"

namespace {

using engine::Vector3;
using foundationtest::AnimUtilTest;

class StashTest : public AnimUtilTest {
protected:
    void SetUp() override {
        AnimUtilTest::SetUp();
        go = engine::GameObject::Create("Item");
        go->transform()->SetLocalPosition({1, 2, 3});
        go->transform()->SetLocalScale({2, 2, 2});
    }
    // Moves and scales the object away from the values set in SetUp, so a restore has a visible
    // effect.
    void Displace() {
        go->transform()->SetLocalPosition({9, 9, 9});
        go->transform()->SetLocalScale({5, 5, 5});
    }
    engine::GameObject* go = nullptr;
};

TEST_F(StashTest, UnstashPutsTheFirstStashBack) {
    EXPECT_EQ(AnimUtil::GetStashPosition(go), Vector3::zero());  // nothing stashed yet
    AnimUtil::StashGoTrans(go);
    Displace();
    AnimUtil::StashGoTrans(go);  // without forceRenew the first values stay
    EXPECT_EQ(AnimUtil::GetStashPosition(go), (Vector3{1, 2, 3}));
    AnimUtil::UnstashGoTrans(go);
    EXPECT_EQ(go->transform()->localPosition(), (Vector3{1, 2, 3}));
    EXPECT_EQ(go->transform()->localScale(), (Vector3{2, 2, 2}));

    Displace();
    // Forcing the renewal replaces the stored values with the displaced ones; an ordinary stash
    // would have kept (1, 2, 3).
    AnimUtil::StashGoTrans(go, false, true);
    EXPECT_EQ(AnimUtil::GetStashPosition(go), (Vector3{9, 9, 9}));
    EXPECT_EQ(AnimUtil::GetStashScale(go), (Vector3{5, 5, 5}));
}

TEST_F(StashTest, ToggleActivatesOnStashAndDeactivatesOnUnstash) {
    engine::GameObject* other = engine::GameObject::Create("Other");
    other->SetActive(false);
    AnimUtil::StashGoTrans(other, true);
    EXPECT_TRUE(other->activeSelf());
    AnimUtil::UnstashGoTrans(other, true, 0.5f);
    // The toggle takes effect at once: the 0.5 s duration does not keep the object active for a
    // tween.
    EXPECT_FALSE(other->activeSelf());
    engine::GameObject* never = engine::GameObject::Create("Never");
    AnimUtil::UnstashGoTrans(never, true);  // deactivated even with nothing stashed
    EXPECT_FALSE(never->activeSelf());
}

TEST_F(StashTest, UnstashWithADurationTweensOnlyAnActiveObject) {
    AnimUtil::StashGoTrans(go);
    Displace();
    AnimUtil::UnstashGoTrans(go, false, 0.2f);
    EXPECT_EQ(go->transform()->localPosition(), (Vector3{9, 9, 9}));  // tweening
    // 20 frames cover the 0.2 s tween, which needs 12.
    Frames(20);
    EXPECT_EQ(go->transform()->localPosition(), (Vector3{1, 2, 3}));
    EXPECT_EQ(go->transform()->localScale(), (Vector3{2, 2, 2}));

    Displace();
    go->SetActive(false);
    // No new stash was made, so this also relies on the stored values surviving the previous
    // restore.
    AnimUtil::UnstashGoTrans(go, false, 0.2f);  // inactive: at once
    EXPECT_EQ(go->transform()->localPosition(), (Vector3{1, 2, 3}));
}

TEST_F(StashTest, NamedObjectsAreKeptAndReturnedToThePool) {
    engine::GameObject* tmpl = engine::GameObject::Create("Fx");
    engine::GameObject* a = TemplatePool::Spawn(tmpl);
    engine::GameObject* b = TemplatePool::Spawn(tmpl);
    AnimUtil::StashGo("spark", a, true);
    AnimUtil::StashGo("spark", b, true);  // a goes back
    EXPECT_FALSE(a->activeSelf());
    // Without a check for the same object, storing b again would pool it while it is still in use.
    AnimUtil::StashGo("spark", b, true);  // the same object is never sent back
    EXPECT_TRUE(b->activeSelf());
    AnimUtil::ClearAnim("spark");
    EXPECT_FALSE(b->activeSelf());
    // One entry each for a and b, so neither was returned twice.
    EXPECT_EQ(TemplatePool::GetStackCount(tmpl), 2);
    AnimUtil::UnstashGo("spark", true);  // nothing left: nothing happens
}

TEST_F(StashTest, NamedEffectsComeFromTheEffectFolder) {
    assets->Write("effects/Stars.json", R"({"name": "Stars"})");
    AnimUtil::ParAnim("Stars", Vector3{3, 4, 0});
    engine::GameObject* first = engine::GameObject::Find("Stars_1");  // the preloaded copy
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->transform()->position(), (Vector3{3, 4, 0}));
    AnimUtil::ParAnim("Stars", Vector3{0, 0, 0});  // the earlier one goes back to the pool
    // The first copy ends inactive, so the second effect is shown by a different copy.
    EXPECT_FALSE(first->activeSelf());
    AnimUtil::ParAnim("Missing", Vector3{});  // no template: nothing
}

TEST_F(StashTest, TimedEffectGoesBackAfterItsDuration) {
    assets->Write("effects/Burst.json", R"({"name": "Burst"})");
    // The arguments after the position are the duration, the scale and the rotation about z in
    // degrees.
    AnimUtil::Promise promise = AnimUtil::ParAnim("Burst", Vector3{1, 0, 0}, 0.5f, Vector3{2, 2, 2}, 90.f);
    engine::GameObject* fx = engine::GameObject::Find("Burst_1");
    ASSERT_NE(fx, nullptr);
    EXPECT_EQ(fx->transform()->localScale(), (Vector3{2, 2, 2}));
    EXPECT_NEAR(fx->transform()->eulerAngles().z, 90.f, 1e-3f);
    // The 0.5 s duration is 30 frames, so 25 fall short of it and 35 pass it.
    Frames(25);
    EXPECT_TRUE(promise.IsPending());
    Frames(10);
    EXPECT_TRUE(promise.IsResolved());
    EXPECT_FALSE(fx->activeSelf());
    // A missing template resolves at once, so code waiting on the effect is not held up.
    EXPECT_TRUE(AnimUtil::ParAnim("Nothing", Vector3{}, 1.f).IsResolved());
}

}  // namespace
