/*
 * Drives SwipeInput with fed pointer events and checks whether a drag becomes a slide between
 * panels, a tap event, a closed popup or an object hit. The fixture builds a real scene: a main
 * camera, a canvas with one image, three neighbouring pages and a popup. Each drag is a press, a
 * move and a release in separate frames, followed by enough frames for a slide to finish. Results
 * are read from PanelManager's main module and from the shared list that the two event handlers
 * fill.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Camera.h"
#include "engine/world/Collider.h"
#include "foundation/PanelTestUtil.h"
#include "foundation/events/EventCenter.h"
#include "foundation/ui/CanvasUtil.h"
#include "foundation/ui/SwipeInput.h"

namespace {

// One list for the whole process, because the handlers are free functions with no fixture to write
// to. SetUp empties it so that no test sees the events of another.
std::vector<std::string>& Events() {
    static std::vector<std::string> events;
    return events;
}
void OnTap(std::string name) { Events().push_back("tap:" + name); }
void OnHit(std::string name) { Events().push_back("hit:" + name); }

class SwipeInputTest : public paneltest::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        Events().clear();
        EventCenter::Register(SwipeInput::kTapEvent, &OnTap);
        EventCenter::Register(SwipeInput::kObjectHitEvent, &OnHit);
        BuildUi();
        leftObj = AddPanelObject("Left");
        midObj = AddPanelObject("Mid");
        rightObj = AddPanelObject("Right");
        popObj = AddPanelObject("Pop");
        // The three pages carry a second field, "true", which the popup lacks. The ids on the left
        // are the names PanelManager goes by; "Left" and the others name the objects added above.
        Init({{"left", {"Left", "true"}}, {"mid", {"Mid", "true"}}, {"right", {"Right", "true"}}, {"pop", {"Pop"}}});
        // Links mid to its neighbours. The link works backwards too: from left, a swipe the other
        // way returns to mid.
        PanelManager::SetSlideNeighbor("mid", "left", "right");
        PanelManager::ShowPanel("mid");
        swipe = engine::GameObject::Create("Swipe")->AddComponent<SwipeInput>();
        swipe->panel = midObj;
        swipe->MouseUpEvent = true;
    }
    void TearDown() override {
        // Must name the same functions as SetUp, or the handlers would stay registered for the
        // next test.
        EventCenter::Unregister(SwipeInput::kTapEvent, &OnTap);
        EventCenter::Unregister(SwipeInput::kObjectHitEvent, &OnHit);
        PanelTest::TearDown();
    }
    // The main camera, and a UI canvas with a 200 x 200 image at the screen centre (540, 960).
    void BuildUi() {
        mainCamera = engine::GameObject::Create("Main")->AddComponent<engine::Camera>();
        mainCamera->isMain = true;
        mainCamera->transform()->SetPosition({0, 0, -10});
        engine::GameObject* canvas = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
        static_cast<engine::RectTransform*>(canvas->transform())->SetSizeDelta({1080, 1920});
        auto* ui = engine::GameObject::Create("UICamera", canvas->transform())->AddComponent<engine::Camera>();
        ui->transform()->SetLocalPosition({0, 0, -10});
        // Half the view height: 960 units up and down cover the canvas's 1920, so the image spans
        // 440 to 640 by 860 to 1060 on the screen and a press at (100, 100) misses it.
        ui->orthographicSize = 960;
        auto* canvasComponent = canvas->AddComponent<engine::Canvas>();
        canvasComponent->renderMode = engine::RenderMode::WorldSpace;
        canvasComponent->worldCamera = ui;
        canvas->transform()->SetPosition({0, 0, 0});
        canvas->AddComponent<engine::GraphicRaycaster>();
        engine::GameObject* icon = engine::GameObject::CreateWith<engine::RectTransform>("Icon", canvas->transform());
        icon->AddComponent<engine::Image>();
        static_cast<engine::RectTransform*>(icon->transform())->SetSizeDelta({200, 200});
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        // Lays the canvas out now, before any frame has run, so that the first press already finds
        // the image in its place.
        engine::Canvas::ForceUpdateCanvases();
        CanvasUtil::Init();
    }
    // Press at from, move by (dx, dy), release there; one frame each.
    static void Drag(engine::Vector2 from, float dx, float dy) {
        engine::InputFeed::PointerDown(from);
        // A frame after each feed lets the behaviour see press, move and release one after the
        // other.
        Frames(1);
        engine::InputFeed::PointerMove({from.x + dx, from.y + dy});
        Frames(1);
        engine::InputFeed::PointerUp({from.x + dx, from.y + dy});
        Frames(1);
        Frames(60);  // any slide ends
    }

    engine::Camera* mainCamera = nullptr;
    SwipeInput* swipe = nullptr;
    engine::GameObject* leftObj = nullptr;
    engine::GameObject* midObj = nullptr;
    engine::GameObject* rightObj = nullptr;
    engine::GameObject* popObj = nullptr;
};

TEST_F(SwipeInputTest, HorizontalTravelBeyondTheThresholdSlides) {
    struct Case {
        float dx;
        float dy;
        const char* mainAfter;
        bool tap;
    };
    // The cases run in order on one scene: the third leaves left as the main module, and the
    // fourth starts from there.
    const std::vector<Case> cases = {
        {120.f, 0.f, "mid", true},     // exactly the threshold: a tap
        {130.f, 140.f, "mid", true},   // more vertical than horizontal
        {121.f, 50.f, "left", false},  // to the right: the left neighbour
        {-121.f, 0.f, "mid", false},   // back: the right neighbour of left
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dx);
        Events().clear();
        // Follows the main module, which the third case changes; with the panel of SetUp the last
        // drag would act for a page that is no longer the main one.
        swipe->panel = PanelManager::MainModule()->root;
        Drag({100.f, 100.f}, c.dx, c.dy);
        EXPECT_EQ(PanelManager::MainModule()->name, c.mainAfter);
        EXPECT_EQ(Events(), c.tap ? std::vector<std::string>{"tap:Swipe"} : std::vector<std::string>{});
        EXPECT_FALSE(swipe->tracking);
    }
}

TEST_F(SwipeInputTest, PressesOverTheUiAreNotTracked) {
    // Starts on the middle of the image. The 200 pixels would be enough for a slide, so only the
    // place of the press stops it, and no tap is sent either.
    Drag({540.f, 960.f}, 200.f, 0.f);
    EXPECT_EQ(PanelManager::MainModule()->name, "mid");
    EXPECT_TRUE(Events().empty());
}

TEST_F(SwipeInputTest, ASwipeOverAPopupClosesItAsACancel) {
    PanelModule::Ptr pop = PanelManager::ShowPanel("pop");
    // With the popup as its panel, the same sideways travel closes it instead of sliding the
    // pages, and mid stays the main module.
    swipe->panel = popObj;
    Drag({100.f, 100.f}, -200.f, 0.f);
    EXPECT_FALSE(popObj->activeSelf());
    EXPECT_TRUE(pop->isCancel);
    EXPECT_EQ(PanelManager::MainModule()->name, "mid");
}

TEST_F(SwipeInputTest, PressesOnCollidersAreReportedWhenAsked) {
    engine::GameObject* target = engine::GameObject::Create("Chest");
    target->AddComponent<engine::BoxCollider>();
    target->transform()->SetPosition({-3.f, -3.f, 0.f});
    const engine::Vector3 screen = mainCamera->WorldToScreenPoint({-3.f, -3.f, 0.f});
    const engine::Vector2 at{screen.x, screen.y};

    // Without ObjectEvent the press is tracked as usual.
    Drag(at, 10.f, 0.f);
    EXPECT_EQ(Events(), std::vector<std::string>{"tap:Swipe"});

    Events().clear();
    swipe->ObjectEvent = true;
    // The press is reported as a hit and then no longer tracked: 200 pixels bring neither a slide
    // nor a tap.
    Drag(at, 200.f, 0.f);
    EXPECT_EQ(Events(), std::vector<std::string>{"hit:Chest"});
    EXPECT_EQ(PanelManager::MainModule()->name, "mid");
}

}  // namespace
