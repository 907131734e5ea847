/*
 * Checks how pressing reel buttons on a HoldFeature changes its held reels, bet multiplier, label
 * and change event. The fixture fills the button and label lists while the object is inactive, so
 * the feature wakes with them in place. Each test then sends press and release pairs and compares
 * the state they leave. The event is subscribed after the first frame, so the recorded multipliers
 * come from the clicks alone.
 */
#include "slot/core/HoldFeature.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/world/TextMesh.h"
#include "slot/SlotTestUtil.h"
#include "slot/presentation/input/SceneButton.h"
#include "slot/presentation/input/TouchPadEventArgs.h"

namespace {

class HoldFeatureTest : public slottest::SlotTest {
protected:
    void SetUp() override {
        SlotTest::SetUp();
        engine::GameObject* object = engine::GameObject::Create("Hold");
        object->SetActive(false);
        hold = object->AddComponent<HoldFeature>();
        for (int i = 0; i < 5; ++i) {
            auto* button = engine::GameObject::Create("Hold" + std::to_string(i), object->transform())
                               ->AddComponent<SceneButton>();
            button->canFixed = true;
            hold->holdButtons.emplace_back(button);
            buttons.push_back(button);
        }
        label = engine::GameObject::Create("Label", object->transform())->AddComponent<engine::TextMesh>();
        hold->multiplierText.emplace_back(label);
        object->SetActive(true);
        Frames(1);
        subscription = hold->ChangeBetMultiplierEvent.SubscribeScoped([this](int m) { multipliers.push_back(m); });
    }
    // A press and release on the toggle button of a reel.
    void Click(int reel) {
        TouchPadEventArgs args;
        buttons[static_cast<std::size_t>(reel)]->PointerDown(args);
        buttons[static_cast<std::size_t>(reel)]->PointerUp(args);
    }
    std::vector<bool> Held() const { return hold->GetHoldReels(); }

    HoldFeature* hold = nullptr;
    std::vector<SceneButton*> buttons;
    engine::TextMesh* label = nullptr;
    std::vector<int> multipliers;
    engine::EventSubscription subscription;
};

TEST_F(HoldFeatureTest, TheOldestHoldGivesWayBeyondMaxHold) {
    EXPECT_EQ(hold->Length(), 5);
    EXPECT_EQ(label->text, "1");
    EXPECT_EQ(Held(), std::vector<bool>(5, false));
    Click(0);
    Click(2);
    // The third hold exceeds the default limit, so reel 0, held longest, is let go and its button
    // pops up. Two reels stay held and the multiplier stays at 4.
    Click(4);
    EXPECT_EQ(Held(), (std::vector<bool>{false, false, true, false, true}));
    EXPECT_FALSE(buttons[0]->Pressed());
    EXPECT_EQ(hold->GetMultiplier(), 4);
    EXPECT_EQ(label->text, "4");
    EXPECT_EQ(multipliers, (std::vector<int>{2, 4, 4}));  // raised on every click, changed or not
}

TEST_F(HoldFeatureTest, ReleasingLowersTheMultiplierAtOnce) {
    Click(1);
    Click(3);
    // A second click on a held reel releases it: two held give 4, one gives 2, and none gives the
    // resting value of 1.
    Click(1);
    EXPECT_EQ(hold->GetMultiplier(), 2);
    Click(3);
    EXPECT_EQ(hold->GetMultiplier(), 1);
    EXPECT_EQ(multipliers, (std::vector<int>{2, 4, 2, 1}));
    EXPECT_EQ(Held(), std::vector<bool>(5, false));
}

TEST_F(HoldFeatureTest, MultiplierTable) {
    // With the limit raised to the reel count no hold is pushed out. The table flattens at the
    // end: four and five held reels both give 8.
    hold->maxHold = 5;
    const int expected[] = {2, 4, 6, 8, 8};
    for (int reel = 0; reel < 5; ++reel) {
        Click(reel);
        EXPECT_EQ(hold->GetMultiplier(), expected[reel]) << reel + 1 << " held";
    }
    EXPECT_EQ(Held(), std::vector<bool>(5, true));
}

}  // namespace
