/*
 * Steps one GameUtil through frame time to check its busy indicator, its delayed calls and its
 * guide mask. The fixture builds a small canvas by hand and hands the mask and the indicator to
 * the component before activating it. Finished guides are seen through a global event, whose
 * handler appends to a list that lasts across tests and is therefore emptied in SetUp.
 */
#include "shell/GameUtil.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "foundation/events/EventCenter.h"
#include "foundation/events/GameEvents.h"
#include "shell/ShellTestUtil.h"

namespace {

// The handler is a plain function with no access to the fixture, so the names live in a static.
// Using a plain function also lets TearDown unregister by the same address.
std::vector<std::string>& Finished() {
    static std::vector<std::string> names;
    return names;
}
void OnFinished(std::string name) { Finished().push_back(std::move(name)); }

class GameUtilTest : public shelltest::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        Finished().clear();
        EventCenter::Register(GameEvents::kGuideFinished, &OnFinished);
        engine::GameObject* canvas = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
        canvas->AddComponent<engine::Canvas>();
        engine::GameObject* maskObject = UiChild(canvas, "GuideMask");
        maskObject->AddComponent<engine::Image>();
        UiChild(maskObject, "Pointer");
        maskObject->SetActive(false);
        mask = maskObject->AddComponent<GuideMask>();
        loading = UiChild(canvas, "Loading");
        loading->SetActive(false);
        engine::GameObject* utilObject = engine::GameObject::Create("GameUtil");
        // Kept inactive until both fields are set, so that anything the component does on becoming
        // active finds them filled.
        utilObject->SetActive(false);
        util = utilObject->AddComponent<GameUtil>();
        util->guideMask = mask;
        util->loading = loading;
        utilObject->SetActive(true);
        button = UiChild(canvas, "Button");
    }
    void TearDown() override {
        EventCenter::Unregister(GameEvents::kGuideFinished, &OnFinished);
        ShellTest::TearDown();
    }

    GuideMask* mask = nullptr;
    engine::GameObject* loading = nullptr;
    GameUtil* util = nullptr;
    engine::GameObject* button = nullptr;
};

TEST_F(GameUtilTest, TheBusyIndicatorShowsOnceAndHidesThreeSecondsAfterTheFirstCall) {
    // The result tells whether the indicator was already showing: false for the first call, true
    // for the second.
    EXPECT_FALSE(util->ShowLoading());
    EXPECT_TRUE(loading->activeSelf());
    Seconds(1.f);
    EXPECT_TRUE(util->ShowLoading());
    // 2.9 seconds after the first call it still shows, and at 3.1 it is gone. Had the second call
    // restarted the timer, it would have stayed until 4.0.
    Seconds(1.9f);
    EXPECT_TRUE(loading->activeSelf());
    Seconds(0.2f);
    EXPECT_FALSE(loading->activeSelf());
}

TEST_F(GameUtilTest, DelaysAndWaitsRunOnFrameTime) {
    int delayed = 0;
    bool waited = false;
    util->Delay(0.5f, [&] { ++delayed; });
    util->WaitFor(1.f).Then([&] { waited = true; });
    std::string loaded;
    util->LoadAsset("any/path").Then([&](const std::string& text) { loaded = text; });
    // The checks fall at 0.45, 0.55, 1.05 and 2.05 seconds, on either side of the 0.5 second delay
    // and the 1 second wait. The asset text arrives between the last two.
    Seconds(0.45f);
    EXPECT_EQ(delayed, 0);
    Seconds(0.1f);
    EXPECT_EQ(delayed, 1);
    EXPECT_FALSE(waited);
    Seconds(0.5f);
    EXPECT_TRUE(waited);
    EXPECT_TRUE(loaded.empty());
    Seconds(1.f);
    EXPECT_EQ(loaded, GameUtil::kLoadAssetText);
}

TEST_F(GameUtilTest, AGuideFramesItsTargetAfterItsDelayAndFinishesWhenHidden) {
    util->HideGuideMask();
    EXPECT_TRUE(Finished().empty()) << "no current guide, no event";

    button->SetActive(false);
    // An inactive target is refused outright: the guide is neither recorded as shown nor made
    // current.
    util->ShowGuideMask(button, "inactive", 0.f);
    EXPECT_FALSE(util->HasShowGuideMask("inactive"));
    EXPECT_FALSE(util->GetCurGuide().has_value());

    button->SetActive(true);
    util->ShowGuideMask(button, "gold", 0.5f);
    // The guide counts as shown and current at once, although the mask itself stays hidden until
    // the 0.5 second delay has passed.
    EXPECT_TRUE(util->HasShowGuideMask("gold"));
    EXPECT_EQ(util->GetCurGuide(), "gold");
    auto* image = button->GetComponent<engine::Image>();
    ASSERT_NE(image, nullptr) << "a frameable image is added";
    // The added image is fully transparent, so the mask has something to frame while the button
    // looks the same.
    EXPECT_EQ(image->color.a, 0.f);
    EXPECT_EQ(mask->target.Get(), image);
    Seconds(0.4f);
    EXPECT_FALSE(mask->gameObject()->activeSelf());
    Seconds(0.2f);
    EXPECT_TRUE(mask->gameObject()->activeSelf());

    // A second guide replaces the first without finishing it.
    util->ShowGuideMask(button, "cash", 0.f);
    EXPECT_TRUE(Finished().empty());
    util->HideGuideMask();
    EXPECT_FALSE(mask->gameObject()->activeSelf());
    EXPECT_EQ(Finished(), std::vector<std::string>{"cash"});
    EXPECT_FALSE(util->GetCurGuide().has_value());
    // Hiding cleared the current guide, so a second hide sends no event and the count stays at 1.
    util->HideGuideMask();
    EXPECT_EQ(Finished().size(), 1u);
}

}  // namespace
