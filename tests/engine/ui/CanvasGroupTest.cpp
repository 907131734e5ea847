/*
 * Checks how canvas groups on a chain of parents combine into one effective alpha, interactable
 * flag and raycast flag. The static queries start at an object and walk upwards, multiplying
 * alphas and requiring the switches to be on. The tests vary the three groups' fields and query
 * from the leaf, so the full chain is involved unless a group cuts it short.
 */
#include <gtest/gtest.h>

#include "UiTestUtil.h"
#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

using namespace engine;

namespace {

// Root > Middle > Leaf, each with a canvas group; the leaf carries a graphic.
class CanvasGroupTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Built from the top down because each child needs its parent's transform.
        root = GameObject::CreateWith<RectTransform>("Root")->AddComponent<CanvasGroup>();
        middle = GameObject::CreateWith<RectTransform>("Middle", root->transform())->AddComponent<CanvasGroup>();
        leafObject = GameObject::CreateWith<RectTransform>("Leaf", middle->transform());
        leaf = leafObject->AddComponent<CanvasGroup>();
    }
    CanvasGroup* root = nullptr;
    CanvasGroup* middle = nullptr;
    CanvasGroup* leaf = nullptr;
    GameObject* leafObject = nullptr;
};

TEST_F(CanvasGroupTest, AlphaMultipliesUpToAGroupThatIgnoresItsParents) {
    root->alpha = 0.5f;
    middle->alpha = 0.5f;
    leaf->alpha = 0.8f;
    // 0.5 * 0.5 * 0.8 = 0.2.
    EXPECT_NEAR(CanvasGroup::EffectiveAlpha(leafObject), 0.2f, 1e-6);
    middle->ignoreParentGroups = true;
    // The walk includes the middle group and then stops: 0.8 * 0.5 = 0.4, with the root left out.
    EXPECT_NEAR(CanvasGroup::EffectiveAlpha(leafObject), 0.4f, 1e-6);
    middle->SetEnabled(false);  // a disabled group neither counts nor stops the walk
    // The same number by another route: the middle is skipped and the root's 0.5 counts again.
    EXPECT_NEAR(CanvasGroup::EffectiveAlpha(leafObject), 0.4f, 1e-6);

    auto* graphic = leafObject->AddComponent<Graphic>();
    graphic->color.a = 0.5f;
    // The graphic multiplies its own colour alpha into the group result: 0.5 * 0.4 = 0.2.
    EXPECT_NEAR(graphic->EffectiveAlpha(), 0.2f, 1e-6);
}

// One set of switches drives both interactable and blocksRaycasts, since the two follow the same
// rule.
struct SwitchCase {
    const char* name;
    bool rootOn, middleOn, leafOn;
    bool middleIgnoresParents;
    bool expected;
};

TEST_F(CanvasGroupTest, InteractableAndBlocksRaycastsNeedEveryGroupOn) {
    // The last two rows separate the two effects of ignoring parents: the root's switch no longer
    // matters, but the middle's own switch still does.
    const SwitchCase cases[] = {
        {"all on", true, true, true, false, true},
        {"root off", false, true, true, false, false},
        {"leaf off", true, true, false, false, false},
        {"root off, middle ignores parents", false, true, true, true, true},
        {"middle off, ignoring parents", true, false, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        middle->ignoreParentGroups = c.middleIgnoresParents;
        root->interactable = c.rootOn;
        middle->interactable = c.middleOn;
        leaf->interactable = c.leafOn;
        root->blocksRaycasts = c.rootOn;
        middle->blocksRaycasts = c.middleOn;
        leaf->blocksRaycasts = c.leafOn;
        EXPECT_EQ(CanvasGroup::EffectiveInteractable(leafObject), c.expected);
        EXPECT_EQ(CanvasGroup::EffectiveBlocksRaycasts(leafObject), c.expected);
    }
}

TEST_F(CanvasGroupTest, ObjectsOutsideAnyGroupAreFullyOn) {
    GameObject* loose = GameObject::CreateWith<RectTransform>("Loose");
    EXPECT_EQ(CanvasGroup::EffectiveAlpha(loose), 1.f);
    EXPECT_TRUE(CanvasGroup::EffectiveInteractable(loose));
    EXPECT_TRUE(CanvasGroup::EffectiveBlocksRaycasts(loose));
    // Null is accepted and gives the neutral value 1.
    EXPECT_EQ(CanvasGroup::EffectiveAlpha(nullptr), 1.f);
}

}  // namespace
