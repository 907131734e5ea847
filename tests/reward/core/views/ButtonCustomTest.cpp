/*
 * Drives ButtonCustom with hand-made pointer events and reads the x scale of its transform once
 * the animation has had frames to run. Each case builds its own button, so no press state passes
 * from one to the next.
 */
#include "reward/core/views/ButtonCustom.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "foundation/FoundationTestUtil.h"

namespace {

class ButtonCustomTest : public foundationtest::FoundationTest {};

TEST_F(ButtonCustomTest, APressShrinksTheButtonOnlyWithItsSwitchOnAndWhileInteractable) {
    struct Case {
        const char* name;
        bool scaleOn;
        bool interactable;
        float pressed;
    } cases[] = {
        {"switch on", true, true, 0.9f},
        {"switch off", false, true, 1.f},
        {"not interactable", true, false, 1.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* button = engine::GameObject::Create(c.name)->AddComponent<ButtonCustom>();
        button->isOpenClickScale = c.scaleOn;
        button->interactable = c.interactable;
        int clicks = 0;
        button->onClick.AddListener([&clicks] { ++clicks; });
        engine::PointerEventData event;
        button->OnPointerDown(event);
        // Fifteen frames give the scale time to settle at 0.9 before it is read.
        Frames(15);
        EXPECT_FLOAT_EQ(button->transform()->localScale().x, c.pressed);
        button->OnPointerUp(event);
        button->OnPointerClick(event);
        Frames(15);
        EXPECT_FLOAT_EQ(button->transform()->localScale().x, 1.f);
        // The click depends on interactable alone: the case with the scale switch off still counts
        // one.
        EXPECT_EQ(clicks, c.interactable ? 1 : 0);
    }
}

TEST_F(ButtonCustomTest, AButtonHiddenWhilePressedShowsAgainAtItsNormalSize) {
    auto* button = engine::GameObject::Create("Play")->AddComponent<ButtonCustom>();
    button->isOpenClickScale = true;
    engine::PointerEventData event;
    button->OnPointerDown(event);
    Frames(15);
    button->gameObject()->SetActive(false);
    Frames(15);
    button->gameObject()->SetActive(true);
    // No OnPointerUp arrives and no frame runs after the reactivation, so the pressed scale must
    // already be gone when SetActive(true) returns.
    EXPECT_FLOAT_EQ(button->transform()->localScale().x, 1.f);
}

}  // namespace
