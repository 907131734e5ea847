/*
 * Tests the digging block, where shown wins lower a line step by step until the tenth uncovers a
 * treasure. The claim button then asks for an advert, and a watched one pays a random multiple of
 * the bet and puts the block back to its start. Positions are read from the line's local y, so the
 * tests wait for each move to finish before they measure.
 */
#include "shell/blocks/BlockMiner.h"

#include <gtest/gtest.h>

#include "engine/Random.h"
#include "foundation/events/EventCenter.h"
#include "foundation/events/GameEvents.h"
#include "shell/ShellTestUtil.h"

namespace {

class BlockMinerTest : public shelltest::ShellTest {
protected:
    BlockMiner* Bind() {
        root = UiChild(host->gameObject(), "Miner");
        line = UiChild(root, BlockMiner::kLineNode);
        // A start other than 0 shows that the block moves the line relative to where it found it.
        line->transform()->SetLocalPosition({0.f, 200.f, 0.f});
        TextChild(root, BlockMiner::kAmountText);
        claim = UiChild(root, BlockMiner::kClaimButton);
        claim->AddComponent<engine::Button>();
        treasure = UiChild(root, BlockMiner::kTreasureNode);
        BlockMiner::Bind(root);
        return BlockMiner::Instance();
    }
    // Digging follows the end of the win show, not its beginning.
    static void WinShown() { EventCenter::Notify(GameEvents::kWinShowEnd); }
    float LineY() const { return line->transform()->localPosition().y; }

    engine::GameObject* root = nullptr;
    engine::GameObject* line = nullptr;
    engine::GameObject* claim = nullptr;
    engine::GameObject* treasure = nullptr;
};

TEST_F(BlockMinerTest, TenWinningSpinsDigToTheTreasureAndAWatchedAdvertPays) {
    BlockMiner* miner = Bind();
    EXPECT_FALSE(claim->activeSelf());
    EXPECT_FALSE(treasure->activeSelf());
    for (int i = 1; i <= 9; ++i) {
        WinShown();
        Seconds(0.4f);
        // Each win digs 70: after the third the line is at 200 - 210 = -10, after the ninth at
        // -430.
        EXPECT_NEAR(LineY(), 200.f - 70.f * static_cast<float>(i), 0.01f) << i;
    }
    WinShown();
    Seconds(1.f);
    EXPECT_TRUE(miner->animating);
    EXPECT_TRUE(treasure->activeSelf());
    EXPECT_TRUE(claim->activeSelf());
    EXPECT_NEAR(LineY(), 100.f, 0.01f) << "rests 100 below its start";
    WinShown();  // the eleventh changes nothing
    Seconds(0.5f);
    EXPECT_EQ(miner->winCnt, 10);
    EXPECT_NEAR(LineY(), 100.f, 0.01f);

    // A refused advert leaves the treasure and a clickable button.
    claim->GetComponent<engine::Button>()->Press();
    // The button is locked while an advert is pending, so a second press cannot ask for another
    // one; the refusal unlocks it.
    EXPECT_FALSE(claim->GetComponent<engine::Button>()->interactable);
    AnswerAd("loadFail");
    EXPECT_TRUE(claim->GetComponent<engine::Button>()->interactable);
    EXPECT_EQ(PlayerData::I().Gold(), 0.0);

    Seconds(1.1f);  // past the click guard
    engine::Random::Script({0.5});  // 4 times the bet
    claim->GetComponent<engine::Button>()->Press();
    AnswerAd("playFinish");
    AnswerAd("close");
    EXPECT_FALSE(treasure->activeSelf());
    // 4 x 1000, paid once although the host answered twice, with playFinish and with close.
    EXPECT_EQ(PlayerData::I().Gold(), 4000.0) << "no slot block: the default bet of 1000";
    Seconds(1.f);
    EXPECT_EQ(miner->winCnt, 0);
    EXPECT_NEAR(LineY(), 200.f, 0.01f);
    EXPECT_FALSE(claim->activeSelf());
}

TEST_F(BlockMinerTest, TheRewardIsAWholeHundredFromThreeToFiveTimesTheBet) {
    // Both ends of the draw, its middle and uneven values that would miss a whole hundred without
    // rounding.
    for (double unit : {0.0, 0.0137, 0.333, 0.5, 0.987, 1.0}) {
        engine::Random::Script({unit});
        const std::int64_t reward = BlockMiner::RewardOf(1000);
        EXPECT_EQ(reward % 100, 0) << unit;
        EXPECT_GE(reward, 3000) << unit;
        EXPECT_LE(reward, 5000) << unit;
    }
}

}  // namespace
