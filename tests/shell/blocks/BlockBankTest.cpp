/*
 * Follows the bank block from spin results to payout. Spins sent through EventCenter raise the
 * stored content, and a claim goes from the block's button through the popup and an advert answer
 * to the coins and a box panel. The content, the balance and the day's claim count live in
 * PlayerData, so a test can seed them before Bind or read them again after Restart. The server
 * time has to be set before the block is bound, because the claim count belongs to a day.
 */
#include "shell/blocks/BlockBank.h"

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "foundation/text/CommonExtensions.h"
#include "engine/Random.h"
#include "engine/ui/Image.h"
#include "foundation/events/EventCenter.h"
#include "foundation/events/GameEvents.h"
#include "foundation/time/GameTime.h"
#include "shell/ShellTestUtil.h"

namespace {

constexpr std::int64_t kDayMs = 86400000;

class BlockBankTest : public shelltest::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // A set time makes the day number independent of the clock of the machine that runs the
        // test.
        GameTime::SetServerTime(kNoonMs);
    }
    BlockBank* Bind() {
        // The child nodes carry the block's own name constants and must exist before Bind is
        // called on the root.
        root = UiChild(host->gameObject(), "Bank");
        root->AddComponent<engine::Image>();
        root->AddComponent<engine::Button>();
        TextChild(root, BlockBank::kCountdownText);
        UiChild(root, BlockBank::kFillImage)->AddComponent<engine::Image>();
        BlockBank::Bind(root);
        return BlockBank::Instance();
    }
    // A fresh run: the block is made again from what is stored.
    BlockBank* Restart() {
        // The reset comes first, and what SetUp had built on game objects is then built again. The
        // raw pointers host, gaming and root are assigned anew because the old ones belong to the
        // world before the reset. The time is set again before Bind so that the block starts on
        // the same day.
        engine::Engine::Reset();
        PlayerData::I().Load();
        CountdownManager::Reset();
        host = engine::GameObject::Create("Host")->AddComponent<shelltest::Host>();
        GameScheduler::Init(host);
        AnimUtil::Init(host);
        PanelManager::Init(host, {}, engine::GameObject::Create("PanelRoot"), engine::GameObject::Create("Static"));
        gaming = engine::GameObject::Create("SDKGaming")->AddComponent<SDKGaming>();
        GameTime::SetServerTime(kNoonMs);
        return Bind();
    }
    static void Spin(bool win, std::int64_t coins, bool free = false, bool scatter = false) {
        EventCenter::Notify(GameEvents::kSpinResult, win, coins, free, scatter);
    }
    // Opens the bank popup, claims, and answers the advert.
    void Claim(std::string_view answer) {
        Seconds(1.1f);  // past the buttons' click guard
        root->GetComponent<engine::Button>()->Press();
        // Looked up after the press above, because that press is what opens the popup.
        Press(PanelManager::GetPanel(BlockBank::kBankPanel)->root.Get(), BlockBank::kClaimButton);
        // A watched advert reports so before it closes.
        if (std::string_view(answer) == "close") AnswerAd("playFinish");
        AnswerAd(answer);
    }
    // Coins waiting in the bank, kept apart from the balance that Gold() reads.
    static std::int32_t Content() { return PlayerData::I().MyGold(); }
    static double Gold() { return PlayerData::I().Gold(); }

    static constexpr std::int64_t kNoonMs = 1714564800000;  // 2024-05-01 12:00 UTC
    engine::GameObject* root = nullptr;
};

TEST_F(BlockBankTest, SpinsDepositUpToTheCapacity) {
    Bind();
    // A win deposits twice its coins, 250 giving 500, and a loss deposits a flat 200. A win of 0
    // coins deposits nothing, and neither does a free or scatter spin, even with 900 coins.
    const struct {
        bool win;
        std::int64_t coins;
        bool free, scatter;
        std::int32_t deposit;
    } cases[] = {{true, 250, false, false, 500}, {false, 0, false, false, 200}, {true, 0, false, false, 0},
                 {true, 900, true, false, 0},    {true, 900, false, true, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(BlockBank::DepositOf(c.win, c.coins, c.free, c.scatter), c.deposit) << c.coins << c.free << c.scatter;

    // 4800 + 500 would be 5300, so the content stops at 5000 and the next loss cannot add its 200.
    PlayerData::I().SetMyGold(4800);
    Spin(true, 250);
    EXPECT_EQ(Content(), 5000);
    Spin(false, 0);
    EXPECT_EQ(Content(), 5000);
    EXPECT_FLOAT_EQ(root->transform()->Find(BlockBank::kFillImage)->GetComponent<engine::Image>()->fillAmount, 1.f);
}

TEST_F(BlockBankTest, FiveClaimsADayPayTheBankAndBoxesOfFallingValue) {
    BlockBank* bank = Bind();
    PlayerData::I().SetMyGold(1200);
    Claim("loadFail");
    EXPECT_EQ(Content(), 1200) << "a refused advert changes nothing";
    EXPECT_TRUE(root->activeSelf());
    // Claim opens the popup itself, so the one left from the refused attempt is closed first.
    PanelManager::ClosePanel(BlockBank::kBankPanel, true);

    // Indexed by the claims already made that day. With the 1200 from the bank the balance runs
    // 21200, 29200, 37200, 42200.
    const double boxes[] = {20000, 8000, 8000, 5000};
    double gold = 0;
    for (int claim = 0; claim < 4; ++claim) {
        Claim("close");
        EXPECT_FALSE(root->activeSelf());
        EXPECT_EQ(TopPanel(), BlockBank::kBoxPanel);
        // Only the first claim finds coins in the bank; the later ones add just their box.
        gold += claim == 0 ? 1200 : 0;
        EXPECT_EQ(Gold(), gold) << "the bank is paid when its coins land";
        EXPECT_EQ(Content(), 0);
        Seconds(1.1f);
        gold += boxes[claim];
        EXPECT_EQ(Gold(), gold) << claim;
        EXPECT_EQ(bank->claimDD->Get(), claim + 1);
        // With the 1.1 s above this makes a little over 30 s since the claim.
        Seconds(29.f);
        EXPECT_TRUE(root->activeSelf()) << "back 30 s after the claim";
    }
    // An empty bank still opens the box; the fifth pays 3000 to 5000 and the block stays away.
    Claim("close");
    Seconds(1.1f);
    // The fifth box is drawn from a range, so the gain is checked against the balance before it.
    EXPECT_GE(Gold() - gold, 3000.0);
    EXPECT_LE(Gold() - gold, 5000.0);
    EXPECT_TRUE(bank->isFull);
    // Twice the usual 30 s, so a block that still came back would be seen.
    Seconds(60.f);
    EXPECT_FALSE(root->activeSelf());
    Spin(false, 0);
    EXPECT_EQ(Content(), 0) << "no deposits once full";

    // The next start of the same day keeps it hidden; the next day starts again.
    Restart();
    EXPECT_FALSE(root->activeSelf());
    engine::Engine::Reset();
    // One day later the stored stamp no longer matches, so a new counter starts from 0.
    GameTime::SetServerTime(kNoonMs + kDayMs);
    EXPECT_EQ(DailyCounter(std::string(BlockBank::kBankPanel)).Get(), 0);
}

TEST_F(BlockBankTest, AfterFourClaimsARestartAllowsOneMore) {
    // Seeds four claims made today. The stamp has to go with the count: without today's stamp the
    // count would be taken as belonging to another day and read as 0.
    PlayerData::I().SetDailyList(std::string(DailyCounter::kStampPrefix) + std::string(BlockBank::kBankPanel),
                                 GameTime::GetCurDays());
    PlayerData::I().SetDailyList(BlockBank::kBankPanel, 4);
    BlockBank* bank = Bind();
    EXPECT_TRUE(root->activeSelf());
    Claim("close");
    Seconds(1.1f);
    EXPECT_GE(Gold(), 3000.0);
    EXPECT_LE(Gold(), 5000.0);
    EXPECT_TRUE(bank->isFull);
}

TEST_F(BlockBankTest, DamagedOrOutOfRangeStoredCountsAreReadSafely) {
    engine::LogCapture log;
    const std::string stampKey = std::string(DailyCounter::kStampPrefix) + std::string(BlockBank::kBankPanel);
    // A stamp that does not read is taken as none: a new day, counting from 0.
    PlayerData::I().SetDailyList(BlockBank::kBankPanel, 3);
    // The text stamp is put into the stored list directly and brought in by Load, so it takes the
    // same way as data from an earlier run.
    const std::string list = CommonExtensions::AddVal(PlayerData::I().DailyList(), stampKey, std::string("yesterday"));
    engine::Prefs::SetString(PlayerData::kDailyListKey, list);
    PlayerData::I().Load();
    DailyCounter counter{std::string(BlockBank::kBankPanel)};
    EXPECT_TRUE(log.Contains(DailyCounter::kBadStamp));
    EXPECT_EQ(counter.Get(), 0);
    // A negative count outside the box table pays a late box instead of reading before it.
    for (int count : {-1, 4, 99}) {
        // The table has four entries, 0 to 3: -1 lies just before it, 4 just after it and 99 far
        // beyond.
        const std::int64_t box = BlockBank::BoxValue(count);
        EXPECT_GE(box, 3000) << count;
        EXPECT_LE(box, 5000) << count;
    }
    EXPECT_EQ(BlockBank::BoxValue(0), 20000);
    EXPECT_EQ(BlockBank::BoxValue(3), 5000);
}

}  // namespace
