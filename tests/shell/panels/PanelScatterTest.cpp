/*
 * Plays the card-picking panel and checks its keys, its prizes and that the coins are paid just
 * once. Each pick uses up a key and adds that card's value to winCoins. When the keys run out the
 * end popup offers an advert for three more, or, once that is used, the collect button. Coins
 * reach the player on collecting or on closing the panel, never when a card opens.
 */
#include "shell/panels/PanelScatter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numeric>

#include "shell/ShellTestUtil.h"
#include "slot/core/GameConstants.h"

namespace {

class PanelScatterTest : public shelltest::ShellTest {
protected:
    PanelScatter* Open() {
        PanelManager::Bind(host, PanelTable{{std::string(PanelScatter::kPanelName), {"ui/panels/Scatter", "false"}}});
        PanelManager::ShowPanel(PanelScatter::kPanelName);
        return PanelScatter::Instance();
    }
    // A pick and its key flight and opening.
    static void PickAndWait(PanelScatter* panel, int card) {
        panel->Pick(card);
        // A pick made while a card is still opening is ignored, so each one is given a full second
        // to finish.
        Seconds(1.f);
    }
    static engine::GameObject* EndPopup() { return PanelManager::GetPanel(PanelScatter::kScatterEnd)->root.Get(); }
    // Adds up the values by card number, so the tests hold for whatever order the prizes were
    // dealt in.
    static std::int64_t Sum(const PanelScatter* panel, std::initializer_list<int> cards) {
        std::int64_t sum = 0;
        for (int c : cards) sum += panel->rewardArr[static_cast<std::size_t>(c)];
        return sum;
    }
};

TEST_F(PanelScatterTest, ThreeKeysOpenThreeCardsAndOneAdvertThreeMore) {
    PanelScatter* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->activeSelf());
    // Sorts a copy, as the panel still needs its own order: the eight cards must hold exactly the
    // values of the table, shuffled.
    std::array<int, 8> values = panel->rewardArr;
    std::sort(values.begin(), values.end());
    EXPECT_TRUE(std::equal(values.begin(), values.end(), GameConstants::kScatterTable.begin()));
    EXPECT_EQ(Find(panel->module->root.Get(), PanelScatter::kKeyText)->GetComponent<engine::Text>()->text(), "3/3");

    // A second tap while a card opens, and a tap on an opened card, do nothing.
    panel->Pick(0);
    panel->Pick(1);
    Seconds(0.25f);
    // Two taps but only one key gone: 3 - 1 = 2.
    EXPECT_EQ(panel->curKey, 2);
    Seconds(1.f);
    EXPECT_EQ(panel->winCoins, Sum(panel, {0}));
    PickAndWait(panel, 0);
    EXPECT_EQ(panel->curKey, 2);

    PickAndWait(panel, 1);
    PickAndWait(panel, 2);
    EXPECT_EQ(panel->curKey, 0);
    ASSERT_EQ(TopPanel(), PanelScatter::kScatterEnd);
    EXPECT_TRUE(Find(EndPopup(), PanelScatter::kAdButton)->activeSelf());
    EXPECT_FALSE(Find(EndPopup(), PanelScatter::kCollectButton)->activeSelf());
    // The popup is up and curKey is 0, so winCoins must stay at the sum of the first three cards.
    PickAndWait(panel, 3);
    EXPECT_EQ(panel->winCoins, Sum(panel, {0, 1, 2})) << "no key left";

    Press(EndPopup(), PanelScatter::kAdButton);
    AnswerAd("playFinish");
    AnswerAd("close");
    Step(1);
    EXPECT_FALSE(EndPopup()->activeSelf());
    EXPECT_EQ(PlayerData::I().Gold(), 0.0) << "the advert's close pays nothing";
    Seconds(0.6f);
    // The new keys arrive shortly after the popup has closed, not with the advert's close.
    EXPECT_EQ(panel->curKey, 3);

    PickAndWait(panel, 3);
    PickAndWait(panel, 4);
    PickAndWait(panel, 5);
    ASSERT_EQ(TopPanel(), PanelScatter::kScatterEnd);
    EXPECT_FALSE(Find(EndPopup(), PanelScatter::kAdButton)->activeSelf()) << "one advert per opening";
    EXPECT_TRUE(Find(EndPopup(), PanelScatter::kCollectButton)->activeSelf());

    // The advert adds picks without starting over, so the prize covers all six cards.
    const std::int64_t prize = Sum(panel, {0, 1, 2, 3, 4, 5});
    Press(EndPopup(), PanelScatter::kCollectButton);
    EXPECT_EQ(PlayerData::I().Gold(), static_cast<double>(prize));
    Seconds(0.2f);
    EXPECT_FALSE(panel->activeSelf()) << "the panel closes itself";
    // Closing also pays out what was won, so the amount is compared again after the panel has
    // gone.
    EXPECT_EQ(PlayerData::I().Gold(), static_cast<double>(prize)) << "paid once";
}

TEST_F(PanelScatterTest, ClosingBeforeAnyPickPaysNothingAndAfterPicksPaysOnce) {
    PanelScatter* panel = Open();
    PanelManager::ClosePanel(PanelScatter::kPanelName, true);
    EXPECT_EQ(PlayerData::I().Gold(), 0.0);

    PanelManager::ShowPanel(PanelScatter::kPanelName);
    // Showing the panel again starts a fresh game with all its keys, on the same panel object.
    EXPECT_EQ(panel->curKey, 3);
    PickAndWait(panel, 6);
    Press(panel->module->root.Get(), PanelManager::kCloseButtonPath);
    // One card picked and no collect: the close button itself pays its value.
    EXPECT_EQ(PlayerData::I().Gold(), static_cast<double>(panel->rewardArr[6]));
}

}  // namespace
