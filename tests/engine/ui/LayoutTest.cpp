/*
 * Places children with the vertical, horizontal and grid groups and with the size fitter, then
 * compares the resulting cells with worked-out positions. A test adds a group to the shared box,
 * gives children their sizes through Child and Prefer, runs the layout and reads cells back with
 * ExpectCell. Layout runs in two ways: a forced rebuild acts at once, while Frames lets pending
 * changes be laid out when the frame ends. Values read before either of these are still the old
 * ones.
 */
#include <gtest/gtest.h>

#include <string>

#include "UiTestUtil.h"
#include "engine/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace engine;

namespace {

// A 200 x 300 box in the middle of a canvas that layout groups fill.
class LayoutTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        box = uitest::MakeCentered("Box", uitest::MakeCanvas()->transform(), {200, 300});
    }
    RectTransform* Child(const std::string& name, Vector2 size = {40, 20}) {
        return uitest::MakeCentered(name, box, size);
    }
    // Adds a new LayoutElement, so call it once per child. Tests pass -1 for the axis on which the
    // child states no preference and the group decides the size. The element is returned so that
    // further settings can be chained.
    static LayoutElement* Prefer(RectTransform* rt, float width, float height) {
        auto* e = rt->gameObject()->AddComponent<LayoutElement>();
        e->SetPreferredWidth(width);
        e->SetPreferredHeight(height);
        return e;
    }
    // Top-left corner of a child measured from the box's top-left corner, y downwards.
    Vector2 TopLeft(const RectTransform* child) const {
        // Positions are relative to the box's pivot, so this holds for direct children only. A 40
        // x 20 child in the middle of the 200 x 300 box gives x = 0 - 20 + 100 = 80 and y = 150 -
        // (0 + 10) = 140.
        const Rect r = child->rect();
        return {child->localPosition().x + r.xMin() - box->rect().xMin(),
                box->rect().yMax() - (child->localPosition().y + r.yMax())};
    }
    void ExpectCell(const RectTransform* child, Vector2 topLeft, Vector2 size) const {
        SCOPED_TRACE(child->GetName());
        const Vector2 at = TopLeft(child);
        EXPECT_NEAR(at.x, topLeft.x, 1e-3);
        EXPECT_NEAR(at.y, topLeft.y, 1e-3);
        EXPECT_NEAR(child->rect().width, size.x, 1e-3);
        EXPECT_NEAR(child->rect().height, size.y, 1e-3);
    }
    RectTransform* box = nullptr;
};

TEST_F(LayoutTest, VerticalGroupStacksChildrenWithPaddingAndSpacing) {
    auto* group = box->gameObject()->AddComponent<VerticalLayoutGroup>();
    // The order is left, right, top, bottom: 10 on the left narrows the children to 190, and 20 at
    // the top moves the first one down.
    group->padding = {10, 0, 20, 0};
    group->spacing = 5;
    // The children need 145 of the 300 in height; with expansion on, they would share the
    // remaining 155 and lose their preferred heights.
    group->childForceExpandHeight = false;
    RectTransform* a = Child("A");
    RectTransform* b = Child("B");
    Prefer(a, -1, 50);
    Prefer(b, -1, 70);
    Frames(1);
    ExpectCell(a, {10, 20}, {190, 50});
    // b starts at 20 + 50 + 5 = 75.
    ExpectCell(b, {10, 75}, {190, 70});
    EXPECT_FLOAT_EQ(group->preferredHeight(), 20 + 50 + 5 + 70);

    // Reversal swaps the placing order, not the children: b comes first at 20, and a follows at 20
    // + 70 + 5 = 95.
    group->reverseArrangement = true;
    LayoutRebuilder::ForceRebuildLayoutImmediate(box);
    ExpectCell(b, {10, 20}, {190, 70});
    ExpectCell(a, {10, 95}, {190, 50});
}

TEST_F(LayoutTest, HorizontalGroupAlignsChildrenItDoesNotSize) {
    auto* group = box->gameObject()->AddComponent<HorizontalLayoutGroup>();
    group->childControlWidth = group->childControlHeight = false;
    group->childForceExpandWidth = group->childForceExpandHeight = false;
    group->childAlignment = TextAnchor::MiddleCenter;
    group->spacing = 10;
    RectTransform* a = Child("A", {40, 20});
    RectTransform* b = Child("B", {60, 30});
    LayoutRebuilder::ForceRebuildLayoutImmediate(box);
    // The row is 40 + 10 + 60 = 110 wide, so it starts at (200 - 110) / 2 = 45, and b follows at
    // 45 + 40 + 10 = 95. Each child is centred in height by itself: (300 - 20) / 2 = 140 and (300
    // - 30) / 2 = 135.
    ExpectCell(a, {45, 140}, {40, 20});
    ExpectCell(b, {95, 135}, {60, 30});
}

TEST_F(LayoutTest, FlexibleChildrenShareTheSurplus) {
    auto* group = box->gameObject()->AddComponent<HorizontalLayoutGroup>();
    group->childForceExpandHeight = false;
    group->childForceExpandWidth = false;
    RectTransform* a = Child("A");
    RectTransform* b = Child("B");
    RectTransform* c = Child("C");
    // Flexible widths are weights, not lengths. c sets none, so it stays at its preferred 20 while
    // a and b divide what is left.
    Prefer(a, 20, 10)->SetFlexibleWidth(1);
    Prefer(b, 20, 10)->SetFlexibleWidth(3);
    Prefer(c, 20, 10);
    LayoutRebuilder::ForceRebuildLayoutImmediate(box);
    // 200 - 60 preferred leaves 140: a quarter to a, three quarters to b.
    ExpectCell(a, {0, 0}, {55, 10});
    ExpectCell(b, {55, 0}, {125, 10});
    ExpectCell(c, {180, 0}, {20, 10});
}

TEST_F(LayoutTest, SkipsInactiveAndIgnoringChildren) {
    auto* group = box->gameObject()->AddComponent<VerticalLayoutGroup>();
    group->childForceExpandHeight = false;
    RectTransform* a = Child("A");
    RectTransform* hidden = Child("Hidden");
    RectTransform* free = Child("Free", {30, 30});
    RectTransform* b = Child("B");
    Prefer(a, -1, 10);
    Prefer(b, -1, 10);
    hidden->gameObject()->SetActive(false);
    Prefer(free, -1, 10)->SetIgnoreLayout(true);
    free->SetAnchoredPosition({7, 7});
    Frames(1);
    ExpectCell(b, {0, 10}, {200, 10});
    EXPECT_EQ(free->anchoredPosition(), Vector2(7, 7));
    EXPECT_EQ(group->rectChildren().size(), 2u);

    // Hidden was created between a and b, so once active it takes the second place and pushes b
    // from 10 to 20.
    hidden->gameObject()->SetActive(true);
    Prefer(hidden, -1, 10);
    Frames(1);
    ExpectCell(b, {0, 20}, {200, 10});
}

TEST_F(LayoutTest, ChangesAreLaidOutAtTheEndOfTheFrame) {
    auto* group = box->gameObject()->AddComponent<VerticalLayoutGroup>();
    group->childForceExpandHeight = false;
    RectTransform* a = Child("A");
    RectTransform* b = Child("B");
    LayoutElement* first = Prefer(a, -1, 10);
    Prefer(b, -1, 10);
    Frames(1);
    ExpectCell(b, {0, 10}, {200, 10});
    first->SetPreferredHeight(40);
    group->spacing = 1;
    ExpectCell(b, {0, 10}, {200, 10});  // not before the frame ends
    Frames(1);
    // Both changes land in one pass: 40 for a plus 1 of spacing.
    ExpectCell(b, {0, 41}, {200, 10});
}

TEST_F(LayoutTest, GridFillsRowsOfCellsThatFit) {
    auto* grid = box->gameObject()->AddComponent<GridLayoutGroup>();
    // At 300 wide, two cells take 100 + 10 + 100 = 210 and a third would need 320, so the rows
    // wrap after two.
    box->SetSizeDelta({300, 300});
    grid->cellSize = {100, 50};
    grid->spacing = {10, 5};
    RectTransform* cells[5];
    for (int i = 0; i < 5; ++i) cells[i] = Child("Cell" + std::to_string(i));
    LayoutRebuilder::ForceRebuildLayoutImmediate(box);
    const Vector2 flexible[] = {{0, 0}, {110, 0}, {0, 55}, {110, 55}, {0, 110}};
    for (int i = 0; i < 5; ++i) ExpectCell(cells[i], flexible[i], {100, 50});

    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 3;
    grid->startCorner = GridLayoutGroup::Corner::UpperRight;
    LayoutRebuilder::ForceRebuildLayoutImmediate(box);
    // The corner decides the order of cells within the block, not where the block sits. It is 320
    // wide and still starts at 0, so the first cell is at 2 * 110 = 220 and ends 20 beyond the
    // box.
    const Vector2 fromRight[] = {{220, 0}, {110, 0}, {0, 0}, {220, 55}, {110, 55}};
    for (int i = 0; i < 5; ++i) ExpectCell(cells[i], fromRight[i], {100, 50});

    grid->startCorner = GridLayoutGroup::Corner::UpperLeft;
    grid->startAxis = GridLayoutGroup::Axis::Vertical;
    grid->constraint = GridLayoutGroup::Constraint::FixedRowCount;
    grid->constraintCount = 2;
    grid->childAlignment = TextAnchor::UpperCenter;
    LayoutRebuilder::ForceRebuildLayoutImmediate(box);
    // Three columns of two, 320 wide in a 300 box: centred, they start 10 to the left.
    const Vector2 columns[] = {{-10, 0}, {-10, 55}, {100, 0}, {100, 55}, {210, 0}};
    for (int i = 0; i < 5; ++i) ExpectCell(cells[i], columns[i], {100, 50});
    EXPECT_FLOAT_EQ(grid->preferredWidth(), 320);
    EXPECT_FLOAT_EQ(grid->preferredHeight(), 105);
}

TEST_F(LayoutTest, ContentSizeFitterSizesATextToItsPreferredSize) {
    RectTransform* label = Child("Label", {10, 10});
    auto* text = label->gameObject()->AddComponent<Text>();
    text->fontSize = 20;
    text->SetText("hello\nhi");
    auto* fitter = label->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    LayoutRebuilder::ForceRebuildLayoutImmediate(label);
    // Measured text is 10 wide per character and 20 high per line at this font size: hello gives
    // 50, and two lines give 40.
    EXPECT_EQ(label->rect().size(), Vector2(50, 40));
    fitter->verticalFit = ContentSizeFitter::FitMode::MinSize;
    LayoutRebuilder::ForceRebuildLayoutImmediate(label);
    // The text reports no minimum height, so fitting to the minimum collapses it to 0; the width
    // keeps its preferred fit.
    EXPECT_EQ(label->rect().size(), Vector2(50, 0));
}

TEST_F(LayoutTest, FittedGroupGrowsAroundWrappedText) {
    // A speech bubble: fixed width, its height follows the text wrapped at that width.
    auto* group = box->gameObject()->AddComponent<VerticalLayoutGroup>();
    // The side padding of 5 + 5 leaves the label 100 of the 110 width. That width has to be
    // settled before the wrapped height can be known, and the fitter needs that height for the
    // box.
    group->padding = {5, 5, 10, 10};
    group->childForceExpandHeight = false;
    auto* fitter = box->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    box->SetSizeDelta({110, 10});
    RectTransform* label = Child("Label");
    auto* text = label->gameObject()->AddComponent<Text>();
    text->fontSize = 20;
    text->SetText("aaaa bbbb cccc");  // 100 wide lines hold two words of 40 and a space
    LayoutRebuilder::ForceRebuildLayoutImmediate(box);
    EXPECT_NEAR(label->rect().width, 100, 1e-3);
    EXPECT_NEAR(box->rect().height, 10 + 2 * 20 + 10, 1e-3);
    // Changing the text is enough to request a new layout: the box shrinks from 60 to 40 at the
    // end of the frame, with no forced rebuild.
    text->SetText("aaaa");
    Frames(1);
    EXPECT_NEAR(box->rect().height, 10 + 20 + 10, 1e-3);
}

}  // namespace
