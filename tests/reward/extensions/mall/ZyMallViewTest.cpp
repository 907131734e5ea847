/*
 * Drives the points mall and the currency mall screens from opening to cash-out, with a fake
 * server, fake adverts and the real views and models. A test builds a page of items, opens a mall
 * on it, presses buttons or calls the view's handlers, and then compares the view, the model's
 * page, the stored coins and the reported events. A cash-out runs in two steps: the convert button
 * checks the item and opens a form or the payee confirmation, and the books change when that
 * form's success callback is called. Models, preferences and login data are shared state, so their
 * values are set before a mall opens.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "reward/core/DoubleExtensions.h"
#include "reward/extensions/core/SDKExtendsReportEvent.h"
#include "reward/extensions/core/UserScoreStore.h"
#include "reward/extensions/mall/MallViewTestWorld.h"
#include "reward/extensions/mall/ZyConfirmInformationModel.h"
#include "reward/extensions/invite/ZyFriendRebateModel.h"
#include "reward/extensions/invite/ZyOldInvitedModel.h"
#include "reward/extensions/mall/ZyCurrencyMallRecordView.h"
#include "reward/extensions/novice/ZyNoviceTaskRewardView.h"
#include "reward/core/PlatformUtil.h"
#include "reward/features/withdraw/ZyCreditCardView.h"
#include "reward/features/withdraw/ZyWithdrawUtils.h"

namespace {

using malltest::Item;
using malltest::Task;

// Adds nothing to the shared fixture; it gives the tests here a suite name of their own, while the
// helpers that open the malls and count cells come from the base class.
class ZyMallViewTest : public malltest::MallViewTest {};

// Keeps money and points in step: the default amount of 100 at a rate of 100 gives 10000 points.
// Tests that need the two to disagree, or a currency mall balance, overwrite coin afterwards. The
// exchange of 1 makes one unit of money cost one coin.
ZyWithdrawPage CashPage(std::vector<WithdrawItems> items, double amount = 100, int rate = 100) {
    ZyWithdrawPage page;
    page.amount = amount;
    page.coin = amount * rate;
    page.rate = rate;
    page.exchange = 1;
    page.withdrawType = "pix";
    page.withdrawItems = std::move(items);
    return page;
}

TEST_F(ZyMallViewTest, UsedUpItemsLeaveTheGridAndThePanelGoesUnderTheSelectedRow) {
    std::vector<WithdrawItems> items;
    // The last two arguments are the allowed and the made cash-outs, so 1 of 1 leaves none and the
    // item gets no cell, though it still holds index 0 in the page's list.
    items.push_back(Item(1, 1, 1, {}, 1, 1));  // used up
    for (int id = 2; id <= 5; ++id) items.push_back(Item(id, id, 1, {Task("other", 1, 1)}));
    items.push_back(Item(9, 2, 3));
    ZyPointsMallView* view = OpenPoints(CashPage(items));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(ActiveCells(view), 4);
    // Cells are made in whole rows, so four shown items fill two rows and leave two cells
    // inactive; that is why this count differs from ActiveCells.
    EXPECT_EQ(view->GroupItemList.size(), 6u);  // two rows of three
    // The page has cash items and one item of type 3, which is goods, but none of type 2, so the
    // gift card tab has nothing to offer and its button is hidden.
    EXPECT_FALSE(view->GiftBtn->gameObject()->activeSelf());
    EXPECT_TRUE(view->GoodsBtn->gameObject()->activeSelf());
    // The first shown item is selected at the start: the second item of the list.
    EXPECT_EQ(view->infoIndex, 1);
    // The panel is a sibling of the rows. Below the first row it stands at index 1.
    EXPECT_EQ(view->taskInfo->transform()->GetSiblingIndex(), 1);

    // Cells are counted from the shown items and infoIndex from the full list: cell 3 is the
    // fourth shown item, which is list index 4 because the used-up item in front is skipped. It
    // opens the second row, so the panel moves to index 2, after both rows, and the arrow of the
    // first column lights up.
    view->ClickCell(3);
    EXPECT_EQ(view->infoIndex, 4);
    EXPECT_TRUE(view->taskInfo->activeSelf());
    EXPECT_EQ(view->taskInfo->transform()->GetSiblingIndex(), 2);
    EXPECT_TRUE(view->arrows[0]->activeSelf());
    EXPECT_FALSE(view->arrows[1]->activeSelf());
    EXPECT_TRUE(view->GroupItemList[3]->select->activeSelf());
    EXPECT_FALSE(view->GroupItemList[0]->select->activeSelf());
    EXPECT_TRUE(view->convertBtn->interactable);

    // The same cell again folds the panel away.
    view->ClickCell(3);
    EXPECT_FALSE(view->taskInfo->activeSelf());
    EXPECT_FALSE(view->convertBtn->interactable);
    EXPECT_FALSE(view->GroupItemList[3]->select->activeSelf());

    // Another tab lays out its own items; the cash rows go.
    view->TapsBtnClick(PointsMallEnum::Goods);
    EXPECT_EQ(ActiveCells(view), 1);
    // One goods item needs one row of three cells, so the six cells of the cash tab must be gone
    // and not merely hidden.
    EXPECT_EQ(view->GroupItemList.size(), 3u);
    EXPECT_EQ(ZyPointsMallModel::showTime(), 1);
}

TEST_F(ZyMallViewTest, ThePanelListsTheMetConditionsAndTheFirstUnmetOneOnlyTheFirstWhenMoneyIsShort) {
    struct Case {
        const char* name;
        double pageAmount;
        int lines;
    };
    for (const Case& c : std::vector<Case>{{"enough money", 100, 3}, {"money short", 1, 1}}) {
        SCOPED_TRACE(c.name);
        // A task is given as its code, the level needed and the level reached. The first two are
        // met and the last two are not, so with enough money the panel shows three lines: both met
        // ones and the first unmet one. With 1 on the page against a price of 5, one line is left.
        std::vector<Tasks> tasks{Task("other", 1, 1), Task("invite", 2, 2), Task("other", 3, 1), Task("other", 3, 0)};
        ZyPointsMallView* view = OpenPoints(CashPage({Item(1, 5, 1, tasks)}, c.pageAmount));
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(ShownLines(view), c.lines);
        Seconds(0.3);  // the layout routine ends with the line layout switched on again
        EXPECT_TRUE(view->taskGroupContentVL->enabled());
        EXPECT_EQ(view->taskInfo->transform()->localScale().x, 1.f);
        // Closing and running a frame clears the screen for the next pass, which opens the same
        // mall again.
        view->CloseView();
        Frames(1);
    }
}

TEST_F(ZyMallViewTest, FailedChecksToastAndStartNoCashOutEachMallInItsOwnOrder) {
    struct Case {
        const char* name;
        bool points;
        WithdrawItems item;
        double pageAmount;
        std::string toast;
    };
    // The two malls check in opposite order. An item of 50 with an unmet condition against a
    // balance of 10 fails on both counts, so the toast shows which check came first: money in the
    // points mall, the condition in the currency mall. The advert hint counts what is missing, 5 -
    // 3 = 2 videos, and belongs to the points mall alone.
    const std::vector<Case> cases{
        {"points: money before the conditions", true, Item(1, 50, 1, {Task("other", 2, 0)}), 10, Text(ZyMallView::kNotEnoughKey)},
        {"points: an advert count tells the videos missing", true, Item(1, 5, 1, {Task("ad_num", 5, 3)}), 10,
         "Watch 2 more videos to unlock it"},
        {"points: an unmet condition", true, Item(1, 5, 1, {Task("game_level", 9, 0)}), 10, Text(ZyMallView::kUnmetKey)},
        {"currency: the conditions before the money", false, Item(1, 50, 1, {Task("other", 2, 0)}), 10,
         Text(ZyMallView::kUnmetKey)},
        {"currency: an advert count is just another condition", false, Item(1, 5, 1, {Task("ad_num", 5, 3)}), 10,
         Text(ZyMallView::kUnmetKey)},
        {"currency: money without conditions", false, Item(1, 50), 10, Text(ZyMallView::kNotEnoughKey)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ZyMallView* view = nullptr;
        if (c.points) {
            view = OpenPoints(CashPage({c.item}, c.pageAmount));
        } else {
            // The currency mall's balance is held as game coins, so the coins and the page's coin
            // field are both set to match the amount: 10 becomes 100000 game coins.
            ZyCurrencyMallModel::SetGameCoin(c.pageAmount * 10000);
            ZyWithdrawPage page = CashPage({c.item}, c.pageAmount);
            page.coin = c.pageAmount;
            view = OpenCurrency(page);
        }
        ASSERT_NE(view, nullptr);
        view->ConvertBtnClick();
        EXPECT_EQ(Toast(view), c.toast);
        EXPECT_EQ(Withdrawal(), nullptr);
        // The toast is still up right after the press and must have cleared itself once five
        // seconds have passed.
        Seconds(5.1);
        EXPECT_EQ(Toast(view), "");
        view->CloseView();
        Frames(1);
    }
    // The press is reported even though the check then fails: three cases for each mall, three
    // reports each.
    EXPECT_EQ(Reports(SDKExtendsReportEvent::Points_Mall_claim_click).size(), 3u);
    EXPECT_EQ(Reports(SDKExtendsReportEvent::Current_Mall_claim_click).size(), 3u);
}

TEST_F(ZyMallViewTest, APointsCashOutOfFiveAtARateOfOneHundredTakesFiveHundredPoints) {
    // The advert condition asks for 2 videos and 3 were watched, so it is met with one to spare. A
    // single cash-out is allowed, which lets the end of the test see the item disappear.
    ZyPointsMallView* view = OpenPoints(CashPage({Item(4, 5, 1, {Task("ad_num", 2, 3)}, 1)}, 10, 100));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->money->text(), DoubleExtensions::ToCurrencyString(1000, true));
    view->ConvertBtnClick();
    ZyWithdrawView* form = Withdrawal();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->_withdrawInfo.amount, 5);
    EXPECT_EQ(form->_withdrawInfo.type, ZyWithdrawType::ad_rebate);
    EXPECT_EQ(form->_withdrawInfo.id, 4);
    EXPECT_EQ(form->_withdrawInfo.withdrawType, "pix");
    // Stands in for the server accepting the form. Nothing has been taken from the page until this
    // call.
    form->_withdrawSuccess();
    const ZyWithdrawPage& page = *ZyPointsMallModel::Instance().Page();
    // An amount of 5 at a rate of 100 costs 500 points, so 10 - 5 = 5 and 1000 - 500 = 500.
    EXPECT_DOUBLE_EQ(page.amount, 5);
    EXPECT_DOUBLE_EQ(page.coin, 500);
    EXPECT_EQ(page.withdrawItems[0].withdrawTimes, 1);
    // An advert condition is spent by the cash-out: 3 watched minus the 2 required leaves 1, and
    // the view's daily count must follow.
    EXPECT_EQ(page.withdrawItems[0].tasks[0].currentLevel, 1);  // the advert condition paid its videos
    EXPECT_EQ(view->adNumDaily, 1);
    EXPECT_EQ(view->money->text(), DoubleExtensions::ToCurrencyString(500, true));
    EXPECT_EQ(ActiveCells(view), 0);  // used up
    const auto success = Reports(SDKExtendsReportEvent::Points_Mall_claim_success);
    ASSERT_EQ(success.size(), 1u);
    EXPECT_EQ(success[0]["id"], "4");
    EXPECT_EQ(success[0]["withdrawType"], "pix");
}

TEST_F(ZyMallViewTest, ACurrencyCashOutTakesItsGameCoinsAndSavesThemAtOnce) {
    ZyCurrencyMallModel::SetGameCoinRate(10000);
    ZyCurrencyMallModel::SetGameCoin(30000);
    ZyWithdrawPage page = CashPage({Item(2, 1.0)});
    page.coin = 3;
    // At an exchange of 0.5 an item of 1.0 costs 1.0 / 0.5 = 2 coins, and at 10000 game coins to
    // the coin that is 20000 of the 30000 held. The page drops by the same cash-out from 1.5 to
    // 0.5 and from 3 coins to 1.
    page.exchange = 0.5;
    page.amount = 1.5;
    ZyCurrencyMallView* view = OpenCurrency(page);
    ASSERT_NE(view, nullptr);
    view->ConvertBtnClick();
    ZyWithdrawView* form = Withdrawal();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->_withdrawInfo.type, ZyWithdrawType::custom_withdraw);
    form->_withdrawSuccess();
    EXPECT_DOUBLE_EQ(ZyCurrencyMallModel::GameCoin(), 10000);
    // The preference is read directly, to prove that the new balance was written by the cash-out
    // itself and not left for a later save.
    EXPECT_EQ(engine::Prefs::GetString(ZyCurrencyMallModel::kGameCoinKey, ""), "10000");
    EXPECT_DOUBLE_EQ(ZyCurrencyMallModel::Instance().Page()->amount, 0.5);
    EXPECT_DOUBLE_EQ(ZyCurrencyMallModel::Instance().Page()->coin, 1);
    EXPECT_EQ(Reports(SDKExtendsReportEvent::Current_Mall_claim_success).size(), 1u);
}

TEST_F(ZyMallViewTest, ARateOrExchangeOfZeroOrBelowPricesNothingSoNoCashOutStarts) {
    // The points mall divides by rate and the currency mall by exchange, so one field of the case
    // serves whichever mall is open.
    struct Case {
        bool points;
        double divisor;
    };
    for (const Case& c : std::vector<Case>{{true, 0}, {true, -5}, {false, 0}, {false, -0.5}}) {
        SCOPED_TRACE(std::string(c.points ? "points " : "currency ") + std::to_string(c.divisor));
        WithdrawItems item = Item(1, 2);
        // With the balance check off, a page amount of 0 would not stop the item, so the toast can
        // be traced to the price alone.
        item.unCheck = 1;  // no balance check: only the divisor can stop it
        ZyWithdrawPage page = CashPage({item}, 0);
        ZyMallView* view = nullptr;
        ZyCurrencyMallModel::SetGameCoin(5000);
        if (c.points) {
            page.rate = static_cast<int>(c.divisor);
            view = OpenPoints(page);
        } else {
            page.exchange = c.divisor;
            view = OpenCurrency(page);
        }
        ASSERT_NE(view, nullptr);
        view->ConvertBtnClick();
        EXPECT_EQ(Withdrawal(), nullptr);
        EXPECT_EQ(Toast(view), Text(ZyMallView::kNothingToCashOutKey));
        EXPECT_DOUBLE_EQ(ZyCurrencyMallModel::GameCoin(), 5000);
        view->CloseView();
        Frames(1);
    }
}

TEST_F(ZyMallViewTest, ACashOutAcceptedAfterTheMallClosedIsStillBookedAndTouchesNoView) {
    ZyCurrencyMallModel::SetGameCoinRate(10000);
    ZyCurrencyMallModel::SetGameCoin(20000);
    ZyWithdrawPage page = CashPage({Item(2, 1.0)}, 2);
    page.coin = 2;
    ZyCurrencyMallView* view = OpenCurrency(page);
    ASSERT_NE(view, nullptr);
    view->ConvertBtnClick();
    ZyWithdrawView* form = Withdrawal();
    ASSERT_NE(form, nullptr);
    // The mall closes while the form is still open. The form's callback then has to do its booking
    // through the model, since the view it came from no longer exists.
    view->CloseView();
    Frames(2);
    // Without this the test could pass with the mall still alive and prove nothing.
    ASSERT_EQ(Currency(), nullptr);
    form->_withdrawSuccess();
    // One coin at 10000 game coins each is taken from 20000, just as it would be with the mall
    // open.
    EXPECT_DOUBLE_EQ(ZyCurrencyMallModel::GameCoin(), 10000);
    EXPECT_EQ(ZyCurrencyMallModel::Instance().Page()->withdrawItems[0].withdrawTimes, 1);
    Frames(2);

    // The model's page cannot pay it: the network-error toast, and nothing changes.
    ZyCurrencyMallModel::Instance().Page()->amount = 0.5;
    form->_withdrawSuccess();
    EXPECT_DOUBLE_EQ(ZyCurrencyMallModel::GameCoin(), 10000);
    EXPECT_EQ(ZyCurrencyMallModel::Instance().Page()->withdrawItems[0].withdrawTimes, 1);
}

TEST_F(ZyMallViewTest, GiftCardsAndGoodsGoThroughThePayeeConfirmation) {
    for (bool points : {true, false}) {
        SCOPED_TRACE(points ? "points" : "currency");
        ZyWithdrawPage page = CashPage({Item(1, 1), Item(7, 3, 2)});
        page.coin = 100;
        ZyCurrencyMallModel::SetGameCoin(1000000);
        // The two branches yield different view types with no common pointer type of their own, so
        // one is cast to the base and the other converts to it.
        ZyMallView* view = points ? static_cast<ZyMallView*>(OpenPoints(page)) : OpenCurrency(page);
        ASSERT_NE(view, nullptr);
        view->TapsBtnClick(PointsMallEnum::GiftCard);
        // Gift cards need a payee first, so the press opens no withdraw form; the cash-out's
        // details are left in the confirmation model together with the callback that books it.
        view->ConvertBtnClick();
        EXPECT_EQ(Withdrawal(), nullptr);
        auto& confirm = ZyConfirmInformationModel::Instance();
        EXPECT_EQ(confirm.pointsMallEnum, PointsMallEnum::GiftCard);
        EXPECT_EQ(confirm.withdrawInfo.id, 7);
        EXPECT_EQ(confirm.withdrawInfo.type, points ? ZyWithdrawType::ad_rebate : ZyWithdrawType::custom_withdraw);
        ASSERT_TRUE(confirm.withdrawSuccess);
        confirm.withdrawSuccess();
        // Item 7 is second in the page's list, after the cash item, hence index 1.
        EXPECT_EQ(view->Page().withdrawItems[1].withdrawTimes, 1);
        view->CloseView();
        Frames(2);
    }
    // Both malls report the confirmation under the same event, so the two passes add up to two.
    EXPECT_EQ(Reports(SDKExtendsReportEvent::Points_Mall_information_click).size(), 2u);
}

TEST_F(ZyMallViewTest, TheClockInPaysOnlyForAWatchedAdvertAndAnAnswerAfterTheMallIsGoneDoesNothing) {
    const std::string signUrl = FrameConst::ServerHost() + std::string(ZyCurrencyMallModel::kSignPath);
    // The reply's day becomes the condition's new level: the clock-in task starts at 1 of 3 and
    // must read 2 afterwards.
    Script("GET", signUrl, Reply::Ok(R"({"status":0,"data":{"day":2,"signResult":true}})"));
    ZyWithdrawPage page = CashPage({Item(1, 1, 1, {Task("clock_in", 3, 1), Task("other", 1, 0)})});
    ZyPointsMallView* view = OpenPoints(page);
    ASSERT_NE(view, nullptr);

    view->SignClick();
    // The view stays locked while the advert plays, and the close answer has to release it even if
    // no reward was earned.
    EXPECT_TRUE(view->isLockView);
    Answer("close");  // skipped: nothing is asked
    Frames(2);
    EXPECT_FALSE(view->isLockView);
    EXPECT_EQ(SentTo(signUrl), 0u);

    view->SignClick();
    // The reward comes first and the close after it; the sign request follows when the advert
    // closes and is sent a single time.
    Answer("rewardFinish");
    Answer("close");
    Frames(3);
    EXPECT_EQ(SentTo(signUrl), 1u);
    EXPECT_EQ(view->Page().withdrawItems[0].tasks[0].currentLevel, 2);
    EXPECT_TRUE(view->Page().sign);
    EXPECT_TRUE(view->taskInfo->activeSelf());

    // A watched advert whose mall closed before the close answer asks nothing.
    view->SignClick();
    Answer("rewardFinish");
    // The advert's id is kept while the mall still exists, because the late answer is then handed
    // to the callback directly as "id|close".
    const std::string advert = host->LastId();
    view->Destroy();
    Frames(1);
    gaming->SDKCallBack(advert + "|close");
    Frames(3);
    // The count is still the one from the second advert: the reward was earned, but the view that
    // would have asked is gone.
    EXPECT_EQ(SentTo(signUrl), 1u);
    // A press counts when it is made, whatever becomes of the advert: skipped, watched, or cut off
    // by the closing mall.
    EXPECT_EQ(Reports(SDKExtendsReportEvent::Points_Mall_clockin_click).size(), 3u);
}

TEST_F(ZyMallViewTest, TheNewUserOfferLocksTheMallTheFirstTimeThenShowsItsRecord) {
    FrameConst::loginInfo()->accountDto.symbol = "$";
    auto& model = ZyPointsMallModel::Instance();
    ZyNewUserAmount offer;
    offer.cash = 0.5;
    offer.rewardType = 1;
    // The offer sits on the model and is read when the mall opens, so it has to be set first.
    model.newUserAmount = offer;
    ZyPointsMallView* view = OpenPoints(CashPage({Item(1, 1)}));
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->noviceObj->activeSelf());
    // On the first opening the mask is up, sideways scrolling is off and the guide points at the
    // button, which leaves the offer as the one thing to do.
    EXPECT_TRUE(view->maskObj->activeSelf());
    EXPECT_FALSE(view->content->horizontal);
    EXPECT_EQ(view->amountText->text(), "$" + DoubleExtensions::ToCurrencyString(0.5, true));
    auto* button = dynamic_cast<engine::RectTransform*>(view->noviceWithdrawBtn->transform());
    EXPECT_EQ(button->anchoredPosition(), ZyPointsMallView::kOfferButtonPosition);
    EXPECT_NE(SDKUIManager::Instance().GetCommonView(SceneCommonType::GuideView_ButtonClick), nullptr);
    EXPECT_EQ(Reports(SDKExtendsReportEvent::point_novice_show).size(), 1u);
    view->CloseView();
    Frames(2);

    // A second opening finds the offer unchanged but the first time used up, so the mask stays
    // down. The button is looked up again because it belongs to the new view.
    view = OpenPoints(CashPage({Item(1, 1)}));
    button = dynamic_cast<engine::RectTransform*>(view->noviceWithdrawBtn->transform());
    EXPECT_FALSE(view->maskObj->activeSelf());
    view->OnNoviceWithdrawClick();
    ZyWithdrawView* form = Withdrawal();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->_withdrawInfo.type, ZyWithdrawType::new_user_envelope);
    EXPECT_EQ(form->_withdrawInfo.amount, 0.5);
    form->_withdrawSuccess();
    // Success turns the offer into a record: the amount is cleared and a record with status 0,
    // under review, takes its place. The open view must switch to it without being reopened.
    EXPECT_FALSE(model.newUserAmount);
    ASSERT_TRUE(model.newUserRecord);
    EXPECT_EQ(model.newUserRecord->transferStatus, 0);
    // The record under review: the tips, the button lower down.
    EXPECT_TRUE(view->tipsObj->activeSelf());
    EXPECT_EQ(view->noviceWithdrawBtnText->text(), Text(ZyPointsMallView::kNoviceReviewKey));
    EXPECT_EQ(button->anchoredPosition(), ZyPointsMallView::kRecordButtonPosition);

    model.newUserRecord->transferStatus = 2;  // paid: the offer's panel goes
    // The status was changed behind the view's back, so its novice panel has to be worked out
    // again by hand; a paid record hides it.
    view->NoviceStart();
    EXPECT_FALSE(view->noviceObj->activeSelf());
}

TEST_F(ZyMallViewTest, APaidRecordShowsTheRecordHandsUntilTheRecordButtonIsPressed) {
    const std::string records = FrameConst::PayServerHost() + std::string(ZyWithdrawUtils::kRecordPath);
    Script("POST", records,
           Reply::Ok(R"({"status":0,"data":{"symbol":"$","beanList":[{"transferStatus":2,"amount":"1"}]}})"));
    ZyPointsMallView* view = OpenPoints(CashPage({Item(1, 1)}));
    ASSERT_NE(view, nullptr);
    // The record request goes out as the mall opens, and its reply needs a few frames to arrive
    // before the hand can show.
    Frames(3);
    EXPECT_TRUE(view->withdrawRecordGuideHand->activeSelf());
    ASSERT_TRUE(view->_withdrawRecord);
    view->recordBtn->onClick.Invoke();
    EXPECT_FALSE(view->withdrawRecordGuideHand->activeSelf());
    // The preference outlives the view. It is what keeps the hand and its request away at the next
    // opening.
    EXPECT_EQ(engine::Prefs::GetInt(ZyPointsMallView::kRecordHandKey, 0), 1);
    // The record fetched for the hands opens the record page as it is.
    Frames(2);
    EXPECT_TRUE(SDKUIManager::Instance().IsShow(ExtendsSceneType::DailyBonusRecord));
    // Still one request: the press used the record already fetched, and the view then drops it so
    // that it cannot be shown a second time.
    EXPECT_EQ(SentTo(records), 1u);
    EXPECT_FALSE(view->_withdrawRecord);
    SDKUIManager::Instance().DestroyView(ExtendsSceneType::DailyBonusRecord);
    view->CloseView();
    Frames(2);
    view = OpenPoints(CashPage({Item(1, 1)}));
    Frames(3);
    EXPECT_EQ(SentTo(records), 1u);  // the hands ask no more
    view->recordBtn->onClick.Invoke();  // now the page asks for both kinds of records
    Frames(3);
    ASSERT_EQ(SentTo(records), 2u);
    EXPECT_TRUE(SDKUIManager::Instance().IsShow(ExtendsSceneType::DailyBonusRecord));
    // With no record in hand the press has to fetch one, and the body must name both kinds, normal
    // points cash-outs and the new user offer.
    const auto body = nlohmann::json::parse(fake->Sent().back().body);
    EXPECT_NE(body.dump().find("ad_rebate"), std::string::npos);
    EXPECT_NE(body.dump().find("new_user_envelope"), std::string::npos);
}

TEST_F(ZyMallViewTest, TheCurrencyMallsRecordsOpenOnTheRecordListOfItsOwnWithdrawals) {
    const std::string records = FrameConst::PayServerHost() + std::string(ZyWithdrawUtils::kRecordPath);
    Script("POST", records,
           Reply::Ok(R"({"status":0,"data":{"symbol":"$","beanList":[{"transferStatus":2,"amount":"1.5"}]}})"));
    ZyCurrencyMallView* view = OpenCurrency(CashPage({Item(1, 1)}));
    ASSERT_NE(view, nullptr);
    view->recordBtn->onClick.Invoke();
    Frames(3);
    EXPECT_EQ(Reports(SDKExtendsReportEvent::Current_Mall_record_click).size(), 1u);
    engine::GameObject* page = SDKUIManager::Instance().GetExtendsView(ExtendsSceneType::CurrencyMallRecord);
    ASSERT_NE(page, nullptr);
    auto* list = page->GetComponent<ZyCurrencyMallRecordView>();
    ASSERT_NE(list, nullptr);
    // The single entry of the scripted reply must reach the page's own list, not merely cause the
    // page to open.
    EXPECT_EQ(list->withdrawRecord.beanList.size(), 1u);
    EXPECT_NE(fake->Sent().back().body.find("custom_withdraw"), std::string::npos);
}

TEST_F(ZyMallViewTest, TheModelsShowOpensTheirMallScreens) {
    engine::Prefs::SetInt(ZyPointsMallModel::kSettledKey, 1);
    // One body serves both malls, although the points page is fetched with GET and the currency
    // page with POST.
    const std::string page = R"({"status":0,"data":{"amount":3,"coin":300,"rate":100,"exchange":0.5,
        "withdrawItems":[{"id":1,"amount":1,"type":1,"maxWithdrawTimes":2}]}})";
    fake->Script("GET", FrameConst::ServerHost() + std::string(ZyPointsMallModel::kPagePath), Reply::Ok(page));
    fake->Script("POST", FrameConst::ServerHost() + std::string(ZyCurrencyMallModel::kPagePath), Reply::Ok(page));
    ZyPointsMallModel::Instance().Show(Listener("points"));
    Frames(4);
    ASSERT_NE(Points(), nullptr);
    EXPECT_EQ(ActiveCells(Points()), 1);

    ZyCurrencyMallModel::SetGameCoinRate(10000);
    ZyCurrencyMallModel::SetGameCoin(20000);
    ZyCurrencyMallModel::SetGameCoinShowRate(0.5);
    ZyCurrencyMallModel::Instance().Show(Listener("currency"));
    Frames(4);
    ASSERT_NE(Currency(), nullptr);
    // The header shows game coins times the show rate: 20000 * 0.5 = 10000.
    EXPECT_EQ(Currency()->money->text(), DoubleExtensions::ToCurrencyString(10000, true));
    EXPECT_EQ(ActiveCells(Currency()), 1);
}

}  // namespace

namespace {

TEST_F(ZyMallViewTest, TheRulesSupportAndPayeeButtonsOpenTheirShippedPages) {
    ZyPointsMallView* view = OpenPoints(CashPage({Item(1, 1), Item(7, 3, 2)}));
    ASSERT_NE(view, nullptr);
    view->question->onClick.Invoke();
    view->sendEmailBtn->onClick.Invoke();
    // The confirmation page is reached through a gift card, so the tab must change before the
    // convert button is pressed; on the cash tab the same press would open the withdraw form.
    view->TapsBtnClick(PointsMallEnum::GiftCard);
    view->ConvertBtnClick();
    Frames(1);
    // All three pages are expected to be open together, so opening one must not close another.
    for (ExtendsSceneType page : {ExtendsSceneType::PointsMallRule, ExtendsSceneType::Question,
                                  ExtendsSceneType::ConfirmInformation}) {
        SCOPED_TRACE(ExtendsSceneTypeName(page));
        EXPECT_TRUE(SDKUIManager::Instance().IsShow(page));
    }
    EXPECT_EQ(Reports(SDKExtendsReportEvent::Points_Mall_rule_click).size(), 1u);
}

}  // namespace

namespace {

TEST_F(ZyMallViewTest, AConditionsButtonReportsItsKindAndLeavesTheMall) {
    struct Case {
        bool points;
        const char* code;
        std::string_view event;
    };
    namespace e = SDKExtendsReportEvent;
    // The malls sort the same code differently: an advert condition counts as a GO press in the
    // points mall but as "other" in the currency mall.
    const std::vector<Case> cases{{true, "invite", e::Points_Mall_invite_click},   {true, "game_level", e::Points_Mall_GO_click},
                                  {true, "ad_num", e::Points_Mall_GO_click},       {true, "watch", e::Points_Mall_other_click},
                                  {false, "invite", e::Current_Mall_invite_click}, {false, "ad_num", e::Current_Mall_other_click}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.points ? "points " : "currency ") + c.code);
        // Two of the cases share the GO event and reports pile up over the loop, so the check is
        // on the increase, not on the total.
        const std::size_t before = Reports(c.event).size();
        ZyWithdrawPage page = CashPage({Item(1, 1, 1, {Task(c.code, 5, 0)})});
        ZyMallView* view = c.points ? static_cast<ZyMallView*>(OpenPoints(page)) : OpenCurrency(page);
        ASSERT_NE(view, nullptr);
        ASSERT_EQ(ShownLines(view), 1);
        engine::GameObject* line = view->taskInfoItemList[0]->gameObject();
        line->transform()->Find(PointsMallTaskInfoItem::kButtonName)->gameObject()->GetComponent<engine::Button>()->onClick.Invoke();
        EXPECT_EQ(Reports(c.event).size(), before + 1);
        Frames(2);
        // The press itself closes the mall, which is why this loop has no CloseView call.
        EXPECT_EQ(c.points ? static_cast<ZyMallView*>(Points()) : Currency(), nullptr);
    }
}

TEST_F(ZyMallViewTest, TheCurrencyMallsHeaderMovesBelowACutOut) {
    for (bool cutOut : {false, true}) {
        SCOPED_TRACE(cutOut);
        // The safe area is set before the mall opens. The full height of 1920 stands for a screen
        // without a cut-out and 1850 for one that loses 70 at the edge; the first pass proves the
        // header stays put when there is nothing to avoid.
        engine::Screen::SetSafeArea(engine::Rect{0, 0, 1080, cutOut ? 1850.f : 1920.f});
        ZyCurrencyMallView* view = OpenCurrency(CashPage({Item(1, 1)}));
        ASSERT_NE(view, nullptr);
        auto* top = dynamic_cast<engine::RectTransform*>(view->transform()->Find(ZyCurrencyMallView::kSafeAreaChildName));
        ASSERT_NE(top, nullptr);
        EXPECT_EQ(top->offsetMax() == ZyCurrencyMallView::kSafeAreaOffset, cutOut);
        view->CloseView();
        Frames(2);
    }
}

}  // namespace

namespace {

TEST_F(ZyMallViewTest, CashCellsShowTheCashOutsLeftOrTheNewUserLook) {
    FrameConst::loginInfo()->accountDto.symbol = "R$";
    ZyPointsMallView* view = OpenPoints(CashPage({}));
    ASSERT_NE(view, nullptr);
    // The mall is opened with no items, so the cell can be made from the row template by hand and
    // filled again for each case without the view's own layout interfering.
    engine::GameObject* row = engine::Instantiate(view->moneyGroup.Get(), view->Content.Get());
    row->SetActive(true);
    auto* cell = row->transform()->GetChild(0)->gameObject()->GetComponent<MoneyGroupItem>();
    ASSERT_NE(cell, nullptr);
    struct Case {
        int resetType, maxTimes, times;
        bool newLook;
        std::string count;
        engine::Color colour;
    };
    const engine::Color ink = BaseMallTaskGroupItem::String2Color(MoneyGroupItem::kCountColour);
    const engine::Color red = BaseMallTaskGroupItem::String2Color(MoneyGroupItem::kNoneLeftColour);
    // The count is allowed minus made, never below zero: 3 - 1 gives 2, 1 - 1 gives 0, and 1 - 4
    // is held at 0. None left turns it red. A reset type of 3 gives the new user look, which still
    // sets the count's text but hides it.
    for (const Case& c : std::vector<Case>{{0, 3, 1, false, "2", ink}, {0, 1, 1, false, "0", red},
                                           {0, 1, 4, false, "0", red}, {3, 1, 0, true, "1", ink}}) {
        SCOPED_TRACE(c.count);
        cell->data = Item(1, 2.5, 1, {}, c.maxTimes, c.times);
        cell->data.resetType = c.resetType;
        cell->Init(nullptr);
        EXPECT_EQ(cell->newRewardBg->activeSelf(), c.newLook);
        EXPECT_EQ(cell->normalRewardBg->activeSelf(), !c.newLook);
        EXPECT_EQ(cell->des1->gameObject()->activeSelf(), c.newLook);
        EXPECT_EQ(cell->count->gameObject()->activeSelf(), !c.newLook);
        EXPECT_EQ(cell->count->text(), c.count);
        EXPECT_EQ(cell->count->color, c.colour);
        EXPECT_EQ(cell->cash->text(), "R$" + DoubleExtensions::ToCurrencyString(2.5, true));
    }
    // The capture has to exist before the bad colour is parsed, or the error would be logged
    // unseen. A text that is no colour gives transparent black.
    engine::LogCapture capture;
    EXPECT_EQ(BaseMallTaskGroupItem::String2Color("teal?"), (engine::Color{0, 0, 0, 0}));
    EXPECT_TRUE(capture.Contains(BaseMallTaskGroupItem::kBadColourLog, engine::LogLevel::Error));
    // Eight digits carry alpha in the last pair: hex 80 is 128, so alpha is 128 / 255, about half.
    EXPECT_EQ(BaseMallTaskGroupItem::String2Color("#FF000080"), (engine::Color{1, 0, 0, 128 / 255.f}));
}

}  // namespace

namespace {

TEST_F(ZyMallViewTest, TheCreditCardCurrencySwapsTheRecordButtonForTheCardOnTheCashTab) {
    // The currency decides which button is shown, so it is set before the mall opens.
    FrameConst::loginInfo()->accountDto.currency = "usd";
    ZyPointsMallView* view = OpenPoints(CashPage({Item(1, 1), Item(7, 3, 2)}));
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->creditCardBtn->gameObject()->activeSelf());
    EXPECT_FALSE(view->recordBtn->gameObject()->activeSelf());
    // The card replaces the record button on the cash tab alone; leaving that tab swaps the two
    // back.
    view->TapsBtnClick(PointsMallEnum::GiftCard);
    EXPECT_FALSE(view->creditCardBtn->gameObject()->activeSelf());
    EXPECT_TRUE(view->recordBtn->gameObject()->activeSelf());

    // The card's hand goes with its first press, which opens the card page.
    view->TapsBtnClick(PointsMallEnum::Money);
    // The hand is switched on by hand, since no paid record was scripted that would bring it up.
    view->withdrawRecordGuideHand_creditcard->SetActive(true);
    view->creditCardBtn->onClick.Invoke();
    EXPECT_FALSE(view->withdrawRecordGuideHand_creditcard->activeSelf());
    // The card's hand and the record button's hand share this preference, so pressing either
    // button retires both.
    EXPECT_EQ(engine::Prefs::GetInt(ZyPointsMallView::kRecordHandKey, 0), 1);
    EXPECT_EQ(SentTo(FrameConst::PayServerHost() + std::string(ZyCreditCardView::kCardPath)), 1u);
}

}  // namespace

namespace {

TEST_F(ZyMallViewTest, TheInvitationConditionOpensTheFriendRebateAndTheOldInvitedRebate) {
    auto& switches = FrameConst::loginInfo()->configDto.gameScenesMap;
    // The two switches open separate rebates. With both on, a single press on the condition's
    // button has to set up both models.
    switches.invitation_ad_rebate = 1;
    switches.old_invited = 1;
    ZyPointsMallView* view = OpenPoints(CashPage({Item(1, 1, 1, {Task("invite", 5, 0)})}));
    ASSERT_NE(view, nullptr);
    view->taskInfoItemList[0]->transform()->Find(PointsMallTaskInfoItem::kButtonName)->gameObject()
        ->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_EQ(ZyFriendRebateModel::Instance().sceneType, ExtendsSceneType::FriendRebate);
    EXPECT_EQ(ZyOldInvitedModel::Instance().sceneType, ExtendsSceneType::OldInvited);
}

TEST_F(ZyMallViewTest, ANewUserItemsCashOutPlaysTheEnvelopesVideoWhenItAsksForOne) {
    for (int video : {0, 1}) {
        SCOPED_TRACE(video);
        ZyNewUserAmount envelope;
        envelope.video = video;
        // The envelope is a static of another view, so it carries over between passes and is
        // replaced at the start of each.
        ZyNoviceTaskRewardView::withdrawAmount = envelope;
        WithdrawItems item = Item(3, 1);
        item.resetType = 3;
        ZyPointsMallView* view = OpenPoints(CashPage({item}));
        ASSERT_NE(view, nullptr);
        // Advert calls pile up over the loop, so the count before the press is the baseline: video
        // 0 must add none and video 1 exactly one.
        const std::size_t before = CallsOf(PlatformUtilAndroid::kPlayAdMethod).size();
        view->ConvertBtnClick();
        ASSERT_NE(Withdrawal(), nullptr);
        Withdrawal()->_withdrawSuccess();
        const auto plays = CallsOf(PlatformUtilAndroid::kPlayAdMethod);
        ASSERT_EQ(plays.size(), before + static_cast<std::size_t>(video));
        if (video) {
            EXPECT_EQ(std::get<std::string>(plays.back().args[1]), ZyPointsMallView::kNovicePlacement);
        }
        // The success event does not depend on the video, so its total is 1 after the first pass
        // and 2 after the second.
        EXPECT_EQ(Reports(SDKExtendsReportEvent::novice_task_withdraw_success).size(), static_cast<std::size_t>(video + 1));
        view->CloseView();
        // The withdraw form is a view of its own and is removed separately, so that the next pass
        // finds its own form and not this one.
        SDKUIManager::Instance().DestroyView(SceneCommonType::Withdraw);
        Frames(2);
    }
}

}  // namespace
