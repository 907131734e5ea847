/*
 * Exercises three guide overlays: one that leads to a button's click, a daily bonus overlay and a
 * plain pointing guide. The fixture builds a small screen whose button counts its clicks, so a
 * test can tell that a guided press still does the button's own work, and does it once. Guides are
 * found through SDKUIManager and disappear from it when closed. While a guide points, it may put a
 * canvas with a higher order on the button, and it has to take that canvas away again at the end.
 */
#include "reward/features/guides/ZyGuideViews.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "reward/core/RewardTest.h"
#include "reward/core/views/SDKUIManager.h"

namespace {

class ZyGuideViewsTest : public rewardtest::RewardTest {
protected:
    // A screen drawn at order with one action button counting its clicks.
    engine::Button* Screen(int order) {
        engine::GameObject* screen = engine::GameObject::Create("Screen");
        // The order goes on the screen's canvas and the button starts without one, so a canvas
        // found on the button later was put there by a guide.
        screen->AddComponent<engine::Canvas>()->sortingOrder = order;
        engine::GameObject* go = engine::GameObject::CreateWith<engine::RectTransform>("Action", screen->transform());
        go->AddComponent<engine::Image>();
        auto* button = go->AddComponent<engine::Button>();
        // The listener counts into the fixture, so every button a test creates adds to the same
        // total.
        button->onClick.AddListener([this] { ++actions; });
        return button;
    }
    static ZyGuideView_ButtonClick* ClickGuide() {
        engine::GameObject* view = SDKUIManager::Instance().GetCommonView(SceneCommonType::GuideView_ButtonClick);
        return view ? view->GetComponent<ZyGuideView_ButtonClick>() : nullptr;
    }
    // A canvas alone is not a lift; it must also override sorting.
    static bool Lifted(engine::Component* element) {
        const auto* canvas = element->GetComponent<engine::Canvas>();
        return canvas && canvas->overrideSorting;
    }
    int actions = 0;
};

TEST_F(ZyGuideViewsTest, AForcedGuideLiftsTheButtonWhichDoesItsJobThenEndsTheGuide) {
    engine::Button* action = Screen(40);
    ZyGuideView_ButtonClick::ShowView(action, true);
    ZyGuideView_ButtonClick* guide = ClickGuide();
    ASSERT_NE(guide, nullptr);
    // The orders build up from the screen's 40: guide 41, raised button 42, hand 43.
    EXPECT_EQ(guide->GetComponent<engine::Canvas>()->sortingOrder, 41);
    Frames(1);
    EXPECT_TRUE(guide->LockMask->activeSelf());
    EXPECT_FALSE(guide->guideHand->gameObject()->activeSelf());
    guide->tapArea->Press();  // forced: taps elsewhere do nothing
    // The hand appears after a short delay. The earlier tap must neither have closed the guide nor
    // replaced it, hence the comparison with the same pointer.
    Frames(7);
    ASSERT_EQ(ClickGuide(), guide);
    EXPECT_TRUE(guide->guideHand->gameObject()->activeSelf());
    EXPECT_EQ(guide->guideHand->GetComponent<engine::Canvas>()->sortingOrder, 43);
    EXPECT_TRUE(Lifted(action));
    EXPECT_EQ(action->GetComponent<engine::Canvas>()->sortingOrder, 42);
    EXPECT_NE(action->GetComponent<engine::GraphicRaycaster>(), nullptr);

    action->Press();
    Frames(1);
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(ClickGuide(), nullptr);
    // The canvas and raycaster are removed, not just disabled, which leaves the button as Screen
    // built it.
    EXPECT_EQ(action->GetComponent<engine::Canvas>(), nullptr);
    EXPECT_EQ(action->GetComponent<engine::GraphicRaycaster>(), nullptr);
    // Its own click event is back: one click, one action.
    action->Press();
    EXPECT_EQ(actions, 2);
}

TEST_F(ZyGuideViewsTest, AnUnforcedGuideEndsOnATapAndAScreenAtOrderZeroGetsNone) {
    // Both a screen at order 0 and a null button are refused without a view being opened.
    ZyGuideView_ButtonClick::ShowView(Screen(0), false);
    EXPECT_EQ(ClickGuide(), nullptr);
    ZyGuideView_ButtonClick::ShowView(nullptr, false);
    EXPECT_EQ(ClickGuide(), nullptr);

    engine::Button* action = Screen(10);
    ZyGuideView_ButtonClick::ShowView(action, false);
    Frames(8);
    ZyGuideView_ButtonClick* guide = ClickGuide();
    ASSERT_NE(guide, nullptr);
    EXPECT_FALSE(guide->LockMask->activeSelf());
    // Without force the guide leaves the button in its place and shows no LockMask, and a tap on
    // the tap area is enough to end it.
    EXPECT_FALSE(Lifted(action));
    guide->tapArea->Press();
    Frames(1);
    EXPECT_EQ(ClickGuide(), nullptr);
}

TEST_F(ZyGuideViewsTest, TheDailyBonusOverlayShowsUntilTappedOnce) {
    ZyGuideView_DailyBonus::ShowView(30);
    engine::GameObject* view = SDKUIManager::Instance().GetCommonView(SceneCommonType::GuideView_DailyBonus);
    ASSERT_NE(view, nullptr);
    // CloseView alone leaves the key at 0, so the next ShowView opens the overlay again. The tap
    // is what records it, after which ShowView does nothing.
    view->GetComponent<ZyGuideView_DailyBonus>()->CloseView();  // closed by other means: not done
    Frames(1);
    EXPECT_EQ(engine::Prefs::GetInt(ZyGuideView_DailyBonus::kDoneKey, 0), 0);
    ZyGuideView_DailyBonus::ShowView(30);
    view = SDKUIManager::Instance().GetCommonView(SceneCommonType::GuideView_DailyBonus);
    ASSERT_NE(view, nullptr);
    view->GetComponent<ZyGuideView_DailyBonus>()->tapArea->Press();
    Frames(1);
    EXPECT_EQ(engine::Prefs::GetInt(ZyGuideView_DailyBonus::kDoneKey, 0), 1);
    ZyGuideView_DailyBonus::ShowView(30);
    EXPECT_EQ(SDKUIManager::Instance().GetCommonView(SceneCommonType::GuideView_DailyBonus), nullptr);
}

TEST_F(ZyGuideViewsTest, ThePlainGuidePointsAtTheButtonWhoseClickClosesIt) {
    engine::Button* action = Screen(20);
    // This guide takes its order from the caller and not from the screen: 50 gives the button 51
    // and the hand 52, although the screen is drawn at 20.
    ZyGuideView* guide = ZyGuideView::ShowView(50);
    ASSERT_NE(guide, nullptr);
    // The guide opens without a target; ShowButton gives it one, moves the pointer there and
    // raises the button.
    guide->ShowButton(action);
    Frames(1);
    EXPECT_NE(guide->target->localPosition(), (engine::Vector3{}));  // moved onto the button
    EXPECT_EQ(guide->hand->GetComponent<engine::Canvas>()->sortingOrder, 52);
    EXPECT_EQ(action->GetComponent<engine::Canvas>()->sortingOrder, 51);
    action->Press();
    Frames(1);
    // The guide closes on the button's click without swallowing it: the action runs once and the
    // added canvas is gone.
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(SDKUIManager::Instance().GetCommonView(SceneCommonType::GuideView), nullptr);
    EXPECT_EQ(action->GetComponent<engine::Canvas>(), nullptr);
}

}  // namespace
