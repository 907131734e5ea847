/*
 * Checks how copies of a template object are placed, parented, destroyed and reported back to the
 * caller. The fixture supplies a template with a sprite renderer and a parent that is moved and
 * scaled, so world and local values differ. One test covers copies with a timed life, the other
 * covers copies that run a callback.
 */
#include "slot/core/SpriteFactory.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/world/SpriteRenderer.h"
#include "foundation/effects/AnimEndCallback.h"
#include "slot/SlotTestUtil.h"

namespace {

class SpriteFactoryTest : public slottest::SlotTest {
protected:
    void SetUp() override {
        SlotTest::SetUp();
        original = engine::GameObject::Create("Original");
        original->AddComponent<engine::SpriteRenderer>();
        parent = engine::GameObject::Create("Parent");
        // With scale 2 and offset (1, 1), a copy at world (5, 3) sits at local (2, 1). Were the
        // position taken as local, it would end up at (11, 7).
        parent->transform()->SetLocalScale({2.f, 2.f, 2.f});
        parent->transform()->SetPosition({1.f, 1.f, 0.f});
    }
    engine::GameObject* original = nullptr;
    engine::GameObject* parent = nullptr;
};

TEST_F(SpriteFactoryTest, InstantiateAtPlacesAndParentsTheCopyAndDestroysItLater) {
    EXPECT_EQ(SpriteFactory::InstantiateAt(nullptr, parent->transform(), {}, 0.f), nullptr);

    engine::GameObject* copy = SpriteFactory::InstantiateAt(original, parent->transform(), {5.f, 3.f, 0.f}, 0.5f);
    ASSERT_TRUE(copy);
    EXPECT_NE(copy, original);
    EXPECT_EQ(copy->transform()->parent(), parent->transform());
    EXPECT_EQ(copy->transform()->position(), (engine::Vector3{5.f, 3.f, 0.f}));
    EXPECT_EQ(copy->transform()->lossyScale(), parent->transform()->lossyScale());
    // The Ref turns false once the object is destroyed, which the raw pointer cannot show.
    const engine::Ref<engine::GameObject> kept(copy);
    Frames(24);
    EXPECT_TRUE(kept);
    Frames(12);
    EXPECT_FALSE(kept);

    engine::GameObject* loose = SpriteFactory::InstantiateAt(original, nullptr, {2.f, 0.f, 0.f}, 0.f);
    ASSERT_TRUE(loose);
    EXPECT_EQ(loose->transform()->parent(), nullptr);
    EXPECT_EQ(loose->transform()->position(), (engine::Vector3{2.f, 0.f, 0.f}));
    // A lifetime of 0 means no timed destruction, not immediate destruction.
    Frames(60);
    EXPECT_TRUE(engine::Ref<engine::GameObject>(loose));
}

TEST_F(SpriteFactoryTest, InstantiateWithEndCallbackCallsBackOnceWhateverTheTemplate) {
    int called = 0;
    auto count = [&called] { ++called; };
    // Even with no template the callback runs, once and at once, so a caller waiting for it is not
    // left hanging.
    EXPECT_EQ(SpriteFactory::InstantiateWithEndCallback(nullptr, parent->transform(), {}, 4, true, count), nullptr);
    EXPECT_EQ(called, 1);
    Frames(10);
    EXPECT_EQ(called, 1);

    // No end callback component: at once, and the copy stays.
    engine::GameObject* copy =
        SpriteFactory::InstantiateWithEndCallback(original, parent->transform(), {0.f, 2.f, 0.f}, 7, true, count);
    ASSERT_TRUE(copy);
    EXPECT_EQ(called, 2);
    EXPECT_EQ(copy->GetComponent<engine::SpriteRenderer>()->sortingOrder, 7);
    EXPECT_EQ(copy->transform()->parent(), parent->transform());

    // With one: at the animation's end, after the copy is destroyed (when asked to).
    original->AddComponent<AnimEndCallback>();
    for (const bool destroyAtEnd : {true, false}) {
        SCOPED_TRACE(destroyAtEnd);
        engine::Ref<engine::GameObject> kept;
        bool alive = false;
        called = 0;
        // The callback reads kept by reference, and kept is filled only after the call returns.
        // This works because nothing runs the callback before EndCallBack.
        copy = SpriteFactory::InstantiateWithEndCallback(original, nullptr, {}, 7, destroyAtEnd, [&] {
            ++called;
            alive = static_cast<bool>(kept);
        });
        ASSERT_TRUE(copy);
        kept = copy;
        EXPECT_EQ(called, 0);
        copy->GetComponent<AnimEndCallback>()->EndCallBack();
        EXPECT_EQ(called, 1);
        // The flag was taken inside the callback, so it proves the copy was already gone by then,
        // not merely afterwards.
        EXPECT_EQ(alive, !destroyAtEnd);
        EXPECT_EQ(static_cast<bool>(kept), !destroyAtEnd);
    }
}

}  // namespace
