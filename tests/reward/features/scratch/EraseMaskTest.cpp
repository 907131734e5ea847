#include "reward/features/scratch/EraseMask.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "foundation/FoundationTestUtil.h"

namespace {

std::shared_ptr<engine::Texture> Cover(int width, int height) {
    auto texture = std::make_shared<engine::Texture>();
    texture->width = width;
    texture->height = height;
    texture->pixels.assign(static_cast<std::size_t>(width * height), engine::Color32{200, 200, 200, 255});
    return texture;
}

class EraseMaskTest : public foundationtest::FoundationTest {
protected:
    void SetUp() override {
        FoundationTest::SetUp();
        engine::GameObject* object = engine::GameObject::Create("Cover");
        raw = object->AddComponent<engine::RawImage>();
        mask = object->AddComponent<EraseMask>();
        mask->eraserStartEvent.Subscribe([this] { ++starts; });
        mask->eraserEndEvent.Subscribe([this] { ++ends; });
        mask->eraserProgressEvent.Subscribe([this](double fate) { progress.push_back(fate); });
        mask->EraseInit(Cover(200, 100));
        Frames(1);
    }
    int Cleared() const {
        int cleared = 0;
        for (const auto& pixel : raw->pixels()) cleared += pixel.a == 0 ? 1 : 0;
        return cleared;
    }
    engine::PointerEventData& At(float x, float y) {
        pointer.position = {x, y};
        return pointer;
    }
    engine::PointerEventData pointer;

    engine::RawImage* raw = nullptr;
    EraseMask* mask = nullptr;
    int starts = 0;
    int ends = 0;
    std::vector<double> progress;
};

TEST_F(EraseMaskTest, TheBrushClearsARoundPatchClippedToTheTexture) {
    mask->brushSize = 10;
    mask->CheckPoint({0.5f, 0.5f});
    const int inside = Cleared();
    EXPECT_GT(inside, 300);  // about pi x 10 x 10
    EXPECT_LT(inside, 330);
    EXPECT_EQ(mask->colorA, inside);
    // Near the corner only the part inside the texture is cleared.
    mask->CheckPoint({99.f, 49.f});
    const int corner = Cleared() - inside;
    EXPECT_GT(corner, 0);
    EXPECT_LT(corner, 120);
    // On or outside the edge: nothing. A cleared pixel is not counted twice.
    for (const engine::Vector2 outside : {engine::Vector2{100.f, 0.f}, {-100.f, 0.f}, {0.f, 50.f}, {300.f, 300.f}})
        mask->CheckPoint(outside);
    mask->CheckPoint({0.5f, 0.5f});
    EXPECT_EQ(Cleared(), inside + corner);
    EXPECT_EQ(mask->colorA, inside + corner);
    EXPECT_EQ(starts, 1);
}

TEST_F(EraseMaskTest, TheCardCompletesAtSeventyPerCentOnTheNextCheck) {
    struct Case {
        float cleared;
        bool complete;
    };
    const Case cases[] = {{6999.f, false}, {6999.4f, false}, {6999.6f, true}, {7000.f, true}, {10000.f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cleared);
        mask->EraseInit(Cover(100, 100));
        mask->gameObject()->SetActive(true);
        mask->colorA = c.cleared;
        mask->getTransparentPercent();
        EXPECT_EQ(mask->isEndEraser, c.complete);
        EXPECT_EQ(mask->gameObject()->activeSelf(), !c.complete);
    }
    EXPECT_EQ(progress, (std::vector<double>{69.99, 69.99, 70.0, 70.0, 100.0}));
}

TEST_F(EraseMaskTest, ScratchingChecksEveryFifthOfASecondUntilComplete) {
    mask->brushSize = 300;  // one touch clears the whole cover
    mask->OnPointerDown(At(0.f, 0.f));
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(ends, 1);  // the first check runs at once
    EXPECT_FALSE(mask->gameObject()->activeSelf());

    mask->EraseInit(Cover(200, 100));
    mask->gameObject()->SetActive(true);
    mask->brushSize = 5;
    progress.clear();
    mask->OnPointerDown(At(0.f, 0.f));
    Frames(25);  // about 0.42 s
    EXPECT_EQ(progress.size(), 3u);
    EXPECT_EQ(ends, 1);
}

TEST_F(EraseMaskTest, ALockedOrFinishedCoverIgnoresThePointer) {
    mask->SetLock(true);
    mask->OnPointerDown(At(0.f, 0.f));
    mask->OnDrag(At(20.f, 0.f));
    EXPECT_EQ(Cleared(), 0);
    mask->SetLock(false);
    mask->OnPointerDown(At(0.f, 0.f));
    mask->OnDrag(At(30.f, 0.f));  // the first drag sample only starts the stroke
    EXPECT_TRUE(mask->twoPoints);
    const int afterDown = Cleared();
    mask->OnDrag(At(60.f, 0.f));
    EXPECT_GT(Cleared(), afterDown);
    mask->OnPointerUp(At(60.f, 0.f));
    EXPECT_FALSE(mask->startDraw);
    EXPECT_FALSE(mask->twoPoints);
}

TEST_F(EraseMaskTest, TheCurveRunsFromTheMiddlePointToTheEnd) {
    const engine::Vector2 start{0, 0}, mid{10, 0}, end{10, 10};
    EXPECT_EQ(EraseMask::Beizier(start, mid, end, 1), (std::vector<engine::Vector2>{mid, end}));
    const auto points = EraseMask::Beizier(start, mid, end, 2);
    ASSERT_EQ(points.size(), 3u);
    EXPECT_FLOAT_EQ(points[1].x, 10 * 0.25f + 10 * 0.25f);
    EXPECT_FLOAT_EQ(points[1].y, 10 * 0.25f);
}

}  // namespace
