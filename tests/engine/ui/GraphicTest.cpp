/*
 * Tests graphics without an event system: hit tests, draw order, clipping by masks and groups, and
 * the default mesh. Points are raw screen pixels, and the overlay canvases have their centre at
 * (540, 960), so a box placed 200 to the right is centred on x = 740. The hit test of a graphic
 * and its visibility through masks are separate calls, which the tests use to tell the two answers
 * apart.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "UiTestUtil.h"
#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/world/Camera.h"
#include "engine/world/SortingLayer.h"

using namespace engine;

namespace {

class GraphicTest : public enginetest::EngineTest {
protected:
    static Graphic* AddGraphic(const std::string& name, Transform* parent, Vector2 size = {100, 100},
                               Vector2 pos = {}) {
        return uitest::MakeCentered(name, parent, size, pos)->gameObject()->AddComponent<Image>();
    }
    // The order is stored even when overrideSorting is false, which lets a test show that it is
    // then ignored.
    static Canvas* AddNestedCanvas(Transform* parent, bool overrideSorting, int order) {
        auto* go = GameObject::CreateWith<RectTransform>("Nested", parent);
        auto* canvas = go->AddComponent<Canvas>();
        canvas->overrideSorting = overrideSorting;
        canvas->sortingOrder = order;
        return canvas;
    }
};

TEST_F(GraphicTest, OverlayHitTestUsesScreenPixels) {
    Canvas* canvas = uitest::MakeCanvas();
    Graphic* g = AddGraphic("Box", canvas->transform(), {100, 100}, {200, 0});
    EXPECT_EQ(g->canvas(), canvas);
    // The box covers x from 690 to 790 and y from 910 to 1010. The points that follow lie on or
    // just within an edge, and then one pixel beyond it.
    EXPECT_TRUE(g->IsRaycastHit({740, 960}, nullptr));
    EXPECT_TRUE(g->IsRaycastHit({690, 1009}, nullptr));
    EXPECT_FALSE(g->IsRaycastHit({689, 960}, nullptr));
    EXPECT_FALSE(g->IsRaycastHit({740, 1011}, nullptr));
    // Rotated a quarter turn the 200 x 50 bar stands upright.
    g->rectTransform()->SetSizeDelta({200, 50});
    g->rectTransform()->SetLocalEulerAngles({0, 0, 90});
    // The bar now covers x from 715 to 765 and y from 860 to 1060, so 1050 is inside and 790,
    // which the unrotated bar would contain, is not.
    EXPECT_TRUE(g->IsRaycastHit({740, 1050}, nullptr));
    EXPECT_FALSE(g->IsRaycastHit({790, 960}, nullptr));
}

TEST_F(GraphicTest, DrawOrderFollowsCanvasSortingThenHierarchy) {
    SortingLayer::SetLayers({"Default", "Top"});
    Canvas* low = uitest::MakeCanvas("Low");
    Canvas* high = uitest::MakeCanvas("High");
    high->sortingOrder = 5;
    Graphic* lowBack = AddGraphic("LowBack", low->transform());
    Graphic* lowFront = AddGraphic("LowFront", low->transform());
    // Created after LowFront but drawn before it: a child follows its parent directly, ahead of
    // the parent's later siblings.
    Graphic* lowChild = AddGraphic("LowChild", lowBack->transform());
    // Without overrideSorting the 99 has no effect, and the graphic sorts by its place in the Low
    // canvas, just after LowFront.
    Graphic* inherits = AddGraphic("Inherits", AddNestedCanvas(lowFront->transform(), false, 99)->transform());
    // This nested canvas does override, so its 10 beats the 5 of High although it sits inside Low.
    Graphic* overrides = AddGraphic("Overrides", AddNestedCanvas(low->transform(), true, 10)->transform());
    Graphic* highG = AddGraphic("High", high->transform());

    auto* camGo = GameObject::Create("Camera");
    auto* camera = camGo->AddComponent<Camera>();
    Canvas* cameraCanvas = uitest::MakeCanvas("CameraCanvas");
    cameraCanvas->renderMode = RenderMode::ScreenSpaceCamera;
    cameraCanvas->worldCamera = camera;
    // Even order 1000 leaves this canvas under the overlay canvases, because the render mode is
    // compared before the sorting order.
    cameraCanvas->sortingOrder = 1000;
    Graphic* camDefault = AddGraphic("CamDefault", cameraCanvas->transform());
    Canvas* cameraTop = uitest::MakeCanvas("CameraTop");
    cameraTop->renderMode = RenderMode::ScreenSpaceCamera;
    cameraTop->worldCamera = camera;
    // The layer outranks the order: CameraTop keeps its default order and still draws above the
    // canvas with 1000.
    cameraTop->SetSortingLayerName("Top");
    Graphic* camTop = AddGraphic("CamTop", cameraTop->transform());

    // Bottom to top.
    const std::vector<Graphic*> expected{camDefault, camTop, lowBack, lowChild, lowFront, inherits, highG, overrides};
    std::vector<Graphic*> sorted = expected;
    // Starting from the reversed list makes ties visible. The stable sort would leave two graphics
    // with equal keys in the wrong order, so the test passes only if the keys really differ.
    std::reverse(sorted.begin(), sorted.end());
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](Graphic* a, Graphic* b) { return a->GetDrawOrderKey() < b->GetDrawOrderKey(); });
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(sorted[i]->GetName(), expected[i]->GetName()) << i;
}

TEST_F(GraphicTest, HierarchyOrderAcrossRootsAndDepths) {
    GameObject* a = GameObject::Create("A");
    GameObject* a1 = GameObject::Create("A1", a->transform());
    GameObject* a1x = GameObject::Create("A1x", a1->transform());
    GameObject* a2 = GameObject::Create("A2", a->transform());
    GameObject* b = GameObject::Create("B");
    EXPECT_TRUE(HierarchyBefore(a->transform(), a1x->transform()));
    EXPECT_FALSE(HierarchyBefore(a1x->transform(), a->transform()));
    // The two are at different depths, so what decides is the order of A1 and A2, their branches
    // under A.
    EXPECT_TRUE(HierarchyBefore(a1x->transform(), a2->transform()));
    EXPECT_TRUE(HierarchyBefore(a2->transform(), b->transform()));
    // Nothing comes before itself, as a comparison used for sorting requires.
    EXPECT_FALSE(HierarchyBefore(b->transform(), b->transform()));
    a2->transform()->SetAsFirstSibling();
    // Moving A2 to the front gives A, A2, A1, A1x, so the answer for this pair turns round.
    EXPECT_TRUE(HierarchyBefore(a2->transform(), a1x->transform()));
}

TEST_F(GraphicTest, MasksClipHitsToTheirRectangles) {
    Canvas* canvas = uitest::MakeCanvas();
    Graphic* panel = AddGraphic("Panel", canvas->transform(), {100, 100});
    auto* mask = panel->gameObject()->AddComponent<Mask>();
    // Hiding the mask's own picture must not stop it from clipping.
    mask->showMaskGraphic = false;
    Graphic* content = AddGraphic("Content", panel->transform(), {300, 300});
    const Vector2 inside{560, 960};
    const Vector2 outside{640, 960};  // on the content, beyond the mask
    // The hit test looks at the graphic's own rectangle, 390 to 690 across, and knows nothing of
    // masks. The mask ends at 590, so a caller needs both tests to reject the point at 640.
    EXPECT_TRUE(content->IsRaycastHit(outside, nullptr));
    EXPECT_TRUE(IsPointVisibleThroughMasks(*content, inside));
    EXPECT_FALSE(IsPointVisibleThroughMasks(*content, outside));
    mask->SetEnabled(false);
    EXPECT_TRUE(IsPointVisibleThroughMasks(*content, outside));
    mask->SetEnabled(true);

    // Content in a nested canvas that sorts itself is not clipped by masks above it.
    Canvas* own = AddNestedCanvas(panel->transform(), true, 3);
    // Same size and place as Content, so the canvas between it and the mask is the only reason for
    // the different answer.
    Graphic* popup = AddGraphic("Popup", own->transform(), {300, 300});
    EXPECT_TRUE(IsPointVisibleThroughMasks(*popup, outside));
}

TEST_F(GraphicTest, RectMaskPaddingAndBlockingGroups) {
    Canvas* canvas = uitest::MakeCanvas();
    RectTransform* view = uitest::MakeCentered("View", canvas->transform(), {100, 100});
    auto* rectMask = view->gameObject()->AddComponent<RectMask2D>();
    // The first component is the left side. The view begins at 490, so with 10 of padding content
    // shows from 500 on, which is why 495 fails and 505 passes.
    rectMask->padding = {10, 0, 0, 0};
    Graphic* item = AddGraphic("Item", view, {300, 300});
    EXPECT_FALSE(IsPointVisibleThroughMasks(*item, {495, 960}));  // in the left padding
    EXPECT_TRUE(IsPointVisibleThroughMasks(*item, {505, 960}));

    auto* group = view->gameObject()->AddComponent<CanvasGroup>();
    group->blocksRaycasts = false;
    // Despite its name the function also answers for groups: the point is within the mask, yet a
    // group that does not block raycasts makes it false.
    EXPECT_FALSE(IsPointVisibleThroughMasks(*item, {505, 960}));
    auto* ownGroup = item->gameObject()->AddComponent<CanvasGroup>();
    // The item's own group cuts off the search upwards, so the setting on View no longer reaches
    // it, though the mask there still applies.
    ownGroup->ignoreParentGroups = true;
    EXPECT_TRUE(IsPointVisibleThroughMasks(*item, {505, 960}));
}

TEST_F(GraphicTest, DefaultMeshIsOneQuadOverTheRect) {
    Canvas* canvas = uitest::MakeCanvas();
    Graphic* g = AddGraphic("Box", canvas->transform(), {40, 20});
    g->color = Color::red();
    // Asking for the vertices builds the mesh with the colour set above and clears the dirty flag,
    // as checked at the end.
    const auto& v = g->GetVertices();
    // Two triangles of three vertices, with no shared ones. The size is asserted because the lines
    // below index into the list.
    ASSERT_EQ(v.size(), 6u);
    EXPECT_EQ(v[0].position, Vector3(-20, 10, 0));   // top left
    EXPECT_EQ(v[2].position, Vector3(20, -10, 0));   // bottom right
    EXPECT_EQ(v[4].position, Vector3(-20, -10, 0));  // bottom left
    EXPECT_EQ(v[0].color, (Color32{255, 0, 0, 255}));
    EXPECT_FALSE(g->verticesDirty());
}

}  // namespace
