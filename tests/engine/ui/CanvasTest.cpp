/*
 * Checks how a canvas gets its size, scale, place and sorting from the screen, a camera, a parent
 * canvas or its own transform. Screen size changes are picked up when a frame runs or when the
 * canvases are updated by force, while setting the scale factor takes effect at once. The scaler
 * tests feed a factor into the canvas and read the resulting rectangle back: pixels divided by the
 * factor give canvas units. The screen is 1080 x 1920 unless a test resizes it.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "UiTestUtil.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Camera.h"
#include "engine/world/SortingLayer.h"

using namespace engine;

namespace {

class CanvasTest : public enginetest::EngineTest {};

TEST_F(CanvasTest, OverlayRootCoversTheScreenInCanvasUnits) {
    Canvas* canvas = uitest::MakeCanvas();
    RectTransform* rt = canvas->rectTransform();
    EXPECT_EQ(rt->rect().size(), Vector2(1080, 1920));
    // The position is that of the centre, half of 1080 x 1920, in pixels.
    EXPECT_EQ(rt->position(), Vector3(540, 960, 0));

    Screen::SetSize(720, 1280);
    // The new screen size reaches the canvas with the next frame.
    Frames(1);
    EXPECT_EQ(rt->rect().size(), Vector2(720, 1280));

    canvas->SetScaleFactor(2);
    // 720 / 2 = 360 units wide. The local scale of 2 makes up for it, so the canvas still covers
    // the whole screen, and the position stays in pixels.
    EXPECT_EQ(rt->rect().size(), Vector2(360, 640));
    EXPECT_EQ(rt->localScale(), Vector3(2, 2, 2));
    EXPECT_EQ(rt->position(), Vector3(360, 640, 0));

    canvas->SetScaleFactor(0);  // refused: would make the canvas infinite
    // A refused factor puts the value back to 1; it does not keep the previous 2.
    EXPECT_EQ(canvas->scaleFactor(), 1.f);
}

TEST_F(CanvasTest, RootCanvasUnderAMovedAndScaledParentStillCoversTheScreen) {
    GameObject* holder = GameObject::Create("UIRoot");
    holder->transform()->SetPosition({-30, 70, 5});
    holder->transform()->SetLocalScale({2, 4, 1});
    auto* go = GameObject::CreateWith<RectTransform>("View", holder->transform());
    Canvas* canvas = go->AddComponent<Canvas>();
    std::array<Vector3, 4> corners;
    // No frame runs between adding the canvas and reading its corners. Corner 0 is the bottom left
    // and corner 2 the top right, so the parent's offset and uneven scale must both be cancelled
    // out.
    canvas->rectTransform()->GetWorldCorners(corners);
    EXPECT_NEAR(corners[0].x, 0, 1e-3);
    EXPECT_NEAR(corners[0].y, 0, 1e-3);
    EXPECT_NEAR(corners[2].x, 1080, 1e-3);
    EXPECT_NEAR(corners[2].y, 1920, 1e-3);
}

TEST_F(CanvasTest, NestedCanvasesInheritSortingUnlessOverriding) {
    Canvas* root = uitest::MakeCanvas();
    root->sortingOrder = 3;
    root->sortingLayerID = 0;
    auto* nestedGo = GameObject::CreateWith<RectTransform>("Nested", root->transform());
    Canvas* nested = nestedGo->AddComponent<Canvas>();
    nested->sortingOrder = 50;
    EXPECT_FALSE(nested->isRootCanvas());
    EXPECT_EQ(nested->rootCanvas(), root);
    // The nested canvas's own 50 is stored but has no effect until overrideSorting is set.
    EXPECT_EQ(nested->effectiveSortingOrder(), 3);
    nested->overrideSorting = true;
    EXPECT_EQ(nested->effectiveSortingOrder(), 50);
    // A nested canvas is placed by its own RectTransform, not sized to the screen.
    EXPECT_EQ(nested->rectTransform()->rect().size(), Vector2(100, 100));
    root->SetEnabled(false);
    // A disabled canvas above does not count, so the nested one becomes a root without being moved
    // in the hierarchy.
    EXPECT_TRUE(nested->isRootCanvas());
}

TEST_F(CanvasTest, SortingLayerByName) {
    SortingLayer::SetLayers({"Default", "UI"});
    Canvas* canvas = uitest::MakeCanvas();
    canvas->SetSortingLayerName("UI");
    EXPECT_EQ(canvas->sortingLayerName(), "UI");
    canvas->SetSortingLayerName("Missing");
    // An unknown layer name falls back to the default layer, replacing the "UI" layer set before.
    EXPECT_EQ(canvas->sortingLayerID, SortingLayer::kDefaultId);
}

// For matchWidthOrHeight, 0 follows the width ratio and 1 the height ratio. The expected value is
// the canvas's final scale factor.
struct ScalerCase {
    const char* name;
    CanvasScaler::ScaleMode mode;
    CanvasScaler::ScreenMatchMode match;
    float matchWidthOrHeight;
    float expected;
};

TEST_F(CanvasTest, ScalerFactorsForAHalfWidthScreen) {
    // Screen 540 x 1920 against a 1080 x 1920 reference: width ratio 0.5, height ratio 1.
    const ScalerCase cases[] = {
        {"match width", CanvasScaler::ScaleMode::ScaleWithScreenSize, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight,
         0.f, 0.5f},
        {"match height", CanvasScaler::ScaleMode::ScaleWithScreenSize,
         CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 1.f, 1.f},
        {"halfway in log space", CanvasScaler::ScaleMode::ScaleWithScreenSize,
         CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0.5f, std::sqrt(0.5f)},
        {"match clamped", CanvasScaler::ScaleMode::ScaleWithScreenSize,
         CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 3.f, 1.f},
        {"expand", CanvasScaler::ScaleMode::ScaleWithScreenSize, CanvasScaler::ScreenMatchMode::Expand, 0.f, 0.5f},
        {"shrink", CanvasScaler::ScaleMode::ScaleWithScreenSize, CanvasScaler::ScreenMatchMode::Shrink, 0.f, 1.f},
        {"constant pixel size", CanvasScaler::ScaleMode::ConstantPixelSize,
         CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0.f, 1.5f},
    };
    Screen::SetSize(540, 1920);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas* canvas = uitest::MakeCanvas(c.name);
        auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
        scaler->uiScaleMode = c.mode;
        scaler->referenceResolution = {1080, 1920};
        scaler->screenMatchMode = c.match;
        scaler->matchWidthOrHeight = c.matchWidthOrHeight;
        // Set for every case, but only the constant pixel size row uses it; the screen-relative
        // rows must ignore it.
        scaler->scaleFactor = 1.5f;
        // Applies the fields just set without running a frame.
        Canvas::ForceUpdateCanvases();
        EXPECT_NEAR(canvas->scaleFactor(), c.expected, 1e-5);
        // A factor of 0.5 gives 540 / 0.5 = 1080 units, and 1.5 gives 360.
        EXPECT_NEAR(canvas->rectTransform()->rect().width, 540 / c.expected, 1e-2);
    }
}

TEST_F(CanvasTest, ScalerFollowsScreenChangesAndReleasesOnDisable) {
    Canvas* canvas = uitest::MakeCanvas();
    auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    // Both ratios agree for each screen size used here, 1080 / 540 = 1920 / 960 = 2 and later 3,
    // so the match setting cannot affect the result.
    scaler->referenceResolution = {540, 960};
    Frames(1);
    EXPECT_NEAR(canvas->scaleFactor(), 2.f, 1e-5);
    Screen::SetSize(1620, 2880);
    Frames(1);
    EXPECT_NEAR(canvas->scaleFactor(), 3.f, 1e-5);
    EXPECT_NEAR(canvas->rectTransform()->rect().width, 540, 1e-3);
    scaler->SetEnabled(false);
    // Disabling the scaler gives the factor back as 1 at once, with no frame in between.
    EXPECT_EQ(canvas->scaleFactor(), 1.f);
}

TEST_F(CanvasTest, CameraCanvasFillsTheCameraViewAtThePlaneDistance) {
    auto* camGo = GameObject::Create("UICamera");
    camGo->transform()->SetPosition({0, 0, -10});
    auto* camera = camGo->AddComponent<Camera>();
    // Half the height of the view, which is therefore 10 world units high.
    camera->orthographicSize = 5;
    Canvas* canvas = uitest::MakeCanvas();
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = camera;
    canvas->planeDistance = 100;
    EXPECT_EQ(canvas->eventCamera(), camera);
    Canvas::ForceUpdateCanvases();
    RectTransform* rt = canvas->rectTransform();
    // The camera's z of -10 plus the plane distance of 100 gives 90.
    EXPECT_EQ(rt->position(), Vector3(0, 0, 90));
    // The 1920 canvas units of height must fit into the 10 world units that the camera shows.
    EXPECT_NEAR(rt->localScale().x, 10.f / 1920.f, 1e-7);

    // Its top right corner lands on the screen's top right corner.
    std::array<Vector2, 4> screen;
    rt->GetScreenCorners(screen, camera);
    EXPECT_NEAR(screen[2].x, 1080, 1e-2);
    EXPECT_NEAR(screen[2].y, 1920, 1e-2);

    // A box in the middle is hit through the camera.
    RectTransform* box = uitest::MakeCentered("Box", rt, {200, 200});
    auto* graphic = box->gameObject()->AddComponent<Graphic>();
    // The box reaches 100 units either side of the middle, so 90 is inside and 110 outside. The
    // second argument is null, so the camera has to come from the canvas.
    EXPECT_TRUE(graphic->IsRaycastHit({540 + 90, 960}, nullptr));
    EXPECT_FALSE(graphic->IsRaycastHit({540 + 110, 960}, nullptr));

    // Without its camera the canvas draws, and is hit, as an overlay.
    canvas->worldCamera = nullptr;
    // The fallback appears in the effective mode, which has to be read instead of renderMode to
    // know how the canvas behaves.
    EXPECT_EQ(canvas->effectiveRenderMode(), RenderMode::ScreenSpaceOverlay);
    EXPECT_EQ(canvas->eventCamera(), nullptr);
}

TEST_F(CanvasTest, WorldCanvasKeepsItsOwnPlacement) {
    Canvas* canvas = uitest::MakeCanvas();
    canvas->renderMode = RenderMode::WorldSpace;
    RectTransform* rt = canvas->rectTransform();
    rt->SetSizeDelta({4, 2});
    rt->SetPosition({1, 2, 3});
    // Gives the canvas update a chance to overwrite the size and position, which it must not do in
    // world space.
    Frames(1);
    EXPECT_EQ(rt->rect().size(), Vector2(4, 2));
    EXPECT_EQ(rt->position(), Vector3(1, 2, 3));
}

}  // namespace
