/*
 * Checks the collection album and the block that feeds it. The album is static and is parsed from
 * a comma-separated id list in PlayerData; the block counts spins, draws an item when its count is
 * reached and holds the machine while the item's panel is up. Scripted random values decide both
 * the interval and the item, so they must be queued in the order in which the code draws them.
 */
#include "shell/blocks/BlockCollect.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/Log.h"
#include "engine/Random.h"
#include "foundation/events/EventCenter.h"
#include "foundation/events/GameEvents.h"
#include "shell/ShellTestUtil.h"

namespace {

class BlockCollectTest : public shelltest::ShellTest {
protected:
    // The scripted unit value that draws k of 1..27.
    static double Draw(int k) { return (k - 0.5) / CollectionAlbum::kDrawRange; }
    static void Store(const std::string& ids) {
        // The album keeps its counts between calls, so it is reset before Init parses the new
        // list.
        PlayerData::I().SetCollections(ids);
        CollectionAlbum::Reset();
        CollectionAlbum::Init();
    }
};

TEST_F(BlockCollectTest, TheStoredAlbumReadsPastEmptyAndDamagedPieces) {
    // Cards 3, 3 and 7 and piece 101 are read: four items, two different cards. The empty parts
    // and the x count for nothing.
    Store(",3,,3,x,101,7");
    EXPECT_EQ(CollectionAlbum::CardCount(3), 2);
    EXPECT_EQ(CollectionAlbum::CardCount(7), 1);
    EXPECT_EQ(CollectionAlbum::PieceCount(101), 1);
    EXPECT_EQ(CollectionAlbum::DifferentCards(), 2);
    EXPECT_EQ(CollectionAlbum::Total(), 4);
    CollectionAlbum::Add(5);
    // The new id is appended to the text as it stands, unreadable parts included.
    EXPECT_EQ(PlayerData::I().Collections(), ",3,,3,x,101,7,5");
}

TEST_F(BlockCollectTest, StoredIdsOfNoItemAreSkippedWithAWarning) {
    engine::LogCapture log;
    // 0 and 25 lie just outside the cards, 100 and 104 just outside the pieces, and 2147483648 is
    // one more than a 32-bit int holds. Only 12 and 103 remain.
    Store(",0,25,100,104,-3,12,2147483648,103");
    EXPECT_TRUE(log.Contains(CollectionAlbum::kBadStoredId));
    EXPECT_EQ(CollectionAlbum::CardCount(12), 1);
    EXPECT_EQ(CollectionAlbum::PieceCount(103), 1);
    EXPECT_EQ(CollectionAlbum::DifferentCards(), 1) << "no card outside 1 to 24";
    EXPECT_EQ(CollectionAlbum::Total(), 2);
}

TEST_F(BlockCollectTest, DrawsNeverCompleteTheAlbumAndNeverGivePiecesInReviewMode) {
    std::string ids;
    for (int card = 1; card <= 22; ++card) ids += "," + std::to_string(card);
    Store(ids);
    // Each value sits in the middle of its slot, 4 being 3.5 / 27, so rounding cannot move it to a
    // neighbour. Draws above 24 stand for pieces.
    engine::Random::Script({Draw(23), Draw(4), Draw(25), Draw(27)});
    EXPECT_EQ(CollectionAlbum::GetNextItemIdx(), -1) << "a new card past 22 different ones";
    EXPECT_EQ(CollectionAlbum::GetNextItemIdx(), 4) << "a copy of an owned card";
    EXPECT_EQ(CollectionAlbum::GetNextItemIdx(), -1) << "no pieces before a login";
    EXPECT_EQ(CollectionAlbum::GetNextItemIdx(), -1);
}

TEST_F(BlockCollectTest, AnItemEvery15To25SpinsHoldsTheMachineUntilItHasFlown) {
    engine::GameObject* root = engine::GameObject::Create("CollectBlock");
    TextChild(root, BlockCollect::kCountText);
    engine::Random::Script({0.0});  // the first item after 15 spins
    BlockCollect::Bind(root);
    BlockCollect* block = BlockCollect::Instance();
    EXPECT_EQ(block->nextRollIdx, 15);
    for (int i = 0; i < 14; ++i) EventCenter::Notify(GameEvents::kWinShowBegin);
    EXPECT_FALSE(block->Collecting);
    // The first value sets the next interval, again 15 spins, and the second draws card 6.
    engine::Random::Script({0.0, Draw(6)});
    EventCenter::Notify(GameEvents::kWinShowBegin);
    EXPECT_TRUE(block->Collecting);
    EXPECT_EQ(TopPanel(), BlockCollect::kCollItem);
    EXPECT_EQ(CollectionAlbum::CardCount(6), 1);
    EXPECT_EQ(Find(root, BlockCollect::kCountText)->GetComponent<engine::Text>()->text(), "1");
    // The hold lasts about 3 s: still on after 2.9, over by 3.2.
    Seconds(2.9f);
    EXPECT_TRUE(block->Collecting);
    Seconds(0.3f);
    EXPECT_FALSE(block->Collecting);
    EXPECT_EQ(TopPanel(), "");

    // Without its panel the item is still collected, and the machine is not held.
    PanelManager::DisablePanel(BlockCollect::kCollItem);
    for (int i = 0; i < 14; ++i) EventCenter::Notify(GameEvents::kWinShowBegin);
    engine::Random::Script({0.0, Draw(6)});
    EventCenter::Notify(GameEvents::kWinShowBegin);
    EXPECT_FALSE(block->Collecting);
    EXPECT_EQ(CollectionAlbum::Total(), 2);
}

}  // namespace
