/*
 * Tests a pool that clones a template object, takes copies back and hands them out again. Spawn
 * uses the oldest returned copy or makes a new numbered one, and Despawn deactivates a copy and
 * queues it under its template. The checks follow copies by pointer to tell reuse from creation,
 * and by name to see how many were made.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/audio/AudioSource.h"
#include "foundation/FoundationTestUtil.h"
#include "foundation/data/TemplatePool.h"

namespace {

class TemplatePoolTest : public foundationtest::FoundationTest {
protected:
    void SetUp() override {
        FoundationTest::SetUp();
        tmpl = engine::GameObject::Create("Coin");
        // The template is inactive, so Spawn has to activate the copies itself.
        tmpl->SetActive(false);
    }
    engine::GameObject* tmpl = nullptr;
};

TEST_F(TemplatePoolTest, ReturnedCopiesAreHandedOutOldestFirst) {
    engine::GameObject* a = TemplatePool::Spawn(tmpl, {1, 2, 0}, engine::Quaternion::identity());
    engine::GameObject* b = TemplatePool::Spawn(tmpl);
    ASSERT_NE(a, b);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_EQ(a->transform()->position(), (engine::Vector3{1, 2, 0}));
    EXPECT_EQ(a->name(), "Coin_1");
    EXPECT_EQ(b->name(), "Coin_2");
    // b goes back before a, so b must come out first although it was made second. A stack would
    // return a.
    TemplatePool::Despawn(b);
    TemplatePool::Despawn(a);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(TemplatePool::GetStackCount(tmpl), 2);
    EXPECT_EQ(TemplatePool::Spawn(tmpl, {5, 5, 0}, engine::Quaternion::identity()), b);
    // A reused copy gets the newly requested position; its old one doesn't stick.
    EXPECT_EQ(b->transform()->position(), (engine::Vector3{5, 5, 0}));
    EXPECT_EQ(TemplatePool::Spawn(tmpl), a);
    // Both returned copies are out again, so a third has to be made.
    EXPECT_EQ(TemplatePool::Spawn(tmpl)->name(), "Coin_3");
}

TEST_F(TemplatePoolTest, DespawnedTwiceIsQueuedOnce) {
    engine::GameObject* a = TemplatePool::Spawn(tmpl);
    TemplatePool::Despawn(a);
    engine::LogCapture log;
    // The second return only logs a warning. If it were queued again, two later Spawn calls would
    // hand the same object to two users.
    TemplatePool::Despawn(a);
    EXPECT_TRUE(log.Contains(TemplatePool::kReturnedTwice, engine::LogLevel::Warning));
    EXPECT_EQ(TemplatePool::GetStackCount(tmpl), 1);
    EXPECT_EQ(TemplatePool::Spawn(tmpl), a);
    EXPECT_NE(TemplatePool::Spawn(tmpl), a);
}

TEST_F(TemplatePoolTest, DestroyedQueuedCopiesAreSkipped) {
    engine::GameObject* a = TemplatePool::Spawn(tmpl);
    engine::GameObject* b = TemplatePool::Spawn(tmpl);
    TemplatePool::Despawn(a);
    TemplatePool::Despawn(b);
    // Destroys a copy while it waits in the queue. Spawn has to pass over it and reach b.
    engine::Destroy(a);
    Frames(1);
    EXPECT_EQ(TemplatePool::Spawn(tmpl), b);
    engine::GameObject* c = TemplatePool::Spawn(tmpl);
    // The queue is empty by now. Numbering goes on from the copies made so far, so the destroyed
    // copy's number is not used again.
    EXPECT_EQ(c->name(), "Coin_3");
}

TEST_F(TemplatePoolTest, ObjectsNoPoolMadeAreDestroyed) {
    engine::GameObject* stray = engine::GameObject::Create("Stray");
    engine::LogCapture log;
    TemplatePool::Despawn(stray);
    EXPECT_TRUE(log.Contains("Stray"));
    // An object that belongs to no pool has no queue to return to, so Despawn logs its name and
    // destroys it.
    EXPECT_TRUE(stray->IsDestroyed());
}

TEST_F(TemplatePoolTest, PreloadFillsThePoolUnderTheHolder) {
    // Preloaded copies go straight into the queue, inactive and parented to a shared holder object
    // found by name.
    auto copies = TemplatePool::Preload(tmpl, 5);
    ASSERT_EQ(copies.size(), 5u);
    EXPECT_EQ(TemplatePool::GetStackCount(tmpl), 5);
    engine::GameObject* holder = engine::GameObject::Find(TemplatePool::kHolderName);
    ASSERT_NE(holder, nullptr);
    for (engine::GameObject* copy : copies) {
        EXPECT_EQ(copy->transform()->parent(), holder->transform());
        EXPECT_FALSE(copy->activeSelf());
    }
    EXPECT_TRUE(TemplatePool::Preload(tmpl, 0).empty());
    EXPECT_EQ(TemplatePool::GetStackCount(tmpl), 5);

    engine::GameObject* list = engine::GameObject::Create("List");
    // Spawning with a parent moves the copy out from under the holder.
    engine::GameObject* row = TemplatePool::Spawn(tmpl, list->transform());
    EXPECT_EQ(row->transform()->parent(), list->transform());
    EXPECT_EQ(TemplatePool::GetStackCount(nullptr), 0);
    // A null template, or an object that was never used as one, counts as zero.
    EXPECT_EQ(TemplatePool::GetStackCount(list), 0);
}

TEST_F(TemplatePoolTest, ComponentFormAndMissingTemplate) {
    auto* source = tmpl->AddComponent<engine::AudioSource>();
    // Passing a component clones its whole object and returns the same component on the copy.
    engine::AudioSource* copy = TemplatePool::Spawn(source, {0, 1, 0});
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, source);
    EXPECT_TRUE(copy->gameObject()->activeInHierarchy());
    engine::LogCapture log;
    // The cast selects the GameObject overload. A null template gives null and one warning, not a
    // crash.
    EXPECT_EQ(TemplatePool::Spawn(static_cast<engine::GameObject*>(nullptr)), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
}

TEST_F(TemplatePoolTest, ClearPoolDestroysEveryCopy) {
    engine::GameObject* out = TemplatePool::Spawn(tmpl);
    engine::GameObject* queued = TemplatePool::Spawn(tmpl);
    TemplatePool::Despawn(queued);
    TemplatePool::ClearPool();
    // Clearing reaches copies still in use as well as queued ones, so callers must not hold on to
    // spawned objects across it.
    EXPECT_TRUE(out->IsDestroyed());
    EXPECT_TRUE(queued->IsDestroyed());
    EXPECT_EQ(TemplatePool::GetStackCount(tmpl), 0);
    // The template itself survives the clear, and its numbering starts again from 1.
    EXPECT_EQ(TemplatePool::Spawn(tmpl)->name(), "Coin_1");
}

}  // namespace
