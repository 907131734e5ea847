/*
 * Exercises the small view components one at a time: each test builds game objects by hand, adds
 * the component, drives the clock itself and reads the label, colour or active flag that results.
 * Time moves only when a test ticks the engine or runs frames, so checks made without a frame in
 * between show what a component does at once. Login switches, the pointer helpers and the recorded
 * host calls stand in for the app around the views. Screen size is static state, which is why the
 * scaler test puts it back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/PointerTestUtil.h"
#include "engine/ui/Text.h"
#include "reward/core/RewardTest.h"
#include "reward/core/views/SDKUIManager.h"
#include "reward/core/views/ZyAdLoadView.h"
#include "reward/core/views/ZyEntrance.h"
#include "reward/core/views/ZyNoThanksFade.h"
#include "reward/core/views/ZyPassClickButton.h"
#include "reward/core/views/ZyView.h"
#include "reward/core/views/ZyViewAdjust.h"

namespace {

using ZySmallViewsTest = rewardtest::RewardTest;

// The border is 16:9 itself: 1600x900 is exactly 1.7778 and matches height, while 1599x900 is
// 1.7767 and still matches width.
TEST_F(ZySmallViewsTest, TheViewAdjusterMatchesWidthOnNarrowScreensAndHeightFromSixteenByNine) {
    struct Case {
        int width, height;
        float match;
    } cases[] = {{1080, 2400, 0.f}, {1920, 1080, 1.f}, {1600, 900, 1.f}, {1599, 900, 0.f}};
    for (const Case& c : cases) {
        engine::Screen::SetSize(c.width, c.height);
        auto* object = engine::GameObject::Create("View");
        auto* scaler = object->AddComponent<engine::CanvasScaler>();
        // Starts at 0.5, which no case expects, so a component that left the scaler alone would
        // fail all four.
        scaler->matchWidthOrHeight = 0.5f;
        object->AddComponent<ZyViewAdjust>();
        EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight, c.match) << c.width << "x" << c.height;
    }
    engine::GameObject::Create("Bare")->AddComponent<ZyViewAdjust>();  // no scaler: nothing to do
    engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
}

TEST_F(ZySmallViewsTest, TheAdvertLoadingTextCyclesItsDotsAndItsCountdownStartsAgain) {
    auto* object = engine::GameObject::Create("AdLoad");
    // Kept inactive until the label is assigned, so that enabling the view finds it. The 3 seconds
    // set below must be overwritten by 15 on enabling.
    object->SetActive(false);
    auto* label = object->AddComponent<engine::Text>();
    auto* view = object->AddComponent<ZyAdLoadView>();
    view->text = label;
    view->totalTime = 3.f;
    object->SetActive(true);
    EXPECT_EQ(label->text(), "Loading");
    EXPECT_FLOAT_EQ(view->totalTime, 15.f);
    std::vector<std::string> shown;
    // shown[i] is the text after (i + 1) * 0.25 s, so shown[1] is the first change at 0.5 s and
    // shown[3] the second at 1 s. With 14.5 s left the text reads 15, with 14 s left it reads 14.
    for (int i = 0; i < 32; ++i) {  // 8 s
        engine::Engine::Tick(0.25f);
        shown.push_back(label->text());
    }
    // Changes every half second: one, two, three and no dots, the seconds counted up.
    EXPECT_EQ(shown[0], "Loading");
    EXPECT_EQ(shown[1], "Loading. (15s)");
    EXPECT_EQ(shown[3], "Loading.. (14s)");
    EXPECT_EQ(shown[5], "Loading... (14s)");
    EXPECT_EQ(shown[7], "Loading (13s)");
    EXPECT_EQ(shown[9], "Loading. (13s)");
    // 32 + 28 ticks make 60, which is 15 s and 30 text changes. The dots repeat every four
    // changes, and 30 leaves a remainder of 2, hence two dots.
    for (int i = 0; i < 28; ++i) engine::Engine::Tick(0.25f);
    EXPECT_EQ(label->text(), "Loading.. (0s)");  // 15 s gone
    // Two more ticks make the 31st change: three dots, with the seconds back at 15.
    engine::Engine::Tick(0.25f);
    engine::Engine::Tick(0.25f);
    EXPECT_EQ(label->text(), "Loading... (15s)");  // below 0: the countdown starts again
    // Enabled again: the text and the countdown start over, the dots go on.
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_EQ(label->text(), "Loading");
    EXPECT_FLOAT_EQ(view->totalTime, 15.f);
}

TEST_F(ZySmallViewsTest, EntrancesShowByTheSceneSwitchAndOnlyTheMiniGamesOpen) {
    GameScenesMap switches;
    switches.Openbox__float = 1;
    switches.Slot = 1;
    // This switch is on as well, yet the Turntable entrance is expected to stay hidden.
    switches.LuckyWheel = 1;
    LogIn(switches);
    struct Case {
        SceneType type;
        bool shown;
    } cases[] = {{SceneType::FloatBox, true},
                 {SceneType::Slot, true},
                 {SceneType::Turntable, false},
                 {SceneType::ScratchCard, false},
                 {SceneType::Loading, false}};
    std::vector<engine::Button*> buttons;
    for (const Case& c : cases) {
        auto* object = engine::GameObject::Create(std::string(SceneTypeName(c.type)));
        buttons.push_back(object->AddComponent<engine::Button>());
        // The type is set after the component is added, so the results are read only once a frame
        // has run.
        object->AddComponent<ZyEntrance>()->sceneType = c.type;
    }
    Frames(1);
    for (std::size_t i = 0; i < buttons.size(); ++i)
        EXPECT_EQ(buttons[i]->gameObject()->activeSelf(), cases[i].shown) << SceneTypeName(cases[i].type);

    // A box entrance is inert; the wheel's model refuses.
    buttons[0]->onClick.Invoke();
    // Called directly because this entrance is hidden. No view may be counted and the host may get
    // no call.
    buttons[2]->gameObject()->GetComponent<ZyEntrance>()->OpenView();
    EXPECT_EQ(SDKUIManager::Instance().GetViewCount(), 0);
    EXPECT_TRUE(host->calls.empty());

    // After a new login the debug panel flushes them again.
    LogIn(GameScenesMap{});
    // FlushUI works at once, with no frame before the check. The default map has replaced the one
    // that had Openbox__float at 1.
    buttons[0]->gameObject()->GetComponent<ZyEntrance>()->FlushUI();
    EXPECT_FALSE(buttons[0]->gameObject()->activeSelf());
}

// Both images share one canvas and the cover, made later and much larger, lies over the button. A
// count of exactly one shows that the click is passed down once and does not come round again
// through the cover.
TEST_F(ZySmallViewsTest, APassThroughClickReachesTheButtonBelowAndNotItself) {
    pointertest::MakeEventSystem();
    engine::Canvas* canvas = pointertest::MakeHitCanvas();
    engine::Image* below = pointertest::MakeImage("Below", canvas->transform(), {200, 100});
    int belowClicks = 0;
    below->gameObject()->AddComponent<engine::Button>()->onClick.AddListener([&] { ++belowClicks; });
    engine::Image* cover = pointertest::MakeImage("Cover", canvas->transform(), {1080, 1920});
    // Fully transparent, so the button stays visible, but the cover is still what the pointer hits
    // first.
    cover->color = engine::Color::clear();
    auto* pass = cover->gameObject()->AddComponent<ZyPassClickButton>();
    pointertest::Click(pointertest::At(0, 0));
    EXPECT_EQ(belowClicks, 1);
    // Outside the button only the cover is hit: nothing happens.
    pointertest::Click(pointertest::At(400, 600));
    EXPECT_EQ(belowClicks, 1);
    (void)pass;
}

TEST_F(ZySmallViewsTest, TheRefusalButtonFadesInAfterItsDelayAndStopsWhenDisabled) {
    auto* object = engine::GameObject::Create("NoThanks");
    auto* image = object->AddComponent<engine::Image>();
    object->AddComponent<ZyNoThanksFade>()->noThankDelayTime = 1;
    Frames(1);
    EXPECT_FLOAT_EQ(image->color.a, 0.f);
    // 61 frames in all, about one second at 60 a second: the delay has just run out and the fade
    // has barely begun. The 31 frames after it are enough to finish the fade.
    Frames(60);
    EXPECT_LT(image->color.a, 0.1f);
    Frames(31);
    EXPECT_FLOAT_EQ(image->color.a, 1.f);

    // Disabled during its fade: it stops where it is.
    auto* second = engine::GameObject::Create("NoThanks2");
    auto* secondImage = second->AddComponent<engine::Image>();
    second->AddComponent<ZyNoThanksFade>()->noThankDelayTime = 0;
    // With no delay, 15 frames land in the middle of the fade, so the alpha kept below is neither
    // 0 nor 1.
    Frames(15);
    second->GetComponent<ZyNoThanksFade>()->SetEnabled(false);
    const float stopped = secondImage->color.a;
    EXPECT_GT(stopped, 0.f);
    EXPECT_LT(stopped, 1.f);
    Frames(60);
    EXPECT_FLOAT_EQ(secondImage->color.a, stopped);
    // Destroyed during its delay: its tween goes with it.
    auto* third = engine::GameObject::Create("NoThanks3");
    third->AddComponent<engine::Image>();
    third->AddComponent<ZyNoThanksFade>();
    Frames(1);
    engine::Destroy(third);
    // Nothing is checked after these four seconds of frames. The test passes if no leftover tween
    // touches the destroyed image.
    Frames(240);
}

TEST_F(ZySmallViewsTest, ViewReportsCarryTheScenesEntranceNameAndOutliveTheView) {
    auto* object = engine::GameObject::Create("Box");
    auto* view = object->AddComponent<ZyView>();
    view->sceneType = SceneType::OfflineBox;
    view->ReportEvent_buttomClickCancel();
    // Read before the second report is sent, since that one would become the last. The answer to
    // this id must still log offline_box, although the view's type has changed to Slot by then.
    const std::string id = host->LastId();
    view->sceneType = SceneType::Slot;
    view->ReportEvent_pageQuitClick();
    EXPECT_EQ(Reports(ZyView::kButtomClickCancelEvent).at(0),
              (nlohmann::json{{"entrance", std::string(FrameConst::kStaticOfflineBox)}}));
    EXPECT_EQ(Reports(ZyView::kPageQuitClickEvent).at(0),
              (nlohmann::json{{"entrance", std::string(FrameConst::kStaticSlot)}}));
    // The host's answer comes after the view is gone: it only logs.
    engine::Destroy(object);
    Frames(1);
    engine::LogCapture log;
    // The answer is the report's id, a bar and the status. The log capture is set up first so that
    // the line written during this call is caught.
    gaming->SDKCallBack(id + "|" + std::string(PlatformUtil::kSuccessStatus));
    EXPECT_TRUE(log.Contains(std::string(ZyView::kReportLog) + "{\"entrance\":\"offline_box\"}"));
}

}  // namespace
