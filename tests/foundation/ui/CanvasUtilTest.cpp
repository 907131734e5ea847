#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Camera.h"
#include "foundation/FoundationTestUtil.h"
#include "foundation/ui/CanvasUtil.h"

namespace {

class CanvasUtilTest : public foundationtest::FoundationTest {
protected:
    // A world-space canvas of 1080 x 1920 units that its UI camera shows one unit per pixel of the
    // default screen, with a centred 200 x 200 image; a main camera showing 10 world units of height.
    void BuildScene() {
        auto* main = engine::GameObject::Create("Main")->AddComponent<engine::Camera>();
        main->isMain = true;
        main->transform()->SetPosition({0, 0, -10});
        engine::GameObject* canvas = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
        static_cast<engine::RectTransform*>(canvas->transform())->SetSizeDelta({1080, 1920});
        auto* ui = engine::GameObject::Create("UICamera", canvas->transform())->AddComponent<engine::Camera>();
        ui->transform()->SetLocalPosition({0, 0, -10});
        ui->orthographicSize = 960;
        auto* canvasComponent = canvas->AddComponent<engine::Canvas>();
        canvasComponent->renderMode = engine::RenderMode::WorldSpace;
        canvasComponent->worldCamera = ui;
        canvas->transform()->SetPosition({0, 0, 0});  // it was placed as an overlay when added
        canvas->AddComponent<engine::GraphicRaycaster>();
        engine::GameObject* icon = engine::GameObject::CreateWith<engine::RectTransform>("Icon", canvas->transform());
        icon->AddComponent<engine::Image>();
        static_cast<engine::RectTransform*>(icon->transform())->SetSizeDelta({200, 200});
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        engine::Canvas::ForceUpdateCanvases();
    }
};

TEST_F(CanvasUtilTest, BeforeInitConversionsWarnAndGiveZero) {
    engine::LogCapture log;
    EXPECT_EQ(CanvasUtil::World2Canvas({1, 1, 0}), engine::Vector2::zero());
    EXPECT_EQ(CanvasUtil::World2CanvasG({1, 1, 0}), engine::Vector3::zero());
    EXPECT_FALSE(CanvasUtil::CheckGuiRaycastObjects());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 3u);
    CanvasUtil::Init();  // no canvas: a game-log warning, fields stay unset
    EXPECT_TRUE(log.Contains(CanvasUtil::kNoCanvas));
    EXPECT_EQ(CanvasUtil::CanvasTrans(), nullptr);
}

TEST_F(CanvasUtilTest, ConvertsWorldPointsAndFindsUiUnderThePointer) {
    BuildScene();
    CanvasUtil::Init();
    ASSERT_NE(CanvasUtil::CanvasTrans(), nullptr);
    ASSERT_NE(CanvasUtil::UICamera(), nullptr);
    // The world origin is the screen centre, the canvas rectangle's centre.
    EXPECT_EQ(CanvasUtil::World2Canvas({0, 0, 0}), engine::Vector2::zero());
    const engine::Vector2 up = CanvasUtil::World2Canvas({0, 5, 0});  // top edge of the view
    EXPECT_NEAR(up.y, 960.f, 0.5f);
    EXPECT_NEAR(CanvasUtil::World2CanvasG({0, 5, 0}).y, 960.f, 0.5f);

    engine::InputFeed::PointerMove({540, 960});
    Frames(1);
    EXPECT_TRUE(CanvasUtil::CheckGuiRaycastObjects());
    engine::InputFeed::PointerMove({10, 10});
    Frames(1);
    EXPECT_FALSE(CanvasUtil::CheckGuiRaycastObjects());
}

}  // namespace
