/*
 * Checks that a LineCreator fills handlesPositions from the ray casters of its LineBehavior, in
 * the line's local space, and lets them be edited. With curveCreated already set, the stored
 * handles are kept. The last test covers MultiLine, which adds up the distances between such
 * handles.
 */
#include "slot/presentation/lines/LineCreator.h"

#include <gtest/gtest.h>

#include <vector>

#include "slot/core/LineBehavior.h"
#include "slot/core/RayCaster.h"
#include "slot/presentation/PresentationTestUtil.h"
#include "slot/presentation/curves/MultiLine.h"

namespace {

class LineCreatorTest : public presentationtest::PresentationTest {
protected:
    // A line at (0, 1) whose casters stand at x = -4, -2, 0, 2, 4 (y 1) in the world.
    LineBehavior* MakeLine() {
        auto* line = Make("Line")->AddComponent<LineBehavior>();
        line->transform()->SetPosition({0.f, 1.f, 0.f});
        for (float x : {-4.f, -2.f, 0.f, 2.f, 4.f}) {
            engine::GameObject* ray = Make("Ray");
            ray->transform()->SetPosition({x, 1.f, 0.f});
            line->rayCasters.emplace_back(ray->AddComponent<RayCaster>());
        }
        return line;
    }
    static std::vector<float> Xs(const LineCreator& creator) {
        std::vector<float> xs;
        for (const auto& h : creator.handlesPositions) xs.push_back(h.x);
        return xs;
    }
};

TEST_F(LineCreatorTest, HandlesAreBuiltFromTheCastersInLocalSpace) {
    LineBehavior* line = MakeLine();
    auto* creator = line->gameObject()->AddComponent<LineCreator>();
    Frames(1);
    EXPECT_TRUE(creator->curveCreated);
    EXPECT_EQ(Xs(*creator), (std::vector<float>{-4, -2, 0, 2, 4}));
    EXPECT_EQ(creator->handlesPositions[0].y, 0.f);  // local to the line at y 1

    creator->extendLine = true;
    // Rebuilds the handles on request, although curveCreated is already true. With extendLine
    // there is one more handle a unit beyond either end, at -5 and 5.
    creator->SetInitial();
    EXPECT_EQ(Xs(*creator), (std::vector<float>{-5, -4, -2, 0, 2, 4, 5}));

    // Saved handles are kept.
    auto* saved = MakeLine()->gameObject()->AddComponent<LineCreator>();
    saved->curveCreated = true;
    saved->handlesPositions = {{1, 1, 0}, {2, 2, 0}};
    // A rebuild from the casters would give 5 handles.
    Frames(1);
    EXPECT_EQ(saved->HandlesCount(), 2);

    // Inserts the midpoint between handles 0 and 1. The count goes from 2 to 3, stays at 3 when
    // the last handle is asked for, and returns to 2 after the removal.
    saved->AddPoint(0);
    EXPECT_EQ(saved->handlesPositions[1], (engine::Vector3{1.5f, 1.5f, 0}));
    saved->AddPoint(2);  // no next handle
    saved->RemovePoint(0);
    EXPECT_EQ(saved->HandlesCount(), 2);

    line->lineInfoColor = engine::Color::red();
    EXPECT_EQ(creator->GetLineColor(), engine::Color::red());
    creator->useLineInfoColor = false;
    EXPECT_EQ(creator->GetLineColor(), engine::Color::white());
}

TEST_F(LineCreatorTest, AMultiLineSumsItsPieces) {
    std::vector<engine::Vector3> handles{{0, 0, 0}, {3, 4, 0}, {3, 0, 0}};
    MultiLine curve(&handles);
    // Running totals from the first handle: 0, then 5 for the step of 3 across and 4 up, then 5 +
    // 4 = 9, which is also the length.
    EXPECT_EQ(curve.distances, (std::vector<float>{0, 5, 9}));
    EXPECT_EQ(curve.Length(), 9.f);
    EXPECT_TRUE(curve.controlPositions.empty());
    EXPECT_TRUE(MultiLine(nullptr).distances.empty());
}

}  // namespace
