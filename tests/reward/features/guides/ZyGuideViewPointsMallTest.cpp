/*
 * Opens the points mall and checks when its two guides appear above it, which parts of the mall
 * they raise, and how they end. A guide takes its place from the mall canvas's sorting order and
 * raises elements by giving them canvases that override sorting, which DrawOrder reads back.
 * Whether a guide may show again depends on a done key kept in Prefs. The new-user guide also
 * compares the cash score in UserScoreStore with the mall's first item, so the tests fill that
 * store before opening the mall.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Prefs.h"
#include "engine/ui/Canvas.h"
#include "reward/extensions/core/UserScoreStore.h"
#include "reward/extensions/mall/MallViewTestWorld.h"

namespace {

using malltest::Item;

class ZyGuideViewPointsMallTest : public malltest::MallViewTest {
protected:
    void SetUp() override {
        MallViewTest::SetUp();
        // Done keys outlive a view, so one left at 1 by an earlier test would keep the guide from
        // opening here.
        engine::Prefs::DeleteKey(ZyGuideView_PointsMall::kDoneKey);
        engine::Prefs::DeleteKey(ZyGuideView_PointsMall_NewUser::kDoneKey);
    }
    static ZyWithdrawPage Page(std::vector<WithdrawItems> items, double coin) {
        ZyWithdrawPage page;
        page.amount = 10;
        page.coin = coin;
        page.rate = 100;
        page.withdrawItems = std::move(items);
        return page;
    }
    // Despite its name this opens nothing: it looks up a guide already on screen. Null is how the
    // tests recognise a guide that never opened or has gone.
    template <class Guide>
    static Guide* Open(SceneCommonType type) {
        engine::GameObject* view = SDKUIManager::Instance().GetCommonView(type);
        return view ? view->GetComponent<Guide>() : nullptr;
    }
    // -1 stands for an element that is not raised, whether it has no canvas at all or one that
    // does not override sorting.
    static int DrawOrder(engine::GameObject* object) {
        const auto* canvas = object->GetComponent<engine::Canvas>();
        return canvas && canvas->overrideSorting ? canvas->sortingOrder : -1;
    }
    // Needs an open mall, since the canvas is read straight from Points().
    static int MallOrder() { return Points()->GetComponent<engine::Canvas>()->sortingOrder; }
};

TEST_F(ZyGuideViewPointsMallTest, ThePointsMallGuideOpensAboveTheMallLiftsItsCashLineAndEndsForGoodOnATap) {
    ZyPointsMallView* mall = OpenPoints(Page({Item(1, 1)}, 0));
    ASSERT_NE(mall, nullptr);
    Frames(1);
    auto* guide = Open<ZyGuideView_PointsMall>(SceneCommonType::GuideView_PointsMall);
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->GetComponent<engine::Canvas>()->sortingOrder, MallOrder() + 1);
    engine::GameObject* cashLine = mall->cash->transform()->parent()->gameObject();
    // With the mall at 10, the guide is drawn at 11 and the cash line at 13.
    EXPECT_EQ(DrawOrder(cashLine), MallOrder() + 1 + 2);  // the guide's order, its layer, and one
    EXPECT_EQ(guide->guideText->text(), Text(ZyGuideView_PointsMall::kTextKey));
    EXPECT_FALSE(guide->guideHand->gameObject()->activeSelf());
    EXPECT_EQ(guide->guideTextBg->anchoredPosition(), ZyGuideView_PointsMall::kBubblePosition);

    guide->OnNextGuideClick();
    Frames(2);
    EXPECT_EQ(Open<ZyGuideView_PointsMall>(SceneCommonType::GuideView_PointsMall), nullptr);
    // Ending the guide must also undo the lift, or the cash line would go on being drawn above the
    // mall.
    EXPECT_EQ(DrawOrder(cashLine), -1);
    EXPECT_EQ(engine::Prefs::GetInt(ZyGuideView_PointsMall::kDoneKey, 0), 1);

    // Finished, it opens no more.
    mall->CloseView();
    Frames(2);
    OpenPoints(Page({Item(1, 1)}, 0));
    Frames(1);
    EXPECT_EQ(Open<ZyGuideView_PointsMall>(SceneCommonType::GuideView_PointsMall), nullptr);
}

TEST_F(ZyGuideViewPointsMallTest, NoGuideOverAMallWithoutItemsOrDrawnAtOrderZero) {
    OpenPoints(Page({}, 0));
    Frames(1);
    EXPECT_EQ(Open<ZyGuideView_PointsMall>(SceneCommonType::GuideView_PointsMall), nullptr);
    Points()->CloseView();
    Frames(2);

    ZyPointsMallView* mall = OpenPoints(Page({Item(1, 1)}, 0));
    Frames(1);
    // The guide that opened with this mall is removed by destroying it, not by the tap that ends
    // it for good. The direct ShowView calls below then meet a mall drawn at order 0.
    SDKUIManager::Instance().DestroyView(SceneCommonType::GuideView_PointsMall);
    Frames(1);
    mall->GetComponent<engine::Canvas>()->sortingOrder = 0;
    ZyGuideView_PointsMall::ShowView(mall);
    ZyGuideView_PointsMall_NewUser::ShowView(mall);
    Frames(1);
    EXPECT_EQ(Open<ZyGuideView_PointsMall>(SceneCommonType::GuideView_PointsMall), nullptr);
    EXPECT_EQ(Open<ZyGuideView_PointsMall_NewUser>(SceneCommonType::GuideView_PointsMall_NewUser), nullptr);
}

TEST_F(ZyGuideViewPointsMallTest, TheNewUserGuideLiftsTheAffordableItemThenTheConvertButtonRunsAndEndsIt) {
    ZyAdRebateCoinInfo score;
    score.coin = 2;
    UserScoreStore::scoreInfo() = score;
    // The score of 2 covers this item's 1.5, and resetType 3 marks it as a new-user item. Both
    // have to hold for the guide to stay open.
    WithdrawItems newUser = Item(5, 1.5);
    newUser.resetType = 3;
    ZyPointsMallView* mall = OpenPoints(Page({newUser, Item(6, 1)}, 200));
    ASSERT_NE(mall, nullptr);
    Frames(1);
    auto* guide = Open<ZyGuideView_PointsMall_NewUser>(SceneCommonType::GuideView_PointsMall_NewUser);
    ASSERT_NE(guide, nullptr);
    const int g = guide->GetComponent<engine::Canvas>()->sortingOrder;
    EXPECT_EQ(g, MallOrder() + 1);
    engine::GameObject* group = mall->GroupItemList[0]->gameObject();
    EXPECT_EQ(DrawOrder(group), g + 2);
    EXPECT_EQ(DrawOrder(guide->guideHand->gameObject()), g + 2);
    // The guide moves on by itself, without a tap. For g = 11 the hand starts at 13 beside the
    // raised group, then goes to 14 with the convert button at 12.
    Seconds(0.15);
    // The hand moves on to the convert button a layer higher, and the button is lifted.
    EXPECT_EQ(DrawOrder(guide->guideHand->gameObject()), g + 3);
    EXPECT_EQ(guide->guideHand->position(), mall->convertBtn->transform()->position());
    EXPECT_EQ(DrawOrder(mall->convertBtn->gameObject()), g + 1);

    // The click is the mall's convert first (the cash-out opens), then the guide's end.
    mall->convertBtn->onClick.Invoke();
    // The cash-out is there before any frame has run, so the mall's own listener did its work
    // within the click; the guide's closing is given two frames.
    EXPECT_NE(Withdrawal(), nullptr);
    Frames(2);
    EXPECT_EQ(Open<ZyGuideView_PointsMall_NewUser>(SceneCommonType::GuideView_PointsMall_NewUser), nullptr);
    EXPECT_EQ(engine::Prefs::GetInt(ZyGuideView_PointsMall_NewUser::kDoneKey, 0), 1);
    EXPECT_EQ(DrawOrder(group), -1);
    EXPECT_EQ(DrawOrder(mall->convertBtn->gameObject()), -1);
}

TEST_F(ZyGuideViewPointsMallTest, TheNewUserGuideClosesAtOnceWithoutAnAffordableNewUserItemAndShowsAgain) {
    struct Case {
        const char* name;
        int firstReset;
        double scoreCoin;
    };
    // The first case has a new-user item in second place and a score of 5 that covers its 1.5, yet
    // gets no guide: just the first item counts. In the second case the first item qualifies, but
    // a score of 1 is below 1.5.
    for (const Case& c : std::vector<Case>{{"first item is no new-user item", 0, 5}, {"cash score too low", 3, 1}}) {
        SCOPED_TRACE(c.name);
        ZyAdRebateCoinInfo score;
        score.coin = c.scoreCoin;
        UserScoreStore::scoreInfo() = score;
        WithdrawItems first = Item(5, 1.5);
        first.resetType = c.firstReset;
        WithdrawItems newUser = Item(6, 1.5);
        newUser.resetType = 3;
        ZyPointsMallView* mall = OpenPoints(Page({first, newUser}, 200));
        ASSERT_NE(mall, nullptr);
        Frames(2);
        EXPECT_EQ(Open<ZyGuideView_PointsMall_NewUser>(SceneCommonType::GuideView_PointsMall_NewUser), nullptr);
        // Closing for lack of a suitable item leaves the key at 0, so a later mall that does
        // qualify can still show the guide.
        EXPECT_EQ(engine::Prefs::GetInt(ZyGuideView_PointsMall_NewUser::kDoneKey, 0), 0);
        mall->CloseView();
        Frames(2);
    }
}

}  // namespace
