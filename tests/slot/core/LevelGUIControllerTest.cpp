/*
 * Checks the level display: the prefixed level number, the progress bar that rises by a tween but
 * falls at once, and the reward offer on a level up. SetUp creates the player before a display
 * exists; the tests then change the player and read the outcome from the display. LastLevel is
 * static and outlives a display, which lets a later one notice levels that still need an offer.
 */
#include "slot/core/LevelGUIController.h"

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/ui/Text.h"
#include "slot/SlotTestUtil.h"
#include "slot/core/SlotPlayer.h"
#include "slot/presentation/hud/ProgressSlider.h"

namespace {

class LevelGUIControllerTest : public slottest::SlotTest {
protected:
    LevelGUIController* MakeDisplay() {
        engine::GameObject* object = engine::GameObject::Create("Level");
        object->SetActive(false);
        auto* display = object->AddComponent<LevelGUIController>();
        display->LevelNumberText =
            engine::GameObject::Create("Number", object->transform())->AddComponent<engine::Text>();
        display->progressSlider =
            engine::GameObject::Create("Bar", object->transform())->AddComponent<ProgressSlider>();
        display->levelNumberPrefix = "Lv ";
        object->SetActive(true);
        Frames(2);
        return display;
    }
    SlotPlayer* player = nullptr;
    void SetUp() override {
        SlotTest::SetUp();
        player = engine::GameObject::Create("Player")->AddComponent<SlotPlayer>();
    }
};

TEST_F(LevelGUIControllerTest, ShowsLevelAndTweensRisingProgress) {
    LevelGUIController* display = MakeDisplay();
    EXPECT_EQ(display->LevelNumberText->text(), "Lv 1");
    EXPECT_TRUE(LevelGUIController::Initialized());
    player->SetLevelProgress(50);
    EXPECT_EQ(display->progressSlider->FillAmount(), 0.f);  // rises over 0.3 s
    // Goes past the end of the 0.3 s tween, so the bar has settled: progress 50 is a fill of 0.5.
    engine::Engine::Advance(0.4);
    EXPECT_FLOAT_EQ(display->progressSlider->FillAmount(), 0.5f);
    player->SetLevelProgress(20);  // a drop shows at once
    EXPECT_FLOAT_EQ(display->progressSlider->FillAmount(), 0.2f);
}

TEST_F(LevelGUIControllerTest, ALevelUpOffersItsRewardOnlyThroughTheGui) {
    LevelGUIController* display = MakeDisplay();
    player->SetCoinsCount(0);
    // The scene has no gui to show a reward popup, so the offer ends in the kNoGui warning.
    engine::LogCapture log;
    player->AddLevel(2);
    EXPECT_EQ(display->LevelNumberText->text(), "Lv 3");
    EXPECT_TRUE(log.Contains(LevelGUIController::kNoGui, engine::LogLevel::Warning));
    EXPECT_EQ(player->Coins(), 0);  // nothing paid without the player's confirmation

    // A later display offers the levels gained since the last one saw the wallet.
    engine::Destroy(display->gameObject());
    Frames(1);
    // The gain from 1 to 3 is still open after the first display is gone. The next display
    // compares the player's level 3 with this 1, makes the offer again and only then moves
    // LastLevel to 3.
    EXPECT_EQ(LevelGUIController::LastLevel(), 1);
    // Emptied so that the warning found below can come only from the second display.
    log.Clear();
    MakeDisplay();
    EXPECT_TRUE(log.Contains(LevelGUIController::kNoGui, engine::LogLevel::Warning));
    EXPECT_EQ(LevelGUIController::LastLevel(), 3);
}

}  // namespace
