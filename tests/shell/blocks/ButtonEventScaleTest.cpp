/*
 * Checks that pointer presses shrink a control to 0.9 and releases bring it back to 1, except when
 * its button is disabled. Events go straight to the listener found on the object, and time is run
 * on after each one so that the scaling has finished when it is measured.
 */
#include "shell/blocks/ButtonEventScale.h"

#include <gtest/gtest.h>

#include "engine/ui/PointerEventData.h"
#include "foundation/events/EventListener.h"
#include "shell/ShellTestUtil.h"

namespace {

class ButtonEventScaleTest : public shelltest::ShellTest {};

TEST_F(ButtonEventScaleTest, APressScalesDownAndAReleaseBackOnlyWhileTheButtonIsInteractable) {
    struct Case {
        const char* name;
        bool hasButton;
        bool interactable;
        float pressed;
    } cases[] = {
        {"interactable button", true, true, 0.9f},
        {"no button", false, true, 0.9f},
        {"disabled button", true, false, 1.f},
    };
    for (const Case& c : cases) {
        engine::GameObject* go = UiChild(host->gameObject(), c.name);
        // Without a button the row's interactable value is not used.
        if (c.hasButton) go->AddComponent<engine::Button>()->interactable = c.interactable;
        go->AddComponent<ButtonEventScale>();
        auto* listener = go->GetComponent<Halvik::EventListener>();
        // The test adds no listener itself; it has to come with the scaling component.
        ASSERT_NE(listener, nullptr) << c.name;
        engine::PointerEventData event;
        listener->OnPointerDown(event);
        Seconds(0.3f);
        EXPECT_FLOAT_EQ(go->transform()->localScale().x, c.pressed) << c.name;
        listener->OnPointerUp(event);
        Seconds(0.3f);
        EXPECT_FLOAT_EQ(go->transform()->localScale().x, 1.f) << c.name;
    }
}

}  // namespace
