/*
 * Checks the state that renderers share or derive: the global sorting layer table, the material a
 * renderer copies for itself, and the world bounds computed from a sprite, a line or a mesh. The
 * layer table is static, so a change lasts until the engine is reset. Bounds are read straight
 * after the setters, without stepping a frame.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/EngineTestUtil.h"
#include "engine/world/LineRenderer.h"
#include "engine/world/MeshFilter.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/SortingLayer.h"
#include "engine/world/SpriteRenderer.h"

using namespace engine;

namespace {

class RendererTest : public enginetest::EngineTest {};

TEST_F(RendererTest, SortingLayersKeepDefaultAtZeroAndIdsByDeclaration) {
    // The repeated "Reels" and the empty name are dropped, leaving four layers. Default has id 0
    // wherever it is declared, and the others are numbered in order: Back 1, Reels 2, UI 3. A
    // layer's value is its position in the list instead, so Back has value 0 and Default value 1.
    SortingLayer::SetLayers({"Back", "Default", "Reels", "Reels", "", "UI"});
    ASSERT_EQ(SortingLayer::layers().size(), 4u);
    EXPECT_EQ(SortingLayer::NameToID("Default"), 0);
    EXPECT_EQ(SortingLayer::NameToID("Back"), 1);
    EXPECT_EQ(SortingLayer::NameToID("UI"), 3);
    EXPECT_EQ(SortingLayer::GetLayerValueFromName("Back"), 0);
    EXPECT_EQ(SortingLayer::GetLayerValueFromID(0), 1);
    // An unknown name gives the same id as Default, so the id alone can't tell the two apart.
    EXPECT_EQ(SortingLayer::NameToID("Missing"), 0);
    EXPECT_FALSE(SortingLayer::IsValid(9));

    auto* sprite = GameObject::Create("Icon")->AddComponent<SpriteRenderer>();
    sprite->SetSortingLayerName("Reels");
    EXPECT_EQ(sprite->sortingLayerID, 2);
    EXPECT_EQ(sprite->sortingLayerName(), "Reels");

    Engine::Reset();
    EXPECT_EQ(SortingLayer::layers().size(), 1u);
}

TEST_F(RendererTest, OwnMaterialIsCopiedOnceAndLeavesTheSharedOneAlone) {
    auto shared = std::make_shared<Material>("Sprites/Default");
    auto* a = GameObject::Create("A")->AddComponent<SpriteRenderer>();
    auto* b = GameObject::Create("B")->AddComponent<SpriteRenderer>();
    a->SetMaterial(shared);
    b->SetMaterial(shared);
    // The first call to material() makes the copy and later calls return the same pointer. Reading
    // sharedMaterial makes no copy, which is why b still holds the shared one below.
    Material* own = a->material();
    own->color = Color::red();
    EXPECT_EQ(a->material(), own);
    EXPECT_EQ(own->shaderName, "Sprites/Default");
    EXPECT_EQ(shared->color, Color::white());
    EXPECT_EQ(b->sharedMaterial, shared);
    EXPECT_NE(b->material(), own);
}

TEST_F(RendererTest, BoundsFollowSpriteSizeLinePointsAndMeshes) {
    auto* renderer = GameObject::Create("Icon")->AddComponent<SpriteRenderer>();
    auto sprite = std::make_shared<Sprite>();
    sprite->width = 200;
    sprite->height = 100;
    renderer->sprite = sprite;
    renderer->transform()->SetPosition({1, 1, 0});
    renderer->transform()->SetLocalScale({2, 2, 1});
    // At 100 pixels per unit the 200 by 100 sprite is 2 by 1 units, and the scale of 2 doubles
    // that.
    EXPECT_EQ(renderer->bounds().size(), Vector3(4, 2, 0));
    EXPECT_EQ(renderer->bounds().center, Vector3(1, 1, 0));

    auto* line = GameObject::Create("Line")->AddComponent<LineRenderer>();
    line->SetPositionCount(2);
    line->SetPosition(0, {0, 0, 0});
    line->SetPosition(1, {4, 0, 0});
    line->SetPosition(5, {9, 9, 9});  // out of range: ignored
    line->startWidth = line->endWidth = 0.5f;
    EXPECT_EQ(line->GetPosition(7), Vector3{});
    // The points span 4 on x, and half the width is added on each side of every axis: 4 + 0.5 on
    // x, and 0 + 0.5 on y and z.
    EXPECT_EQ(line->bounds().size(), Vector3(4.5f, 0.5f, 0.5f));
    line->useWorldSpace = false;
    line->transform()->SetPosition({0, 3, 0});
    // With useWorldSpace off, points are relative to the transform, so (4, 0, 0) moves up by 3.
    EXPECT_EQ(line->WorldPosition(1), Vector3(4, 3, 0));

    GameObject* quad = GameObject::Create("Quad");
    auto* filter = quad->AddComponent<MeshFilter>();
    auto* meshRenderer = quad->AddComponent<MeshRenderer>();
    Mesh* mesh = filter->mesh();
    mesh->SetVertices({{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}});
    mesh->triangles = {0, 1, 2, 0, 2, 3};
    quad->transform()->SetPosition({10, 0, 0});
    // The vertices are centred on the local origin, so the world centre is simply the object's
    // position.
    EXPECT_EQ(meshRenderer->bounds().center, Vector3(10, 0, 0));
    EXPECT_EQ(meshRenderer->bounds().size(), Vector3(2, 2, 0));
    mesh->Clear();
    EXPECT_EQ(mesh->vertexCount(), 0);
}

}  // namespace
