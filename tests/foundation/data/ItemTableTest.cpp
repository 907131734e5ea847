/*
 * Loads four small item tables through Init and checks the lookups and the weighted draw built on
 * them. The fixture writes the tables first, because Init reads them and the accessors serve what
 * it loaded.
 */
#include "foundation/data/ItemTable.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/Random.h"
#include "foundation/FoundationTestUtil.h"

namespace {

class ItemTableTest : public foundationtest::FoundationTest {
protected:
    void SetUp() override {
        FoundationTest::SetUp();
        assets.Write("tables/Item.csv", "id,type,num,weight\n1,Coin,1,3\n2,Dice,1,0\n3,Coin,2,2\n");
        assets.Write("tables/ItemGroup.csv", "id,group\n1,a\n");
        assets.Write("tables/ItemName.csv", "id,type\n1,coin\n7,gem\n3,dice\n");
        assets.Write("tables/ItemPair.csv", "count,weight\n1,60\n2,40\n");
    }
    void TearDown() override {
        // Scripted random values are global, so leftovers would steer draws in later tests.
        engine::Random::ClearScript();
        FoundationTest::TearDown();
    }
    foundationtest::TempAssets assets;
};

TEST_F(ItemTableTest, ReadsItemsNamesAndPairs) {
    ItemTable::Init();
    ASSERT_EQ(ItemTable::Items().size(), 3u);
    EXPECT_EQ(ItemTable::Items()[0].at("type"), "coin");  // first letter lowered
    // The result is a zero-based row index, not an id: the coin with num 2 has id 3.
    EXPECT_EQ(ItemTable::GetItemByType("coin", "2"), 2);
    EXPECT_EQ(ItemTable::GetItemByType("Coin", "2"), -1);
    EXPECT_EQ(ItemTable::Names().at(7), "gem");
    // The highest id in the name table, which is neither its last row nor its row count.
    EXPECT_EQ(ItemTable::MaxItemNumber(), 7);
    EXPECT_EQ(ItemTable::Pairs(), (std::vector<std::pair<std::int32_t, std::int32_t>>{{1, 60}, {2, 40}}));
    engine::Random::Script({0.9});
    // Weights 3, 0 and 2 sum to 5, so 0.9 lands at 4.5, past the first 3 and inside the last row.
    EXPECT_EQ(ItemTable::GetNextItem(), 2);  // the zero-weight dice is skipped
}

TEST_F(ItemTableTest, AWeightThatIsNoNumberFailsInit) {
    assets.Write("tables/Item.csv", "id,type,num,weight\n1,Coin,1,lots\n");
    EXPECT_THROW(ItemTable::Init(), std::invalid_argument);
}

}  // namespace
