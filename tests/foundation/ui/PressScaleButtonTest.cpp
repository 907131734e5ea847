/*
 * Checks a button that shrinks while held, fires on release after a short tap, and after a hold of
 * about a second fires at once and stays locked down. Pointer events go straight to the object's
 * listener, and frames supply the time for the hold and the scaling. Each click records the
 * component's two state flags as they stand at that moment, so the tests also prove the order in
 * which state changes and click happen.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"
#include "foundation/FoundationTestUtil.h"
#include "foundation/events/EventListener.h"
#include "foundation/ui/PressScaleButton.h"

namespace {

class PressScaleButtonTest : public foundationtest::FoundationTest {
protected:
    void SetUp() override {
        FoundationTest::SetUp();
        go = engine::GameObject::Create("Spin");
        button = go->AddComponent<engine::Button>();
        press = go->AddComponent<PressScaleButton>();
        // The flags are read inside the click callback, because they may differ once the event has
        // finished.
        button->onClick.AddListener([this]() { clicks.emplace_back(press->IsPressed(), press->IsResetting()); });
        listener = Halvik::EventListener::Get(go);
        Frames(10);  // game time past zero
    }
    void Enter() { listener->OnPointerEnter(data); }
    void Exit() { listener->OnPointerExit(data); }
    void Down() { listener->OnPointerDown(data); }
    void Up() { listener->OnPointerUp(data); }
    float ScaleY() const { return go->transform()->localScale().y; }

    engine::GameObject* go = nullptr;
    engine::Button* button = nullptr;
    PressScaleButton* press = nullptr;
    Halvik::EventListener* listener = nullptr;
    engine::PointerEventData data{nullptr};
    // (IsPressed, IsResetting) at each click.
    std::vector<std::pair<bool, bool>> clicks;
};

TEST_F(PressScaleButtonTest, AShortTapFiresOnReleaseAndScalesBack) {
    Enter();
    Down();
    Frames(54);  // 0.9 s
    EXPECT_TRUE(clicks.empty());
    EXPECT_FLOAT_EQ(ScaleY(), 0.8f);
    Up();
    // Neither flag is set on a plain tap. The 15 frames that follow, a quarter of a second, are
    // enough to return to full size.
    EXPECT_EQ(clicks, (std::vector<std::pair<bool, bool>>{{false, false}}));
    Frames(15);
    EXPECT_FLOAT_EQ(ScaleY(), 1.f);
    // The button's own click event was taken over.
    button->Press();
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(PressScaleButtonTest, AHoldFiresOnceAndLocksUntilTheNextTap) {
    Enter();
    Down();
    Frames(62);
    // 62 frames are about 1.03 s, past the hold time that 0.9 s did not reach. The click comes
    // while the pointer is still down, with the lock already set.
    EXPECT_EQ(clicks, (std::vector<std::pair<bool, bool>>{{true, false}}));
    EXPECT_TRUE(press->IsPressed());
    Up();
    // The release that ends a hold must not fire a second click.
    EXPECT_EQ(clicks.size(), 1u);
    Frames(15);
    EXPECT_FLOAT_EQ(ScaleY(), 0.7f);

    // A tap outside leaves the lock; a tap inside releases it.
    Down();
    Exit();
    Up();
    EXPECT_EQ(clicks.size(), 1u);
    EXPECT_TRUE(press->IsPressed());
    Enter();
    Down();
    Up();
    // The lock is already open when this click fires, and the resetting flag tells listeners that
    // the tap was the one that released it.
    EXPECT_EQ(clicks.back(), std::make_pair(false, true));
    EXPECT_FALSE(press->IsPressed());
    Frames(15);
    EXPECT_FLOAT_EQ(ScaleY(), 1.f);
}

TEST_F(PressScaleButtonTest, ReleasingOutsideFiresNothingButScalesBack) {
    Enter();
    Down();
    Frames(15);
    Exit();
    Up();
    EXPECT_TRUE(clicks.empty());
    Frames(15);
    EXPECT_FLOAT_EQ(ScaleY(), 1.f);
}

TEST_F(PressScaleButtonTest, AnUnusableButtonIgnoresPresses) {
    button->interactable = false;
    Enter();
    Down();
    // Long enough for a hold to fire if the press had been accepted.
    Frames(70);
    Up();
    EXPECT_TRUE(clicks.empty());
    EXPECT_FLOAT_EQ(ScaleY(), 1.f);

    // Without a button nothing happens at all.
    engine::GameObject* bare = engine::GameObject::Create("Bare");
    bare->AddComponent<PressScaleButton>();
    Halvik::EventListener* bareListener = Halvik::EventListener::Get(bare);
    bareListener->OnPointerDown(data);
    Frames(70);
    bareListener->OnPointerUp(data);
    EXPECT_FLOAT_EQ(bare->transform()->localScale().y, 1.f);
}

TEST_F(PressScaleButtonTest, UnPressReleasesTheLock) {
    Enter();
    Down();
    Frames(62);
    ASSERT_TRUE(press->IsPressed());
    // Releases the lock from code while the pointer is still down; the scale then returns without
    // a tap.
    press->UnPress();
    EXPECT_FALSE(press->IsPressed());
    Frames(15);
    EXPECT_FLOAT_EQ(ScaleY(), 1.f);
}

}  // namespace
