/*
 * Tests the slot page's block: the bet drop-down, the panels that present wins, free-spin
 * collection and the dice refill. A win event carries a level, which picks the panel, and the
 * coins, which are paid when that panel closes; until then Animating holds the machine. During
 * free spins the coins are summed instead and paid with one panel at the end. Bind has to come
 * before the events are sent, and the dice and gold tests work by changing PlayerData, to which
 * the block reacts.
 */
#include "shell/blocks/BlockSlot.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "foundation/events/EventCenter.h"
#include "foundation/events/GameEvents.h"
#include "shell/ShellTestUtil.h"
#include "shell/blocks/BlockDouble.h"
#include "shell/sdk/SDKManager.h"

namespace {

// Lives outside the fixture because the listener is a plain function. A function pointer lets
// Unregister name the very listener that Register was given.
std::vector<int>& BetEvents() {
    static std::vector<int> events;
    return events;
}
void OnBet(int index) { BetEvents().push_back(index); }

class BlockSlotTest : public shelltest::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // Cleared and registered before a test binds the block, because binding itself raises the
        // first bet event.
        BetEvents().clear();
        EventCenter::Register(GameEvents::kBetOptionChanged, &OnBet);
    }
    void TearDown() override {
        // The event centre is static, so a listener left behind would go on recording in later
        // tests.
        EventCenter::Unregister(GameEvents::kBetOptionChanged, &OnBet);
        ShellTest::TearDown();
    }

    // The page's block: bet drop-down, machine background, dice display and win marker.
    BlockSlot* Bind() {
        root = engine::GameObject::Create("SlotBlock");
        dropdown = UiChild(root, BlockSlot::kBetNode)->AddComponent<UIDropdown>();
        engine::GameObject* bg = Child(root, BlockSlot::kMachineBgNode);
        Child(bg, BlockSlot::kBgNormalChild);
        // The page starts in the normal game, with the free-spin background hidden.
        Child(bg, BlockSlot::kBgFreeChild)->SetActive(false);
        engine::GameObject* dice = Child(root, BlockSlot::kDiceNode);
        diceCount = TextChild(dice, BlockSlot::kDiceCountText);
        diceGroup = Child(dice, BlockSlot::kDiceCountdownGroup);
        diceTime = TextChild(diceGroup, "Time");
        Child(root, BlockSlot::kWinMarkerNode);
        BlockSlot::Bind(root);
        return BlockSlot::Instance();
    }
    // Level and coins are independent: the level chooses the panel and the coins are what is paid.
    static void Win(float level, std::int64_t coins) { EventCenter::Notify(GameEvents::kWinCoinsShown, level, coins); }
    // Usable once the panel has been shown, as the result is used without a check.
    static engine::GameObject* PanelObject(std::string_view name) { return PanelManager::GetPanel(name)->root.Get(); }
    static double Gold() { return PlayerData::I().Gold(); }

    engine::GameObject* root = nullptr;
    UIDropdown* dropdown = nullptr;
    engine::Text* diceCount = nullptr;
    engine::GameObject* diceGroup = nullptr;
    engine::Text* diceTime = nullptr;
};

TEST_F(BlockSlotTest, StartsOnTheSecondSmallestBetWithOnlyThatOptionEnabled) {
    BlockSlot* block = Bind();
    // The bet table runs from the smallest bet and the drop-down from the largest, so with five
    // bets table index 1 is option 4 - 1 = 3. Its level of 10 is a bet of 1000.
    EXPECT_EQ(BetEvents(), std::vector<int>{1});
    EXPECT_EQ(block->curOpt, 3);
    EXPECT_EQ(block->BetValue, 1000);
    EXPECT_FLOAT_EQ(block->BetLevel, 10.f);
    ASSERT_EQ(dropdown->options.size(), 5u);
    EXPECT_EQ(dropdown->options.front().text, "1000000");
    EXPECT_EQ(dropdown->options.back().text, "100");
    EXPECT_EQ(dropdown->value(), 3);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(dropdown->IsItemEnabled(i), i == 3) << i;

    // A gold change validates again, whatever the gold.
    dropdown->EnableItem(0, true);
    // Five times the largest bet, and still the option enabled by hand is switched off again.
    PlayerData::I().SetGold(5e6);
    EXPECT_FALSE(dropdown->IsItemEnabled(0));

    // Choosing in the drop-down raises the bet event once, with the bet table index.
    dropdown->SetValue(4);
    // Option 4 is table index 4 - 4 = 0, the smallest bet; the leading 1 is from binding.
    EXPECT_EQ(BetEvents(), (std::vector<int>{1, 0}));
    EXPECT_FLOAT_EQ(block->BetLevel, 1.f);
    EXPECT_EQ(block->BetValue, 100);
}

TEST_F(BlockSlotTest, TheWinLevelChoosesThePanelAndTheMachineWaitsUntilItIsPaid) {
    BlockSlot* block = Bind();
    // 2.5 and 10 both give the huge panel, so that range includes its two ends, and 10.01 is
    // already mega. The panels are left by different buttons.
    struct Case {
        float level;
        std::string_view panel;
        std::string_view button;
    } cases[] = {{2.5f, BlockSlot::kWinHuge, PanelManager::kCloseButtonPath},
                 {10.f, BlockSlot::kWinHuge, PanelManager::kCloseButtonPath},
                 {10.01f, BlockSlot::kWinMega, BlockSlot::kCollectButton}};
    std::int64_t paid = 0;
    for (const Case& c : cases) {
        // The check below uses this same truncated number, so float rounding of the level cannot
        // upset it.
        const auto coins = static_cast<std::int64_t>(c.level * 100.f);
        Win(c.level, coins);
        EXPECT_EQ(TopPanel(), c.panel) << c.level;
        EXPECT_TRUE(block->Animating);
        // Well past the 1.8 s after which the normal panel closes, which shows that these panels
        // have no such timer.
        Seconds(5.f);
        EXPECT_TRUE(block->Animating) << "open until closed";
        EXPECT_EQ(Gold(), static_cast<double>(paid));
        Press(PanelObject(c.panel), c.button);
        paid += coins;
        EXPECT_FALSE(block->Animating);
        EXPECT_EQ(Gold(), static_cast<double>(paid)) << c.level;
        EXPECT_EQ(TopPanel(), "");
    }

    // Below 2.5: WinNormal, closed and paid after 1.8 s.
    Win(2.49f, 249);
    EXPECT_EQ(TopPanel(), BlockSlot::kWinNormal);
    EXPECT_TRUE(block->Animating);
    // 1.7 s and then 0.2 s more put the checks on either side of the 1.8 s.
    Seconds(1.7f);
    EXPECT_TRUE(block->Animating);
    EXPECT_EQ(Gold(), static_cast<double>(paid));
    Seconds(0.2f);
    EXPECT_FALSE(block->Animating);
    EXPECT_EQ(Gold(), static_cast<double>(paid + 249));
    EXPECT_FALSE(PanelObject(BlockSlot::kWinNormal)->activeSelf());
}

TEST_F(BlockSlotTest, TheMegaPanelOffersItsAdvertOnlyAfterTheFirstSpinsAndTheAdvertPaysTwice) {
    BlockSlot* block = Bind();
    Win(20.f, 2000);
    engine::GameObject* mega = PanelObject(BlockSlot::kWinMega);
    // No SDK manager: only the collect button.
    EXPECT_FALSE(Find(mega, BlockSlot::kAdButton)->activeSelf());
    EXPECT_TRUE(Find(mega, BlockSlot::kCollectButton)->activeSelf());
    EXPECT_EQ(Find(mega, BlockSlot::kCoinsText)->GetComponent<engine::Text>()->text(),
              CommonExtensions::CurrencyFmt(2000));
    Press(mega, BlockSlot::kCollectButton);
    EXPECT_EQ(Gold(), 2000.0);

    engine::GameObject::Create("SDK")->AddComponent<SDKManager>();
    // The manager and the merge count are set before the next win, since the panel settles its
    // buttons when it is shown.
    PlayerData::I().SetMergeCount(4);
    Seconds(1.1f);  // the buttons' click guard
    Win(20.f, 3000);
    EXPECT_TRUE(Find(mega, BlockSlot::kAdButton)->activeSelf());
    EXPECT_TRUE(Find(mega, PanelManager::kCloseButtonPath)->activeSelf());
    EXPECT_FALSE(Find(mega, BlockSlot::kCollectButton)->activeSelf());

    // A refused advert pays nothing and leaves the panel up.
    Press(mega, BlockSlot::kAdButton);
    AnswerAd("loadFail");
    Step(2);
    EXPECT_TRUE(mega->activeSelf());
    EXPECT_TRUE(block->Animating);
    // The same button is pressed again, so its click guard has to run out first.
    Seconds(1.1f);
    Press(mega, BlockSlot::kAdButton);
    AnswerAd("playFinish");
    AnswerAd("close");
    Step(2);
    EXPECT_FALSE(mega->activeSelf());
    EXPECT_FALSE(block->Animating);
    // 2000 collected earlier and twice 3000 make 8000; the refused advert added nothing.
    EXPECT_EQ(Gold(), 2000.0 + 2 * 3000.0);

    // The double mark shows while double wins are on.
    engine::GameObject* doubleArea = engine::GameObject::Create("DoubleBlock");
    BlockDouble::Bind(doubleArea);
    // Set directly instead of by ten spins and an advert, and before the win, so that the panel
    // finds it on when it opens.
    BlockDouble::Instance()->IsDouble = true;
    Win(20.f, 100);
    EXPECT_TRUE(Find(mega, BlockSlot::kDoubleMark)->activeSelf());
}

TEST_F(BlockSlotTest, FreeSpinWinsAreCollectedAndPaidWhenTheFreeGamesPanelCloses) {
    BlockSlot* block = Bind();
    engine::GameObject* normalBg = Find(root, "MachineBg/Normal");
    engine::GameObject* freeBg = Find(root, "MachineBg/Free");
    EventCenter::Notify(GameEvents::kFreeGamesBegin);
    EXPECT_TRUE(block->isFreeSpinning);
    EXPECT_TRUE(freeBg->activeSelf());
    EXPECT_FALSE(normalBg->activeSelf());

    // Outside free spins these would open the mega and the normal panel. Here they only add up:
    // 5000 + 100 = 5100, with the balance still 0.
    Win(50.f, 5000);
    Win(1.f, 100);
    EXPECT_EQ(TopPanel(), "") << "no win panel during free spins";
    EXPECT_FALSE(block->Animating);
    EXPECT_EQ(block->freeSpinCoins, 5100);
    EXPECT_EQ(Gold(), 0.0);

    // The number is the count of free spins that the panel displays.
    EventCenter::Notify(GameEvents::kFreeGamesEnd, 7);
    EXPECT_TRUE(block->Animating);
    ASSERT_EQ(TopPanel(), BlockSlot::kWinFree);
    engine::GameObject* panel = PanelObject(BlockSlot::kWinFree);
    EXPECT_EQ(Find(panel, BlockSlot::kFreeSpinsText)->GetComponent<engine::Text>()->text(), "7");
    EXPECT_EQ(Find(panel, BlockSlot::kCoinsText)->GetComponent<engine::Text>()->text(),
              CommonExtensions::CurrencyFmt(5100));
    // Longer than the normal panel's 1.8 s, so this payment waits for the player.
    Seconds(3.f);
    EXPECT_TRUE(block->Animating);
    EXPECT_EQ(Gold(), 0.0);

    Press(panel, PanelManager::kCloseButtonPath);
    EXPECT_FALSE(block->Animating);
    EXPECT_EQ(Gold(), 5100.0);
    EXPECT_FALSE(block->isFreeSpinning);
    EXPECT_EQ(block->freeSpinCoins, 0);
    EXPECT_TRUE(normalBg->activeSelf());
    EXPECT_FALSE(freeBg->activeSelf());

    // The advert on the free games panel pays the sum twice.
    Seconds(1.1f);
    EventCenter::Notify(GameEvents::kFreeGamesBegin);
    Win(30.f, 3000);
    EventCenter::Notify(GameEvents::kFreeGamesEnd, 5);
    Press(panel, BlockSlot::kAdButton);
    AnswerAd("playFinish");
    AnswerAd("close");
    Step(2);
    // The sum started again from 0, so only the second round's 3000 is doubled: 5100 + 6000 =
    // 11100.
    EXPECT_EQ(Gold(), 5100.0 + 2 * 3000.0);
    EXPECT_FALSE(block->isFreeSpinning);
}

TEST_F(BlockSlotTest, AWinPanelThatCannotBeShownPaysAtOnce) {
    BlockSlot* block = Bind();
    engine::LogCapture log;
    // Must stay in scope to the end of the test, because both wins rely on there being no template
    // to load.
    foundationtest::TempAssets empty;  // no panel templates
    Win(5.f, 500);
    EXPECT_FALSE(block->Animating);
    EXPECT_EQ(Gold(), 500.0);
    EventCenter::Notify(GameEvents::kFreeGamesBegin);
    Win(5.f, 500);
    // With no panel to close, the end event itself has to pay the 500 and leave free-spin mode, or
    // the machine would stay held.
    EventCenter::Notify(GameEvents::kFreeGamesEnd, 3);
    EXPECT_FALSE(block->Animating);
    EXPECT_FALSE(block->isFreeSpinning);
    EXPECT_EQ(Gold(), 1000.0);
    EXPECT_TRUE(log.Contains(BlockSlot::kPanelNotShown));
}

TEST_F(BlockSlotTest, DiceRefillOneEveryThreeMinutesUpToTen) {
    Bind();
    Countdown* cd = BlockSlot::Instance()->dice_cd;
    ASSERT_NE(cd, nullptr);
    EXPECT_FALSE(cd->IsRunning()) << "ten dice: no refill";
    EXPECT_FALSE(diceGroup->activeSelf());
    EXPECT_EQ(diceCount->text(), "10");

    // Spending one starts it from the full three minutes; its end gives the tenth back.
    PlayerData::I().SetMyDice(9);
    EXPECT_TRUE(cd->IsRunning());
    // The countdown counts in tenths of a second, so three minutes are 1800.
    EXPECT_EQ(cd->remaining, Countdown::TenthsOf(BlockSlot::kDiceRefillSeconds));
    EXPECT_TRUE(diceGroup->activeSelf());
    EXPECT_EQ(diceCount->text(), "9");
    // 1790 frames of 0.1 s are 179 s, one second short; the next 20 reach 181 s.
    Step(1790, 0.1f);
    EXPECT_EQ(PlayerData::I().MyDice(), 9);
    Step(20, 0.1f);
    EXPECT_EQ(PlayerData::I().MyDice(), 10);
    EXPECT_FALSE(cd->IsRunning());
    EXPECT_FALSE(diceGroup->activeSelf());

    // Below nine the countdown goes on after a refill.
    PlayerData::I().SetMyDice(7);
    // 181 s is enough for one refill, so 7 becomes 8, and with the dice still below ten the
    // countdown starts over.
    Step(1810, 0.1f);
    EXPECT_EQ(PlayerData::I().MyDice(), 8);
    EXPECT_TRUE(cd->IsRunning());
    EXPECT_TRUE(diceGroup->activeSelf());

    // A refill to ten by an advert stops it at once; the next spent die starts it afresh.
    Step(500, 0.1f);
    PlayerData::I().SetMyDice(10);
    EXPECT_FALSE(cd->IsRunning());
    PlayerData::I().SetMyDice(9);
    // The full time again. A countdown that had merely been paused would stand some 50 s lower.
    EXPECT_EQ(cd->remaining, Countdown::TenthsOf(BlockSlot::kDiceRefillSeconds));
    // A spin while it runs leaves it running where it was.
    Step(100, 0.1f);
    // Ten seconds have run off by now, so a restart would show up as a larger value.
    const int left = cd->remaining;
    PlayerData::I().SetMyDice(8);
    EXPECT_EQ(cd->remaining, left);
}

}  // namespace
