/*
 * Tests the guide mask, which darkens the screen but for a round hole that closes in on a target.
 * The fixture builds the canvas, the mask object and a pointer child; a test then sets the target,
 * calls Restart and reads the hole's centre and radius back from the mask's material. Distances
 * are in the canvas's local space, the same space in which targets are placed.
 */
#include "shell/blocks/GuideMask.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "engine/ui/Canvas.h"
#include "shell/ShellTestUtil.h"
#include "slot/presentation/input/EventPermeate.h"

namespace {

class GuideMaskTest : public shelltest::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        canvasObject = engine::GameObject::CreateWith<engine::RectTransform>(std::string(GuideMask::kCanvasName));
        canvasObject->AddComponent<engine::Canvas>();
        engine::GameObject* maskObject = UiChild(canvasObject, "GuideMask");
        maskObject->AddComponent<engine::Image>();
        maskObject->AddComponent<EventPermeate>();
        UiChild(maskObject, "Pointer");
        // Added last, when the image, the event filter and the pointer child that it works with
        // are in place.
        mask = maskObject->AddComponent<GuideMask>();
        Step(1);  // the canvas lays itself over the screen
    }
    engine::RectTransform* CanvasRect() const { return static_cast<engine::RectTransform*>(canvasObject->transform()); }
    // A 100 x 100 control centred at the canvas-local point.
    engine::Image* Target(engine::Vector2 local) {
        engine::GameObject* go = UiChild(canvasObject, "Target");
        auto* rect = static_cast<engine::RectTransform*>(go->transform());
        rect->SetSizeDelta({100.f, 100.f});
        rect->SetLocalPosition({local.x, local.y, 0.f});
        return go->AddComponent<engine::Image>();
    }
    // Brings the screen corners into canvas space and takes the largest distance. On a 200 x 100
    // canvas centred on the origin, the centre gives the root of 100² + 50², about 111.8.
    float FarthestCorner(engine::Vector2 centre) const {
        std::array<engine::Vector3, 4> corners{};
        CanvasRect()->GetWorldCorners(corners);
        float farthest = 0.f;
        for (const auto& c : corners) {
            const engine::Vector3 local = CanvasRect()->InverseTransformPoint(c);
            farthest = std::max(farthest, (engine::Vector2{local.x, local.y} - centre).Magnitude());
        }
        return farthest;
    }
    float Radius() const { return mask->Material()->GetFloat(GuideMask::kRadiusProperty); }

    engine::GameObject* canvasObject = nullptr;
    GuideMask* mask = nullptr;
};

TEST_F(GuideMaskTest, ACornerTargetGetsACentredHoleThatShrinksFromTheScreenOntoIt) {
    const engine::Rect area = CanvasRect()->rect();
    // 50 in from both edges, so the 100 x 100 target just touches the corner of the screen.
    const engine::Vector2 corner{area.xMin() + 50.f, area.yMin() + 50.f};
    engine::Image* target = Target(corner);
    mask->target = target;
    mask->Restart();
    const engine::Vector4 centre = mask->Material()->GetVector(GuideMask::kCenterProperty);
    EXPECT_NEAR(centre.x, corner.x, 0.01f);
    EXPECT_NEAR(centre.y, corner.y, 0.01f);
    // Half the target's diagonal, about 70.7: the smallest circle that still shows its corners.
    const float hole = std::sqrt(2.f) * 50.f;
    EXPECT_NEAR(mask->targetRadius, hole, 0.01f);
    // Read before a frame has run, while the hole is at its starting size.
    EXPECT_NEAR(Radius(), FarthestCorner(corner), 0.01f) << "the hole starts at the farthest screen corner";
    EXPECT_EQ(mask->GetComponent<EventPermeate>()->target.Get(), target->gameObject());
    // Child 0 is the pointer made in SetUp, which moves onto the target.
    EXPECT_EQ(mask->transform()->GetChild(0)->position(), target->transform()->position());

    Seconds(0.3f);
    EXPECT_LT(Radius(), FarthestCorner(corner));
    EXPECT_GT(Radius(), hole);
    Seconds(3.f);
    // The wider tolerance leaves room for the last bit of the shrinking.
    EXPECT_NEAR(Radius(), hole, 0.5f);

    // A new target starts again from the screen-sized hole.
    engine::Image* middle = Target({0.f, 0.f});
    mask->target = middle;
    mask->Restart();
    EXPECT_NEAR(Radius(), FarthestCorner({0.f, 0.f}), 0.01f);
}

}  // namespace
