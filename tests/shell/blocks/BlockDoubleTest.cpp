/*
 * Drives the double-win offer through its states: hidden, offered with a running countdown, then
 * doubling for five spins. Spins arrive as win-show events, and the advert is answered through the
 * scripted host after the offer popup has been opened from the block's button. The spin count
 * stands still while an offer or the doubled mode is on, which is why the tests look at rollCnt as
 * well as at what is visible.
 */
#include "shell/blocks/BlockDouble.h"

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "foundation/events/EventCenter.h"
#include "foundation/events/GameEvents.h"
#include "shell/ShellTestUtil.h"

namespace {

class BlockDoubleTest : public shelltest::ShellTest {
protected:
    BlockDouble* Bind() {
        root = engine::GameObject::Create("DoubleBlock");
        TextChild(root, BlockDouble::kCountdownText);
        UiChild(root, BlockDouble::kFillImage)->AddComponent<engine::Image>();
        Child(root, BlockDouble::kStepsGroup);
        UiChild(root, BlockDouble::kBlockButton)->AddComponent<engine::Button>();
        BlockDouble::Bind(root);
        return BlockDouble::Instance();
    }
    static void Spins(int n) {
        for (int i = 0; i < n; ++i) EventCenter::Notify(GameEvents::kWinShowBegin);
    }
    // Opens the offer popup and answers its advert.
    void WatchAdvert(const char* answer) {
        Press(root, BlockDouble::kBlockButton);
        ASSERT_EQ(TopPanel(), BlockDouble::kDoublePanel);
        Press(PanelManager::GetPanel(BlockDouble::kDoublePanel)->root.Get(), BlockDouble::kAdButton);
        // Reads the latest host call, so it must follow the press directly. The second argument
        // names the popup the advert was asked from.
        EXPECT_EQ(std::get<std::string>(javaHost->calls.back().args[1]), BlockDouble::kDoublePanel);
        // A watched advert reports so before it closes.
        if (std::string_view(answer) == "close") AnswerAd("playFinish");
        AnswerAd(answer);
        Step(2);
    }

    engine::GameObject* root = nullptr;
};

TEST_F(BlockDoubleTest, EveryTenthSpinOffersFiveDoubledSpinsForAnAdvert) {
    BlockDouble* block = Bind();
    EXPECT_FALSE(root->activeSelf());
    Spins(9);
    EXPECT_FALSE(root->activeSelf());
    Spins(1);
    EXPECT_TRUE(root->activeSelf());
    EXPECT_TRUE(block->btn_cd->IsRunning());
    EXPECT_FALSE(block->IsDouble);

    // Spins under the offer do not count; a refused advert leaves the offer running.
    Spins(3);
    // 9 + 1 spins brought the offer; the three after it are not added.
    EXPECT_EQ(block->rollCnt, 10);
    WatchAdvert("loadFail");
    EXPECT_FALSE(block->IsDouble);
    EXPECT_EQ(TopPanel(), BlockDouble::kDoublePanel);
    PanelManager::ClosePanel(BlockDouble::kDoublePanel, true);
    EXPECT_TRUE(block->btn_cd->IsRunning());

    // Waits out the click guard, since the same buttons are pressed again.
    Seconds(1.1f);
    WatchAdvert("close");
    EXPECT_TRUE(block->IsDouble);
    EXPECT_EQ(TopPanel(), "");
    EXPECT_FALSE(block->btn_cd->IsRunning());
    EXPECT_TRUE(Find(root, BlockDouble::kStepsGroup)->activeSelf());

    // The fifth doubled spin ends the mode half a second after its result.
    Spins(4);
    EXPECT_TRUE(block->IsDouble);
    // Four of the five doubled spins are used: 4 / 5 = 0.8.
    EXPECT_FLOAT_EQ(Find(root, BlockDouble::kFillImage)->GetComponent<engine::Image>()->fillAmount, 0.8f);
    Spins(1);
    Seconds(0.4f);
    EXPECT_TRUE(block->IsDouble);
    Seconds(0.2f);
    EXPECT_FALSE(block->IsDouble);
    EXPECT_FALSE(root->activeSelf());
    // The doubled spins were not counted either, so the count is where the offer left it.
    EXPECT_EQ(block->rollCnt, 10);
}

TEST_F(BlockDoubleTest, AnOfferThatRunsOutIsGone) {
    BlockDouble* block = Bind();
    Spins(10);
    ASSERT_TRUE(root->activeSelf());
    // 160 frames of 0.1 s are 16 s, longer than the offer stays.
    Step(160, 0.1f);
    EXPECT_FALSE(root->activeSelf());
    EXPECT_FALSE(block->IsDouble);
    // An expired offer is not repeated early: it takes ten more spins, and nine are not enough.
    Spins(9);
    EXPECT_FALSE(root->activeSelf());
    Spins(1);
    EXPECT_TRUE(root->activeSelf());
}

}  // namespace
