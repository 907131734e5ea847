/*
 * Checks how PanelManager swaps main panels, with and without a slide. The fixture lays out left,
 * mid and right as neighbours plus one popup; the tests then show panels, swipe or press arrows,
 * and step frames to watch positions, active flags and the count of running animations. That count
 * and the current main panel live in PanelManager's static state, so the order of calls within a
 * test matters. A running slide refuses most requests to show a panel, so a test lets one slide
 * finish before it starts the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/PanelTestUtil.h"
#include "foundation/panels/PanelManager.h"

using paneltest::Take;

namespace {

class PanelManagerSlideTest : public paneltest::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        // The handlers write journal entries such as ctx.PostEnable.right, which Take hands back
        // for the tests to compare.
        for (const char* name : {"left", "mid", "right", "pop"}) paneltest::PublishHandlers(name);
        leftObj = AddPanelObject("Left");
        midObj = AddPanelObject("Mid");
        rightObj = AddPanelObject("Right");
        popObj = AddPanelObject("Pop");
        AddModalObject();
        // A home position other than zero shows that a slide returns to where the panel was
        // placed: a panel that simply ended at x = 0 would fail the checks for 10.
        for (engine::GameObject* go : {leftObj, midObj, rightObj}) go->transform()->SetLocalPosition({10.f, 0.f, 0.f});
        // The entries with "true" take the place of the main module when shown; pop has no such
        // value and joins the popups instead.
        Init({{"left", {"Left", "true"}}, {"mid", {"Mid", "true"}}, {"right", {"Right", "true"}}, {"pop", {"Pop"}}});
        // One call is enough for all three panels: left gets mid as its right neighbour, and right
        // gets mid as its left one.
        PanelManager::SetSlideNeighbor("mid", "left", "right");
    }
    // Relies on a slide lasting no longer than 60 frames; a slower one would still be counted
    // afterwards and block the next ShowPanel.
    static void FinishSlides() { Frames(60); }

    engine::GameObject* leftObj = nullptr;
    engine::GameObject* midObj = nullptr;
    engine::GameObject* rightObj = nullptr;
    engine::GameObject* popObj = nullptr;
};

TEST_F(PanelManagerSlideTest, NeighboursSlideTheSameWayAndPostEnableWaitsForTheSlide) {
    PanelManager::CanSlide(true);
    PanelManager::ShowPanel("mid");  // no main panel yet: both neighbours set gives no slide
    EXPECT_EQ(PanelManager::AnimatingCount(), 0);
    // Drops the entries from showing mid, so the later checks see what the slide to right has
    // written.
    Take();

    // Right has no right neighbour: it enters from the right, and mid leaves to the left.
    PanelModule::Ptr right = PanelManager::ShowPanel("right");
    // The sign is the direction of travel along x: -1 moves left, so the panel starts one slide
    // distance to the right of its home.
    EXPECT_EQ(right->slideIn(), -1);
    EXPECT_EQ(PanelManager::MainModule(), right);
    // Two animations belong to one slide, the panel coming in and the one going out.
    EXPECT_EQ(PanelManager::AnimatingCount(), 2);
    EXPECT_FLOAT_EQ(rightObj->transform()->localPosition().x, 10.f + PanelManager::kSlideDistance);
    std::vector<std::string> journal = Take();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "ctx.PostEnable.right"), 0);
    // The leaving panel must stay active while it moves, or it would vanish at the start of the
    // slide; it is hidden at the end.
    EXPECT_TRUE(midObj->activeSelf());

    FinishSlides();
    EXPECT_EQ(PanelManager::AnimatingCount(), 0);
    EXPECT_FLOAT_EQ(rightObj->transform()->localPosition().x, 10.f);
    EXPECT_FLOAT_EQ(midObj->transform()->localPosition().x, 10.f - PanelManager::kSlideDistance);
    EXPECT_FALSE(midObj->activeSelf());
    EXPECT_EQ(Take(), std::vector<std::string>{"ctx.PostEnable.right"});

    // Back to the middle: from the left this time (the current main has no right neighbour).
    PanelModule::Ptr mid = PanelManager::ShowPanel("mid");
    EXPECT_EQ(mid->slideIn(), 1);
    FinishSlides();
    // The end of the first slide had left mid one slide distance to the left of 10, so this also
    // shows that coming back restores its home.
    EXPECT_FLOAT_EQ(midObj->transform()->localPosition().x, 10.f);
    EXPECT_FLOAT_EQ(rightObj->transform()->localPosition().x, 10.f + PanelManager::kSlideDistance);
}

TEST_F(PanelManagerSlideTest, WhileASlideRunsOnlyTheModalDialogShows) {
    PanelManager::CanSlide(true);
    PanelManager::ShowPanel("mid");
    // Makes the module before the slide starts, without showing it, so that the call by module can
    // be tested during the slide.
    PanelModule::Ptr pop = PanelManager::GetPanel("pop", true);
    PanelManager::ShowPanel("right");
    // Stops the test here if no slide is running, since the refusals below would then prove
    // nothing.
    ASSERT_GT(PanelManager::AnimatingCount(), 0);

    // A refused call by name answers with the shared empty module, while a call by module returns
    // that same module and leaves its object hidden. The return value alone therefore doesn't tell
    // a caller that the panel is visible.
    EXPECT_EQ(PanelManager::ShowPanel("left"), PanelManager::EmptyModule());
    EXPECT_EQ(PanelManager::ShowPanel(pop), pop);
    EXPECT_FALSE(popObj->activeSelf());
    // Creating only is allowed.
    EXPECT_FALSE(PanelManager::ShowPanel("left", PanelValue(), true)->IsEmpty());
    PanelModule::Ptr modal = PanelManager::ShowModal("Busy?");
    EXPECT_TRUE(modal->activeSelf());
    EXPECT_EQ(PanelManager::GetTopPanelName(), PanelManager::kModalName);

    FinishSlides();
    EXPECT_FALSE(PanelManager::ShowPanel("left")->IsEmpty());
}

TEST_F(PanelManagerSlideTest, WithoutSlidesTheOldPanelIsHiddenAtOnce) {
    PanelManager::ShowPanel("mid");
    PanelManager::ShowPanel("right");
    EXPECT_EQ(PanelManager::AnimatingCount(), 0);
    EXPECT_FALSE(midObj->activeSelf());
    EXPECT_FLOAT_EQ(rightObj->transform()->localPosition().x, 10.f);

    // A panel that never slides also keeps the next one from sliding.
    PanelManager::CanSlide(true);
    // The flag sits on right, the panel that leaves, yet it also gives mid a slideIn of 0, so the
    // swap happens at once.
    PanelManager::NoSlideAnim("right");
    PanelModule::Ptr mid = PanelManager::ShowPanel("mid");
    EXPECT_EQ(mid->slideIn(), 0);
    EXPECT_EQ(PanelManager::AnimatingCount(), 0);
    EXPECT_FALSE(rightObj->activeSelf());
}

TEST_F(PanelManagerSlideTest, SwipesShowNeighboursAndCloseTheTopPopup) {
    PanelManager::ShowPanel("mid");
    EXPECT_FALSE(PanelManager::SlideEnabled());
    // A swipe to the right shows the left neighbour; it switches slides on.
    PanelManager::SlideHorizontal(midObj, true);
    EXPECT_TRUE(PanelManager::SlideEnabled());
    EXPECT_EQ(PanelManager::MainModule()->name, "left");
    // Without this wait the next swipe would come during a slide, and its panel would be refused.
    FinishSlides();
    // Neighbours were recorded both ways.
    PanelManager::SlideHorizontal(leftObj, false);
    EXPECT_EQ(PanelManager::MainModule()->name, "mid");
    FinishSlides();
    // The edge has no neighbour that way.
    PanelManager::SlideHorizontal(midObj, false);
    FinishSlides();
    PanelManager::SlideHorizontal(rightObj, false);
    EXPECT_EQ(PanelManager::MainModule()->name, "right");

    PanelModule::Ptr pop = PanelManager::ShowPanel("pop");
    Take();
    // With a popup open, the swipe closes it as cancelled and leaves the main panel alone.
    PanelManager::SlideHorizontal(popObj, true);
    EXPECT_FALSE(popObj->activeSelf());
    EXPECT_TRUE(pop->isCancel);
    EXPECT_TRUE(PanelManager::Popups().empty());

    // Objects that are not panel roots, and panels that never slide, do nothing.
    PanelManager::SlideHorizontal(host, true);
    // Right does have mid as its left neighbour, so the flag is what keeps this swipe from
    // changing the main panel.
    PanelManager::MainModule()->SetNoSlide(true);
    PanelManager::SlideHorizontal(rightObj, true);
    EXPECT_EQ(PanelManager::MainModule()->name, "right");
}

TEST_F(PanelManagerSlideTest, SlideArrowsAppearAfterTheSlideAndSlideTheirWay) {
    engine::GameObject* arrows = AddChild(midObj, PanelManager::kSlideArrowsPath);
    AddButton(arrows, "BtnLeft");
    AddButton(arrows, "BtnRight");
    // Shown while slides are still off, so that mid has a main panel to slide away from.
    PanelManager::ShowPanel("left");
    PanelManager::CanSlide(true);

    PanelManager::ShowPanel("mid");
    EXPECT_FALSE(arrows->activeSelf());
    FinishSlides();
    EXPECT_TRUE(arrows->activeSelf());

    ButtonAt(midObj, PanelManager::kArrowRightPath)->Press();
    EXPECT_EQ(PanelManager::MainModule()->name, "right");
    EXPECT_FALSE(arrows->activeSelf());
}

TEST_F(PanelManagerSlideTest, WorldSlidesGoOutAndComeHome) {
    engine::GameObject* world = engine::GameObject::Create("World");
    int done = 0;
    // The callback runs while the world is still out at 5.4; afterwards the position goes back to
    // 0, which the check after the slide sees.
    PanelManager::SlideWorldOut(world->transform(), [&]() {
        ++done;
        EXPECT_FLOAT_EQ(world->transform()->localPosition().x, 5.4f);
    });
    FinishSlides();
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(world->transform()->localPosition().x, 0.f);

    PanelManager::SlideWorldIn(world->transform(), [&]() { ++done; });
    // Sliding in puts the world at 5.4 within the call itself, before a frame has passed, and then
    // brings it to 0.
    EXPECT_FLOAT_EQ(world->transform()->localPosition().x, 5.4f);
    FinishSlides();
    EXPECT_EQ(done, 2);
    EXPECT_FLOAT_EQ(world->transform()->localPosition().x, 0.f);

    // A slide whose object goes away still ends the busy state.
    PanelManager::SlideWorldOut(world->transform());
    // If the destroyed object's slide stayed in the count, later panels would be refused for good.
    engine::Destroy(world);
    FinishSlides();
    EXPECT_EQ(PanelManager::AnimatingCount(), 0);
}

}  // namespace
