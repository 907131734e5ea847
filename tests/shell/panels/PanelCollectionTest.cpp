/*
 * Shows the card album, its prize boxes and pieces sub-panel, and the help pages, and checks them
 * against the player's stored collection. Own puts a card list into PlayerData and resets the
 * album, then a test shows the panel and reads its nodes by path. The panel takes its state when
 * it is shown, so after a change the tests close it and show it again. Boxes are opened by
 * pressing their button and answering the advert that follows.
 */
#include "shell/panels/PanelCollection.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Text.h"
#include "shell/ShellTestUtil.h"
#include "shell/ViewManager.h"
#include "shell/blocks/BlockCollect.h"
#include "shell/panels/PanelHelp.h"
#include "shell/sdk/SDKAdapter.h"

namespace {

class PanelCollectionTest : public shelltest::ShellTest {
protected:
    // The base set-up comes first, since Bind needs the host it makes.
    void SetUp() override {
        ShellTest::SetUp();
        PanelManager::Bind(host, ViewManager::BuildPanelTable());
    }
    // The ids form one string with a comma before each, and a card owned several times is listed
    // as often. Reset comes after the new list is set, so that the album does not go on with the
    // old one.
    static void Own(const std::string& ids) {
        PlayerData::I().SetCollections(ids);
        CollectionAlbum::Reset();
    }
    static engine::GameObject* Album() { return PanelManager::GetPanel(ViewManager::kCollection)->root.Get(); }
    static engine::Button* BoxButton(int k) {
        return Find(Album(), std::string(PanelCollection::kBoxPrefix) + std::to_string(k))->GetComponent<engine::Button>();
    }
    // Slots count from 0 and cards from 1, so card 5 is in slot 4. Boxes count from 1.
    static engine::GameObject* CardView(int slot, std::string_view view) {
        return Find(Album(), std::string(PanelCollection::kGridContent) + "/" + std::string(PanelCollection::kCardPrefix) +
                                 std::to_string(slot) + "/" + std::string(view));
    }
    static std::string ProgressText() {
        return Find(Album(), PanelCollection::kProgressText)->GetComponent<engine::Text>()->text();
    }
};

TEST_F(PanelCollectionTest, BoxesOpenAtSixTwelveAndEighteenDifferentCards) {
    Own(",1,2,3,4,5,5,5");  // five different cards, copies count once
    PanelManager::ShowPanel(ViewManager::kCollection);
    EXPECT_EQ(ProgressText(), "5/24");
    EXPECT_TRUE(CardView(4, PanelCollection::kOwnedView)->activeSelf());
    EXPECT_EQ(Find(CardView(4, PanelCollection::kOwnedView), "Count")->GetComponent<engine::Text>()->text(), "3");
    EXPECT_TRUE(CardView(5, PanelCollection::kMissingView)->activeSelf());
    for (int k = 1; k <= 3; ++k) EXPECT_FALSE(BoxButton(k)->interactable) << k;
    PanelManager::ClosePanel(ViewManager::kCollection);

    // The sixth different card reaches the limit of box 1, at 6, but not that of box 2, at 12.
    CollectionAlbum::Add(6);
    PanelManager::ShowPanel(ViewManager::kCollection);
    EXPECT_TRUE(BoxButton(1)->interactable);
    EXPECT_FALSE(BoxButton(2)->interactable);

    // A refused advert opens nothing; a watched one pays box 1 and leaves the others.
    BoxButton(1)->Press();
    AnswerAd("loadFail");
    EXPECT_FALSE(PanelCollection::BoxOpened(1));
    // Waits out the click guard, which would otherwise swallow the second press.
    Seconds(1.1f);
    BoxButton(1)->Press();
    AnswerAd("playFinish");
    AnswerAd("close");
    EXPECT_TRUE(PanelCollection::BoxOpened(1));
    // Exactly one prize: the refused advert added nothing.
    EXPECT_EQ(PlayerData::I().Gold(), 40000.0);
    EXPECT_FALSE(BoxButton(1)->interactable);
    EXPECT_TRUE(Find(Album(), "Box1/Opened")->activeSelf());
    EXPECT_FALSE(PanelCollection::BoxOpened(2));
    EXPECT_FALSE(PanelCollection::BoxOpened(3));

    // Opened stays opened in a new run.
    PlayerData::I().Load();
    // Load reads the player data back from storage, so the opened mark must have been saved and
    // not just held in memory.
    EXPECT_TRUE(PanelCollection::BoxOpened(1));
}

TEST_F(PanelCollectionTest, InReviewModeThePiecesButtonIsHiddenOnEveryShowing) {
    // Ids from 101 are pieces: two of the first, none of the second and one of the third, which
    // gives the counts 2, 0 and 1 below.
    Own(",101,101,103");
    PanelManager::ShowPanel(ViewManager::kCollection);
    ASSERT_TRUE(SDKAdapter::AuditMode());
    EXPECT_FALSE(Find(Album(), PanelCollection::kPiecesButton)->activeSelf());
    // Turned on by hand, so that the check after the next showing cannot pass merely because the
    // first one hid it.
    Find(Album(), PanelCollection::kPiecesButton)->SetActive(true);
    PanelManager::ClosePanel(ViewManager::kCollection);
    PanelManager::ShowPanel(ViewManager::kCollection);
    EXPECT_FALSE(Find(Album(), PanelCollection::kPiecesButton)->activeSelf());
    EXPECT_TRUE(Find(Album(), PanelCollection::kAuditNode)->activeSelf());

    // The pieces sub-panel counts each piece against its target.
    PanelManager::ShowPanel(PanelCollection::kBoxPanel);
    engine::GameObject* pieces = Find(PanelManager::GetPanel(PanelCollection::kBoxPanel)->root.Get(), "Pieces");
    const char* expected[] = {"2/60", "0/80", "1/100"};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(pieces->transform()->GetChild(i)->GetComponentInChildren<engine::Text>()->text(), expected[i]);
}

TEST_F(PanelCollectionTest, HelpPagesWrapRoundBothWays) {
    PanelHelp* help = static_cast<PanelHelp*>(PanelManager::ShowPanel(ViewManager::kHelp)->panel());
    engine::GameObject* root = PanelManager::GetPanel(ViewManager::kHelp)->root.Get();
    engine::Transform* pages = Find(root, PanelHelp::kPagesNode)->transform();
    for (int i = 0; i < 5; ++i) EXPECT_EQ(pages->GetChild(i)->gameObject()->activeSelf(), i == 0) << "as the template has them";
    // Going back from page 0 wraps to the last of the five, 4; going on from 4 wraps to 0.
    Press(root, PanelHelp::kPrevButton);
    EXPECT_EQ(help->curIdx, 4);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(pages->GetChild(i)->gameObject()->activeSelf(), i == 4);
    Press(root, PanelHelp::kNextButton);
    EXPECT_EQ(help->curIdx, 0);
    EXPECT_TRUE(pages->GetChild(0)->gameObject()->activeSelf());
}

}  // namespace
