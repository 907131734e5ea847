#include "slot/core/SlotPlayer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <tuple>
#include <vector>

#include "engine/Prefs.h"
#include "foundation/data/PlayerData.h"
#include "slot/SlotTestUtil.h"

namespace {

class SlotPlayerTest : public slottest::SlotTest {
protected:
    SlotPlayer* MakePlayer(bool saveData) {
        engine::GameObject* object = engine::GameObject::Create("Player");
        object->SetActive(false);
        SlotPlayer* player = object->AddComponent<SlotPlayer>();
        player->saveData = saveData;
        object->SetActive(true);
        Frames(1);  // start-up runs at the first frame
        return player;
    }
};

TEST_F(SlotPlayerTest, CoinsAreTheExactPlayerGold) {
    SlotPlayer* player = MakePlayer(false);
    std::vector<double> golds;
    auto sub = PlayerData::I().OnGoldChange.SubscribeScoped([&](double v) { golds.push_back(v); });
    player->SetCoinsCount(16777216);
    player->AddCoins(1);  // lost by a single-precision balance
    player->AddCoins(-0.5);
    EXPECT_EQ(PlayerData::I().Gold(), 16777216.5);
    EXPECT_EQ(player->Coins(), 16777216);
    EXPECT_EQ(golds, (std::vector<double>{16777216, 16777217, 16777216.5}));
}

TEST_F(SlotPlayerTest, WinCoinsAreNeverNegativeAndPaidByTakeWin) {
    SlotPlayer* player = MakePlayer(false);
    player->SetCoinsCount(100);
    std::vector<std::int64_t> events;
    auto sub = player->ChangeWinCoinsEvent.SubscribeScoped([&](std::int64_t v) { events.push_back(v); });
    player->SetWinCoinsCount(-5);  // already 0: nothing
    player->AddWinCoins(3000000000);
    player->AddWinCoins(0);
    player->TakeWin();
    EXPECT_EQ(events, (std::vector<std::int64_t>{3000000000, 0}));
    EXPECT_EQ(player->Coins(), 3000000100);
    EXPECT_EQ(player->WinCoins(), 0);
}

TEST_F(SlotPlayerTest, ABetNeedsADieNotCoins) {
    SlotPlayer* player = MakePlayer(false);
    PlayerData::I().SetMyDice(1);
    EXPECT_TRUE(player->HasMoneyForBet(1000000));
    PlayerData::I().SetMyDice(0);
    EXPECT_FALSE(player->HasMoneyForBet(0));
}

TEST_F(SlotPlayerTest, LevelChangesCarryTheirReward) {
    SlotPlayer* player = MakePlayer(false);
    ASSERT_EQ(player->Level(), 1);
    std::vector<std::tuple<int, std::int64_t, bool>> events;
    auto sub = player->ChangeLevelEvent.SubscribeScoped(
        [&](int level, std::int64_t reward, bool use) { events.emplace_back(level, reward, use); });
    player->AddLevel(3);
    player->SetLevel(4);  // unchanged: no event
    player->SetLevel(2);
    player->SetLevel(-7);
    EXPECT_EQ(events, (std::vector<std::tuple<int, std::int64_t, bool>>{{4, 9000, true}, {2, 0, true}, {0, 0, true}}));
}

TEST_F(SlotPlayerTest, ProgressRaisesTheLevelByWholeHundredsAndDropsTheExcess) {
    SlotPlayer* player = MakePlayer(false);
    std::vector<float> progress;
    auto sub = player->ChangeLevelProgressEvent.SubscribeScoped([&](float v) { progress.push_back(v); });
    player->SetLevelProgress(90);
    player->AddLevelProgress(30);  // 120: one level, progress back to 0
    EXPECT_EQ(player->Level(), 2);
    EXPECT_EQ(player->LevelProgress(), 0.f);
    player->SetLevelProgress(250);  // two levels
    EXPECT_EQ(player->Level(), 4);
    EXPECT_EQ(player->LevelProgress(), 0.f);
    player->AddLevelProgress(-20);  // stored as 0, no level change, no event
    EXPECT_EQ(player->Level(), 4);
    player->AddLevelProgress(12.5f);
    EXPECT_EQ(progress, (std::vector<float>{90.f, 0.f, 12.5f}));
}

TEST_F(SlotPlayerTest, StoredLevelAndProgressOnlyWithSaveData) {
    SlotPlayer* volatilePlayer = MakePlayer(false);
    volatilePlayer->SetLevel(5);
    volatilePlayer->SetLevelProgress(40);
    EXPECT_FALSE(engine::Prefs::HasKey(SlotPlayer::kLevelKey));
    EXPECT_FALSE(engine::Prefs::HasKey(SlotPlayer::kProgressKey));
    engine::Destroy(volatilePlayer->gameObject());
    Frames(1);

    engine::Prefs::SetInt(SlotPlayer::kLevelKey, 7);
    engine::Prefs::SetFloat(SlotPlayer::kProgressKey, 33.f);
    SlotPlayer* player = MakePlayer(true);
    EXPECT_EQ(player->Level(), 7);
    EXPECT_EQ(player->LevelProgress(), 33.f);
    player->AddLevelProgress(80);
    EXPECT_EQ(engine::Prefs::GetInt(SlotPlayer::kLevelKey), 8);
    EXPECT_EQ(engine::Prefs::GetFloat(SlotPlayer::kProgressKey), 0.f);
}

TEST_F(SlotPlayerTest, SocialBonusOnceUntilReset) {
    SlotPlayer* player = MakePlayer(false);
    player->SetCoinsCount(0);
    player->AddSocialCoins();
    player->AddSocialCoins();
    EXPECT_EQ(player->Coins(), 100);
    player->SetLevelProgress(50);
    player->SetDefaultData();
    EXPECT_EQ(player->Coins(), 500);
    EXPECT_EQ(player->Level(), 0);
    EXPECT_EQ(player->LevelProgress(), 0.f);
    player->AddSocialCoins();
    EXPECT_EQ(player->Coins(), 600);
}

TEST_F(SlotPlayerTest, TheFirstWalletStays) {
    SlotPlayer* first = MakePlayer(false);
    engine::Ref<SlotPlayer> second(engine::GameObject::Create("Second")->AddComponent<SlotPlayer>());
    EXPECT_FALSE(second);
    EXPECT_EQ(SlotPlayer::Instance(), first);
}

}  // namespace
