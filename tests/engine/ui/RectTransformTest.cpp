/*
 * Checks the arithmetic that links anchors, pivot, anchored position and size delta to a rectangle
 * and a local position. Most tests place rectangles in a 200 x 100 parent whose pivot is in the
 * middle, so its edges lie at x -100 and 100 and y -50 and 50. Values are read straight after a
 * setter with no frame run, so they have to be up to date at once. Later tests carry the same
 * rules over to reparenting, scaled canvases, templates and copies.
 */
#include <gtest/gtest.h>

#include <array>

#include "UiTestUtil.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/Template.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace {

class RectTransformTest : public enginetest::EngineTest {
protected:
    // A root rectangle 200 x 100 with its pivot in the middle: rect (-100, -50, 200, 100).
    RectTransform* MakeParent() { return uitest::MakeCentered("Parent", nullptr, {200, 100}); }
};

void ExpectRect(const Rect& r, Rect expected) {
    EXPECT_NEAR(r.x, expected.x, 1e-4);
    EXPECT_NEAR(r.y, expected.y, 1e-4);
    EXPECT_NEAR(r.width, expected.width, 1e-4);
    EXPECT_NEAR(r.height, expected.height, 1e-4);
}

// Ignores z, so tests that care about depth compare it themselves.
void ExpectXY(Vector3 v, Vector2 expected) {
    EXPECT_NEAR(v.x, expected.x, 1e-4);
    EXPECT_NEAR(v.y, expected.y, 1e-4);
}

// position and size are the inputs, relative to the anchors. rect is the outcome measured from the
// rectangle's own pivot, and local is that pivot measured from the parent's pivot.
struct PlacementCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, position, size;
    Rect rect;
    Vector2 local;
};

TEST_F(RectTransformTest, RectAndLocalPositionFollowAnchorsPivotAndSize) {
    // In the top strip case the anchors span the full 200 at y 50. The width is 200 - 20 = 180 and
    // the height 30; the pivot at the middle of the top edge gives x -90 and y -30, and the local
    // y is 50 - 10 = 40.
    const PlacementCase cases[] = {
        {"centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {50, 40}, {-25, -20, 50, 40}, {10, 20}},
        {"top right corner", {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {30, 20}, {-30, -20, 30, 20}, {95, 45}},
        {"bottom left corner", {0, 0}, {0, 0}, {0, 0}, {0, 0}, {10, 10}, {0, 0, 10, 10}, {-100, -50}},
        {"stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {-100, -50, 200, 100}, {0, 0}},
        {"stretch with negative size",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {-5, -5},
         {-30, -20},
         {-85, -40, 170, 80},
         {-5, -5}},
        {"top strip", {0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {-20, 30}, {-90, -30, 180, 30}, {0, 40}},
    };
    RectTransform* parent = MakeParent();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform* rt = uitest::MakeRect(c.name, parent, c.anchorMin, c.anchorMax, c.pivot, c.position, c.size);
        ExpectRect(rt->rect(), c.rect);
        ExpectXY(rt->localPosition(), c.local);
    }
}

TEST_F(RectTransformTest, OffsetsAreTheCornersRelativeToTheAnchors) {
    RectTransform* parent = MakeParent();
    RectTransform* rt = uitest::MakeRect("Inset", parent, {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
    rt->SetOffsetMin({10, 5});
    rt->SetOffsetMax({-20, -15});
    // The size delta is offsetMax minus offsetMin: -20 - 10 = -30 and -15 - 5 = -20. The anchored
    // position is offsetMin plus the pivot's share of that: 10 - 15 = -5 and 5 - 10 = -5.
    EXPECT_EQ(rt->sizeDelta(), Vector2(-30, -20));
    EXPECT_EQ(rt->anchoredPosition(), Vector2(-5, -5));
    EXPECT_EQ(rt->offsetMin(), Vector2(10, 5));
    EXPECT_EQ(rt->offsetMax(), Vector2(-20, -15));
    // Edges in the parent: 10 in from the left, 15 down from the top.
    std::array<Vector3, 4> corners;
    rt->GetLocalCorners(corners);
    // Corners are measured from the rectangle's pivot, so the local position is added to get
    // parent space. Corner 0 is bottom left and corner 1 top left: -5 - 85 = -90 and -5 + 40 = 35.
    EXPECT_NEAR(rt->localPosition().x + corners[0].x, -90, 1e-4);
    EXPECT_NEAR(rt->localPosition().y + corners[1].y, 35, 1e-4);
}

TEST_F(RectTransformTest, SizeWithCurrentAnchorsAndInsetFromEdge) {
    RectTransform* parent = MakeParent();
    RectTransform* stretched = uitest::MakeRect("Stretched", parent, {0, 0}, {0.5f, 1}, {0.5f, 0.5f}, {}, {});
    stretched->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 40);
    EXPECT_EQ(stretched->sizeDelta(), Vector2(-60, 0));  // 100 from the anchors, 40 wanted
    EXPECT_NEAR(stretched->rect().width, 40, 1e-4);

    RectTransform* top = uitest::MakeCentered("Top", parent, {50, 50});
    top->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 10, 30);
    // Placing from an edge also moves both anchors of that axis onto the edge, so the inset holds
    // when the parent is resized.
    EXPECT_EQ(top->anchorMin().y, 1.f);
    EXPECT_EQ(top->anchorMax().y, 1.f);
    EXPECT_NEAR(top->localPosition().y + top->rect().yMax(), 50 - 10, 1e-4);
    EXPECT_NEAR(top->rect().height, 30, 1e-4);

    RectTransform* left = uitest::MakeCentered("Left", parent, {50, 50});
    left->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 5, 20);
    EXPECT_NEAR(left->localPosition().x + left->rect().xMin(), -100 + 5, 1e-4);
    EXPECT_NEAR(left->rect().width, 20, 1e-4);
}

TEST_F(RectTransformTest, NestedRectsFollowTheirParentsSize) {
    RectTransform* parent = MakeParent();
    RectTransform* child = uitest::MakeRect("Child", parent, {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {-20, -20});
    RectTransform* corner = uitest::MakeRect("Corner", child, {1, 0}, {1, 0}, {1, 0}, {}, {10, 10});
    // The child is 180 x 80, and the corner is anchored to its bottom right, at (90, -40).
    ExpectXY(corner->localPosition(), {90, -40});

    // Resizing the parent alone has to reach the grandchild: the child becomes 380 x 280, which
    // moves its bottom right to (190, -140).
    parent->SetSizeDelta({400, 300});
    ExpectRect(child->rect(), {-190, -140, 380, 280});
    ExpectXY(corner->localPosition(), {190, -140});
    ExpectRect(corner->rect(), {-10, 0, 10, 10});
}

TEST_F(RectTransformTest, LocalPositionAndAnchoredPositionStayInStep) {
    RectTransform* parent = MakeParent();
    RectTransform* rt = uitest::MakeRect("Corner", parent, {1, 1}, {1, 1}, {1, 1}, {}, {30, 20});
    rt->SetLocalPosition({50, 20, 3});
    // The anchor is the parent's top right (100, 50), so 50 - 100 = -50 and 20 - 50 = -30. Depth
    // has no part in the anchored position and is kept apart.
    EXPECT_EQ(rt->anchoredPosition(), Vector2(-50, -30));
    EXPECT_EQ(rt->localPosition().z, 3.f);

    rt->SetAnchoredPosition({0, 0});
    ExpectXY(rt->localPosition(), {100, 50});
    EXPECT_EQ(rt->localPosition().z, 3.f);

    rt->SetPosition(parent->TransformPoint({0, 0, 3}));
    EXPECT_EQ(rt->anchoredPosition(), Vector2(-100, -50));
}

TEST_F(RectTransformTest, UnderAPlainTransformTheParentRectIsAPoint) {
    GameObject* plain = GameObject::Create("Plain");
    plain->transform()->SetLocalPosition({5, 5, 0});
    // With a parent rectangle of no size, anchors at (1, 1) shift nothing: the local position
    // equals the anchored one, and the size is the size delta itself.
    RectTransform* rt = uitest::MakeRect("Rect", plain->transform(), {1, 1}, {1, 1}, {0, 0}, {7, 8}, {30, 40});
    ExpectRect(rt->rect(), {0, 0, 30, 40});
    ExpectXY(rt->localPosition(), {7, 8});
    EXPECT_EQ(rt->parentRect(), Rect{});
}

TEST_F(RectTransformTest, ReparentingKeepsAnchoredOrWorldPosition) {
    RectTransform* a = MakeParent();
    RectTransform* b = uitest::MakeRect("B", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 0}, {100, 100});
    RectTransform* kept = uitest::MakeCentered("KeepsAnchored", a, {10, 10}, {10, 0});
    // With false the anchored fields stay and the place in the world changes: b's centre (50, 50)
    // plus (10, 0) gives (60, 50).
    kept->SetParent(b, false);
    EXPECT_EQ(kept->anchoredPosition(), Vector2(10, 0));
    ExpectXY(kept->localPosition(), {60, 50});  // b's centre is (50, 50) in its own space

    RectTransform* world = uitest::MakeCentered("KeepsWorld", a, {10, 10}, {10, 0});
    const Vector3 before = world->position();
    world->SetParent(b, true);
    ExpectXY(world->position(), {before.x, before.y});
    // Here the world position stays and the anchored one is recomputed: 10 in the world is -290
    // from b's pivot at 300, and -340 from b's centre.
    EXPECT_EQ(world->anchoredPosition(), Vector2(10 - 300 - 50, -50));
}

TEST_F(RectTransformTest, AddingARectTransformKeepsThePose) {
    GameObject* go = GameObject::Create("Plain");
    go->transform()->SetLocalPosition({3, 4, 5});
    auto* rt = go->AddComponent<RectTransform>();
    // The object's transform is now the new component, so a Transform pointer fetched before the
    // call must not be used as the current one.
    EXPECT_EQ(go->transform(), rt);
    EXPECT_EQ(rt->localPosition(), Vector3(3, 4, 5));
    EXPECT_EQ(rt->anchoredPosition(), Vector2(3, 4));
}

TEST_F(RectTransformTest, WorldCornersOfAScaledCanvas) {
    Canvas* canvas = uitest::MakeCanvas();
    canvas->SetScaleFactor(2);
    RectTransform* root = canvas->rectTransform();
    // The 1080 x 1920 screen divided by the scale of 2, around a pivot in the middle.
    ExpectRect(root->rect(), {-270, -480, 540, 960});
    RectTransform* rt = uitest::MakeCentered("Box", root, {100, 50}, {10, 0});
    std::array<Vector3, 4> corners;
    rt->GetWorldCorners(corners);
    // Canvas units count double on screen: the box centre is at 540 + 2 * 10 = 560 and 960, with
    // 100 pixels to either side and 50 up and down. Corners run clockwise from the bottom left.
    ExpectXY(corners[0], {460, 910});
    ExpectXY(corners[1], {460, 1010});
    ExpectXY(corners[2], {660, 1010});
    ExpectXY(corners[3], {660, 910});
    EXPECT_TRUE(rt->ContainsScreenPoint({655, 1005}, nullptr));
    EXPECT_FALSE(rt->ContainsScreenPoint({665, 1005}, nullptr));
    Vector2 local;
    ASSERT_TRUE(rt->ScreenPointToLocalPoint({560, 960}, nullptr, local));
    EXPECT_NEAR(local.x, 0, 1e-4);
    EXPECT_NEAR(local.y, 0, 1e-4);
}

TEST_F(RectTransformTest, TemplatesAndCopiesPlaceFromTheirFields) {
    RectTransform* parent = MakeParent();
    // The same values as the top right corner case above, this time read from a template, so the
    // result has to be the same (95, 45).
    auto doc = Template::Parse(R"({"name": "Badge", "transformType": "RectTransform",
        "transform": {"anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1],
                      "anchoredPosition": [-5, -5], "sizeDelta": [30, 20]}})",
                               "test/badge");
    ASSERT_TRUE(doc);
    GameObject* built = doc->Instantiate(parent);
    auto* rt = dynamic_cast<RectTransform*>(built->transform());
    ASSERT_TRUE(rt);
    ExpectXY(rt->localPosition(), {95, 45});
    ExpectRect(rt->rect(), {-30, -20, 30, 20});

    RectTransform* other = uitest::MakeRect("Other", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {}, {40, 40});
    // The copy keeps its anchored fields and not its old local position, so its place is worked
    // out anew from the other parent: 40 - 5 = 35.
    GameObject* copy = Instantiate(built, other);
    auto* copied = dynamic_cast<RectTransform*>(copy->transform());
    ASSERT_TRUE(copied);
    EXPECT_EQ(copied->anchoredPosition(), Vector2(-5, -5));
    ExpectXY(copied->localPosition(), {35, 35});  // other's top right is (40, 40)
}

}  // namespace
