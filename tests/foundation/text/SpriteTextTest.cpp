/*
 * Checks how SpriteText passes its sorting layer and order to the MeshRenderer on the same object,
 * and how it corrects invalid values.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/Template.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/SortingLayer.h"
#include "foundation/FoundationTestUtil.h"
#include "foundation/text/SpriteText.h"

namespace {

class SpriteTextTest : public foundationtest::FoundationTest {
protected:
    void SetUp() override {
        FoundationTest::SetUp();
        // Back is first and Default second, so a fallback to the first layer can be told apart
        // from one to the layer named Default.
        engine::SortingLayer::SetLayers({"Back", "Default", "Front"});
    }
};

TEST_F(SpriteTextTest, TheFirstFramePushesAValidLayerAndTheOrder) {
    engine::GameObject* go = engine::GameObject::Create("Label");
    auto* renderer = go->AddComponent<engine::MeshRenderer>();
    auto* sprite = go->AddComponent<SpriteText>();
    sprite->sortingLayerID = 77;  // no such layer
    sprite->sortingOrder = 4;
    Frames(1);
    EXPECT_EQ(sprite->SortingLayerID(), engine::SortingLayer::NameToID("Back"));  // the first layer
    EXPECT_EQ(renderer->sortingLayerID, sprite->SortingLayerID());
    EXPECT_EQ(renderer->sortingOrder, 4);

    const int front = engine::SortingLayer::NameToID("Front");
    sprite->SetSortingLayerID(front);
    EXPECT_EQ(renderer->sortingLayerID, front);
    // The setter corrects an unknown id as well, and the renderer follows at once, without another
    // frame.
    sprite->SetSortingLayerID(-5);
    EXPECT_EQ(renderer->sortingLayerID, engine::SortingLayer::NameToID("Back"));
}

// The order is already corrected when Instantiate returns; no frame runs before the check.
TEST_F(SpriteTextTest, ANegativeOrderSetInTheSceneIsRaisedToZero) {
    auto tmpl = engine::Template::Parse(
        R"({"name": "Label", "components": [{"type": "MeshRenderer"}, {"type": "SpriteText", "sortingOrder": -3}]})",
        "test");
    engine::GameObject* go = engine::Instantiate(tmpl);
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->GetComponent<SpriteText>()->sortingOrder, 0);
}

// There is nothing to compare here: the test passes if neither the frame nor a direct RefreshSort
// fails without a renderer.
TEST_F(SpriteTextTest, WithoutARendererNothingHappens) {
    auto* sprite = engine::GameObject::Create("Bare")->AddComponent<SpriteText>();
    Frames(1);
    sprite->RefreshSort();
}

}  // namespace
