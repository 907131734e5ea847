/*
 * Exercises the saved player state: single values with change events, and text-encoded lists of
 * key and count. PlayerData is one shared instance that holds values in memory and writes them to
 * engine::Prefs. Calling Load again therefore shows what was really stored, and the fixture calls
 * it to drop values held from an earlier test.
 */
#include "foundation/data/PlayerData.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/Prefs.h"
#include "foundation/FoundationTestUtil.h"

namespace {

class PlayerDataTest : public foundationtest::FoundationTest {
protected:
    void SetUp() override {
        FoundationTest::SetUp();
        data().Load();  // the fresh store's defaults
    }
    static PlayerData& data() { return PlayerData::I(); }
};

TEST_F(PlayerDataTest, FirstRunHasTheDefaults) {
    EXPECT_EQ(data().MyDice(), 10);
    EXPECT_EQ(data().CurLevel(), 1);
    EXPECT_EQ(data().Energy(), 15);
    EXPECT_EQ(data().Gold(), 0.0);
    EXPECT_EQ(data().SlotGroupCfg(), 0);
    EXPECT_EQ(data().Diamond(), 0.f);
    EXPECT_EQ(data().Collections(), "");
    EXPECT_EQ(data().RegDate(), "");
    EXPECT_EQ(data().DailyList(), "");
    // An absent entry returns the caller's default, here a negative 64-bit value.
    EXPECT_EQ(data().GetOfflineList("cd", std::int64_t{-7}), -7);
}

TEST_F(PlayerDataTest, SettersStoreAndRaiseOnlyOnChange) {
    std::vector<double> golds;
    std::vector<std::int32_t> dice;
    // The subscription handles are declared after the vectors, so they are destroyed first and no
    // callback can outlive the vector it writes to.
    auto goldSub = data().OnGoldChange.SubscribeScoped([&](double v) { golds.push_back(v); });
    auto diceSub = data().OnMyDiceChange.SubscribeScoped([&](std::int32_t v) { dice.push_back(v); });
    data().SetGold(10.0);
    data().SetGold(10.0);
    data().SetMyDice(10);  // the held default
    data().SetMyDice(9);
    // Two equal SetGold calls raise one event, and setting the dice to the 10 they already hold
    // raises none.
    EXPECT_EQ(golds, (std::vector<double>{10.0}));
    EXPECT_EQ(dice, (std::vector<std::int32_t>{9}));
    EXPECT_EQ(engine::Prefs::GetInt(PlayerData::kMyDiceKey), 9);
    data().SetCollections("1,2");
    data().Load();  // values come back from the store
    EXPECT_EQ(data().MyDice(), 9);
    EXPECT_EQ(data().Collections(), "1,2");
}

TEST_F(PlayerDataTest, CoinsAboveSinglePrecisionSurviveTheStore) {
    const double coins = 16777217.0 + 0.25;  // not representable as a float
    data().SetGold(coins);
    // The detour through 1.0 makes the next call a real change; repeating the same amount would be
    // ignored by the setter.
    data().SetGold(1.0);
    data().SetGold(coins);
    data().Load();
    EXPECT_EQ(data().Gold(), coins);
    data().SetGold(1e15 + 1);
    data().Load();
    EXPECT_EQ(data().Gold(), 1e15 + 1);
}

TEST_F(PlayerDataTest, ListsSetReplaceAndAppendEntries) {
    std::vector<std::pair<std::string, std::int32_t>> changes;
    auto sub = data().OnCollBoxListChange.SubscribeScoped(
        [&](const std::string& key, std::int32_t val) { changes.emplace_back(key, val); });
    // The one-argument form stores 1 under the number written as text, so the event carries "2"
    // and 1.
    data().SetCollBoxList(2);
    EXPECT_EQ(changes, (std::vector<std::pair<std::string, std::int32_t>>{{"2", 1}}));
    EXPECT_EQ(data().GetCollBoxList(2, 0), 1);

    data().SetDailyList("a", 1);
    data().SetDailyList("11", 5);
    data().SetDailyList("b", 2);
    // Replaces the 5 where it stands. The text expected below therefore has 11 between a and b,
    // not at the end.
    data().SetDailyList("11", 6);
    data().SetDailyList("c", 3);
    EXPECT_EQ(data().GetDailyList("a", -1), 1);
    EXPECT_EQ(data().GetDailyList(11, -1), 6);
    EXPECT_EQ(data().GetDailyList(1, -1), -1);  // key 1 is not key 11
    EXPECT_EQ(
        data().DailyList(),
        CommonExtensions::AddVal(
            CommonExtensions::AddVal(CommonExtensions::AddVal(CommonExtensions::AddVal("", "a", 1), "11", 6), "b", 2),
            "c", 3));
    EXPECT_EQ(engine::Prefs::GetString(PlayerData::kDailyListKey), data().DailyList());
}

TEST_F(PlayerDataTest, AddStartsFromEachListsStartingCount) {
    data().AddPropList("x", 1);
    data().AddDailyList("x", 1);
    // Props start from 3, so adding 1 gives 4, while the daily list starts from 0.
    EXPECT_EQ(data().GetPropList("x", 0), 4);
    EXPECT_EQ(data().GetDailyList("x", 0), 1);
    // Five billion exceeds 32 bits, so this list has to add and store in 64 bits.
    data().AddOfflineList("t", std::int64_t{5000000000});
    data().AddOfflineList("t", std::int64_t{1});
    EXPECT_EQ(data().GetOfflineList("t", std::int64_t{0}), 5000000001);
}

TEST_F(PlayerDataTest, ClearEmptiesAListWithoutAnEvent) {
    int raised = 0;
    auto sub = data().OnDailyListChange.SubscribeScoped([&](const std::string&, std::int32_t) { ++raised; });
    data().SetDailyList("x", 3);
    data().ClearDailyList();
    // Still 1, from SetDailyList alone: listeners are not told of the clear and must refresh by
    // other means.
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(data().GetDailyList("x", 0), 0);
    // "unset" would come back if the key had been deleted; the clear stores an empty text instead.
    EXPECT_EQ(engine::Prefs::GetString(PlayerData::kDailyListKey, "unset"), "");
}

TEST_F(PlayerDataTest, EntriesThatAreNotIntegersReadAsTheDefault) {
    // Bad text is written straight to the store, past the setters, and is only picked up by the
    // Load that follows.
    engine::Prefs::SetString(PlayerData::kPropListKey, CommonExtensions::AddVal("", "x", "many"));
    engine::Prefs::SetString(PlayerData::kGoldKey, "lots");
    data().Load();
    EXPECT_EQ(data().GetPropList("x", 2), 2);
    EXPECT_EQ(data().Gold(), 0.0);
}

}  // namespace
