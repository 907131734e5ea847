/*
 * Checks a menu button that slides a panel between its starting place and an end marker, swapping
 * its own sprite on the way. The fixture puts the panel at y = -5 and the marker at y = 2, wires
 * the button's click to the menu and runs one frame before each test. The button is locked for the
 * length of a slide, so clicks cannot overlap.
 */
#include "slot/presentation/hud/GameMenuButtonBeh.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "slot/presentation/PresentationTestUtil.h"

namespace {

class GameMenuButtonBehTest : public presentationtest::PresentationTest {
protected:
    void SetUp() override {
        PresentationTest::SetUp();
        normal = std::make_shared<engine::Sprite>();
        pressed = std::make_shared<engine::Sprite>();
        auto* go = Make("MenuButton");
        image = go->AddComponent<engine::Image>();
        image->sprite = normal;
        button = go->AddComponent<engine::Button>();
        button->targetGraphic = image;
        button->spriteState.pressedSprite = pressed;
        menu = go->AddComponent<GameMenuButtonBeh>();
        // The click is connected here by hand; without this listener Press would never reach the
        // menu.
        button->onClick.AddListener([this] { menu->Click(); });
        panel = Make("Panel")->transform();
        panel->SetPosition({0.f, -5.f, 0.f});
        end = Make("End")->transform();
        end->SetPosition({0.f, 2.f, 0.f});
        menu->menuPanel = panel;
        menu->endT = end;
        Frames(1);
    }

    std::shared_ptr<engine::Sprite> normal;
    std::shared_ptr<engine::Sprite> pressed;
    engine::Image* image = nullptr;
    engine::Button* button = nullptr;
    GameMenuButtonBeh* menu = nullptr;
    engine::Transform* panel = nullptr;
    engine::Transform* end = nullptr;
};

TEST_F(GameMenuButtonBehTest, TwoClicksSlideThePanelOutAndBack) {
    EXPECT_EQ(menu->b.Get(), button);
    button->Press();
    EXPECT_FALSE(button->interactable) << "no clicks while the panel moves";
    EXPECT_EQ(image->sprite, pressed);
    button->Press();  // ignored: not interactable
    Frames(3);
    EXPECT_GT(panel->position().y, -5.f);
    // Nine frames in all cover the whole slide, after which the button must accept clicks again.
    Frames(6);
    EXPECT_NEAR(panel->position().y, 2.f, 1e-4f);
    EXPECT_TRUE(button->interactable);
    EXPECT_FALSE(menu->menuAtStart);

    button->Press();
    EXPECT_EQ(image->sprite, normal);
    Frames(9);
    // The way back ends at the position the panel had before the first click.
    EXPECT_NEAR(panel->position().y, -5.f, 1e-4f);
    EXPECT_TRUE(button->interactable);
    EXPECT_TRUE(menu->menuAtStart);
}

TEST_F(GameMenuButtonBehTest, WithoutPanelOrEndMarkerAClickDoesNothing) {
    // Each reference is cleared in turn. The click has to give up before it locks the button,
    // swaps the sprite or flips menuAtStart.
    menu->endT.Reset();
    menu->Click();
    EXPECT_TRUE(menu->menuAtStart);
    EXPECT_TRUE(button->interactable);
    EXPECT_EQ(image->sprite, normal);
    menu->endT = end;
    menu->menuPanel.Reset();
    menu->Click();
    EXPECT_TRUE(menu->menuAtStart);
}

}  // namespace
