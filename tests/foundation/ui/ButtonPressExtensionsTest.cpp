/*
 * Checks the helpers that give a button its pressed look and those that set sprites and texts.
 * Pressing exchanges the image's sprite with the button's pressed sprite, and releasing exchanges
 * them back, so the two fields together always hold both pictures. The helpers accept null
 * targets, so callers need not check first.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/FoundationTestUtil.h"
#include "foundation/text/TextExtensions.h"
#include "foundation/ui/ButtonPressExtensions.h"
#include "foundation/ui/ImageExtensions.h"

namespace {

// Square sprites with a given side; tests compare them by pointer, so each call gives a distinct
// one.
std::shared_ptr<engine::Sprite> MakeSprite(const char* name, int size) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = name;
    sprite->width = size;
    sprite->height = size;
    return sprite;
}

class ButtonPressExtensionsTest : public foundationtest::FoundationTest {};

TEST_F(ButtonPressExtensionsTest, PressedLookIsCapturedOnce) {
    engine::GameObject* go = engine::GameObject::CreateWith<engine::RectTransform>("Spin");
    auto* image = go->AddComponent<engine::Image>();
    auto* button = go->AddComponent<engine::Button>();
    button->targetGraphic = image;
    auto normal = MakeSprite("normal", 10);
    auto pressed = MakeSprite("pressed", 10);
    image->sprite = normal;
    button->spriteState.pressedSprite = pressed;

    ButtonPressExtensions::SetPressed(button);
    EXPECT_EQ(image->sprite, pressed);
    EXPECT_EQ(button->spriteState.pressedSprite, normal);
    // A second press without a release must change nothing. Exchanging again would bring the
    // normal sprite back while the button is held.
    ButtonPressExtensions::SetPressed(button);
    EXPECT_EQ(image->sprite, pressed);
    ButtonPressExtensions::Release(button);
    EXPECT_EQ(image->sprite, normal);
    EXPECT_EQ(button->spriteState.pressedSprite, pressed);
    ButtonPressExtensions::SetPressed(nullptr);
    ButtonPressExtensions::Release(nullptr);
}

TEST_F(ButtonPressExtensionsTest, NullSafeTextAndImageSetters) {
    engine::GameObject* go = engine::GameObject::CreateWith<engine::RectTransform>("Icon");
    auto* image = go->AddComponent<engine::Image>();
    // The last argument makes the rectangle take the sprite's own size, here 64 by 64.
    ImageExtensions::SetImageSprite(image, MakeSprite("big", 64), true);
    EXPECT_EQ(image->rectTransform()->sizeDelta(), (engine::Vector2{64, 64}));
    // A null sprite clears the picture but leaves the size alone, as there is nothing to measure.
    ImageExtensions::SetImageSprite(image, nullptr, true);
    EXPECT_EQ(image->sprite, nullptr);
    EXPECT_EQ(image->rectTransform()->sizeDelta(), (engine::Vector2{64, 64}));
    ImageExtensions::SetImageSprite(nullptr, MakeSprite("x", 1), true);
    // The cast gives the null pointer its Text type.
    TextExtensions::SetText(static_cast<engine::Text*>(nullptr), "x");
    auto* text = engine::GameObject::CreateWith<engine::RectTransform>("Label")->AddComponent<engine::Text>();
    TextExtensions::SetText(text, "win");
    EXPECT_EQ(text->text(), "win");
}

}  // namespace
