#include "slot/core/SlotSymbol.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/world/MeshRenderer.h"
#include "engine/world/SpriteRenderer.h"
#include "slot/SlotTestUtil.h"
#include "slot/core/SlotController.h"
#include "slot/core/WinSymbolBehavior.h"
#include "slot/presentation/curves/IconSpriteDeformerMesh.h"

namespace {

class SlotSymbolTest : public slottest::SlotTest {
protected:
    void SetUp() override {
        SlotTest::SetUp();
        machine = slottest::Machine::Make({0, 1, 2}, 1);
        machine.Build();
        Frames(1);
        tile = machine.reels[0]->Tiles()[1].Get();
    }
    WinSymbolBehavior* Template(const std::string& tag) {
        engine::GameObject* object = engine::GameObject::Create("Win_" + tag);
        auto* behavior = object->AddComponent<WinSymbolBehavior>();
        behavior->winTag = tag;
        object->SetActive(false);
        return behavior;
    }
    std::vector<WinSymbolBehavior*> Shown() const {
        return tile->gameObject()->GetComponentsInChildren<WinSymbolBehavior>(true);
    }

    slottest::Machine machine;
    SlotSymbol* tile = nullptr;
};

TEST_F(SlotSymbolTest, AnIconWithoutBlurAlwaysShowsItsPicture) {
    SlotIcon plain(slottest::MakeSprite("plain"), {}, true);
    tile->speed = 50.f;
    tile->SetIcon(plain, 4);
    EXPECT_EQ(tile->IconID, 4);
    EXPECT_EQ(tile->sR->sprite->name, "plain");
    tile->ShowIconSprite(true);
    EXPECT_EQ(tile->sR->sprite->name, "plain");
    EXPECT_EQ(tile->GetIconSprite()->name, "plain");
    EXPECT_EQ(tile->ToString(), "plain");
}

TEST_F(SlotSymbolTest, WinAnimationsComeFromTheIconThenTheController) {
    machine.slot->winSymbolBehaviors = {Template("jump"), Template("blink_fast")};
    SlotIcon own(slottest::MakeSprite("own"), {Template("blink_own")}, true);
    tile->SetIcon(own, 1);
    int shows = 0;
    int cancels = 0;
    auto showSub = tile->WinShowEvent.SubscribeScoped([&](SlotSymbol*) { ++shows; });
    auto cancelSub = tile->WinShowCancelEvent.SubscribeScoped([&](SlotSymbol*) { ++cancels; });

    tile->ShowWinBehavior("blink");
    ASSERT_TRUE(tile->winBehavior());
    EXPECT_EQ(tile->winBehavior()->winTag, "blink_own");
    EXPECT_TRUE(tile->winBehavior()->gameObject()->activeInHierarchy());
    tile->ShowWinBehavior("jump");
    Frames(1);
    ASSERT_EQ(Shown().size(), 1u);  // the earlier animation is gone
    EXPECT_EQ(Shown()[0]->winTag, "jump");
    engine::GameObject* frame = tile->winFrame();
    ASSERT_TRUE(frame);
    tile->ShowWinBehavior("jump");
    EXPECT_EQ(tile->winFrame(), frame);  // one frame per tile, reactivated
    EXPECT_TRUE(frame->activeSelf());
    EXPECT_EQ(shows, 3);

    tile->ShowWinBehavior("none");
    Frames(1);
    EXPECT_FALSE(tile->winBehavior());
    EXPECT_TRUE(Shown().empty());
    EXPECT_FALSE(frame->activeSelf());
    EXPECT_EQ(shows, 3);
    EXPECT_EQ(cancels, 4);
}

TEST_F(SlotSymbolTest, OneParticlesInstanceAtATime) {
    engine::GameObject* stars = engine::GameObject::Create("Stars");
    stars->SetActive(false);
    tile->ShowParticles(false, stars);  // none yet: nothing
    tile->ShowParticles(true, stars);
    engine::GameObject* first = tile->particles();
    ASSERT_TRUE(first);
    tile->ShowParticles(true, stars);
    EXPECT_EQ(tile->particles(), first);
    EXPECT_EQ(first->transform()->parent(), tile->transform()->parent());
    EXPECT_TRUE(first->transform()->position() == tile->transform()->position());
    tile->ShowParticles(false, stars);
    EXPECT_FALSE(tile->particles());
}

TEST_F(SlotSymbolTest, RendererAndSortingFallBacks) {
    tile->sR->sortingOrder = 12;
    tile->sR->sortingLayerID = 3;
    EXPECT_EQ(tile->GetSortingOrder(), 12);
    EXPECT_EQ(tile->GetSortingLayerID(), 3);
    tile->HideRenderer();
    EXPECT_FALSE(tile->sR->enabled());
    tile->ShowRenderer();
    EXPECT_TRUE(tile->sR->enabled());

    engine::GameObject* bare = engine::GameObject::Create("Bare");
    SlotSymbol* plain = bare->AddComponent<SlotSymbol>();
    EXPECT_EQ(plain->GetSortingOrder(), 10);
    EXPECT_EQ(plain->GetSortingLayerID(), 0);
    EXPECT_EQ(plain->ToString(), SlotSymbol::kNoSprite);

    // Without a sprite renderer the deformer's mesh shows the picture.
    auto* mesh = bare->AddComponent<engine::MeshRenderer>();
    plain->deformer = bare->AddComponent<IconSpriteDeformerMesh>();
    plain->SetIcon(machine.slot->slotIcons[2], 2);
    EXPECT_EQ(plain->deformer->Texture()->name, "s2");
    EXPECT_EQ(mesh->material()->mainTexture->name, "s2");
    plain->HideRenderer();
    EXPECT_FALSE(mesh->enabled());
}

}  // namespace
