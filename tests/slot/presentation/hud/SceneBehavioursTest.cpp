/*
 * Checks four small scene components on their own: timed destruction, an active-state toggle,
 * copying a template under a holder, and a click relay. They share nothing but the presentation
 * fixture, and each test calls the component directly and looks at the scene objects or a counter.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "slot/presentation/PresentationTestUtil.h"
#include "slot/presentation/effects/DelayDestroy.h"
#include "slot/presentation/effects/TemplateInstantiator.h"
#include "slot/presentation/hud/ActiveToggle.h"
#include "slot/presentation/input/Inspector_Button.h"

namespace {

using SceneBehavioursTest = presentationtest::PresentationTest;

TEST_F(SceneBehavioursTest, DelayDestroyRemovesItsObjectAfterItsTime) {
    auto* go = Make("Short");
    // Kept inactive until time is set, so the delay is in place when the component starts.
    go->SetActive(false);
    go->AddComponent<DelayDestroy>()->time = 0.5f;
    // The reference turns false once the object is destroyed, where a raw pointer would dangle.
    const engine::Ref<engine::GameObject> object(go);
    go->SetActive(true);
    // At 60 frames a second, 25 frames are about 0.42 s, still short of 0.5; ten more make about
    // 0.58 s.
    Frames(25);
    EXPECT_TRUE(object);
    Frames(10);
    EXPECT_FALSE(object);
}

TEST_F(SceneBehavioursTest, ActiveToggleFlipsItsObject) {
    auto* go = Make("Panel");
    auto* toggle = go->AddComponent<ActiveToggle>();
    toggle->Toggle();
    EXPECT_FALSE(go->activeSelf());
    toggle->Toggle();
    EXPECT_TRUE(go->activeSelf());
    toggle->SetEnabled(false);  // a disabled toggle counts as not running: the object shows
    toggle->Toggle();
    EXPECT_TRUE(go->activeSelf());
}

TEST_F(SceneBehavioursTest, TemplateInstantiatorCopiesUnderItself) {
    auto* holder = Make("Holder");
    auto* instantiator = holder->AddComponent<TemplateInstantiator>();
    instantiator->InstantiateTemplate();  // no template: nothing
    EXPECT_EQ(holder->transform()->childCount(), 0);
    auto* original = Make("Coin");
    original->SetActive(false);
    instantiator->template_ = original;
    instantiator->InstantiateTemplate();
    instantiator->InstantiateTemplate();
    ASSERT_EQ(holder->transform()->childCount(), 2);
    // The copy is switched on although its template is inactive, and the template itself stays
    // off.
    EXPECT_TRUE(holder->transform()->GetChild(0)->gameObject()->activeSelf());
    EXPECT_FALSE(original->activeSelf());
}

TEST_F(SceneBehavioursTest, InspectorButtonRelaysItsClick) {
    auto* relay = Make("Relay")->AddComponent<Inspector_Button>();
    relay->FirstButton_Click();  // nobody listening
    int clicks = 0;
    relay->clickFirstEvent.AddListener([&clicks] { ++clicks; });
    relay->FirstButton_Click();
    // The click made before anyone listened is not kept for later, so the count is 1.
    EXPECT_EQ(clicks, 1);
}

}  // namespace
