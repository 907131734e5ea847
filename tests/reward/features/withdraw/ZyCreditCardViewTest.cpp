#include "reward/extensions/mall/ZyPointsMallModel.h"
#include "reward/features/withdraw/ZyCreditCardView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reward/core/PlatformUtil.h"
#include "reward/extensions/core/SDKExtendsReportEvent.h"
#include "reward/extensions/novice/NoviceTaskModel.h"
#include "reward/features/withdraw/WithdrawTestUtil.h"
#include "reward/features/withdraw/ZyCreditCardGiftView.h"
#include "reward/features/withdraw/ZyCreditCardMaskView.h"

namespace {

using engine::HttpTexts;

class ZyCreditCardViewTest : public withdrawtest::WithdrawTest {
protected:
    static constexpr const char* kCard =
        R"({"status":0,"data":{"amount":"12.50","cardNumber":"4716 9000 0042","cvc":"142","expiry":"12/30","ppCardId":"c-1"}})";
    void SetUp() override {
        WithdrawTest::SetUp();
        Account("USD", "me@mail.example");
        ZyCreditCardView::creditCardInfo.reset();
    }
    static std::string CardUrl() { return Url(FrameConst::PayServerHost(), ZyCreditCardView::kCardPath); }
    static std::string RecordUrl() { return Url(FrameConst::PayServerHost(), ZyWithdrawUtils::kRecordPath); }
    static std::string EnvelopeUrl() { return Url(FrameConst::ServerHost(), NoviceTaskModel::kEnvelopePath); }
    void AnswerBills(const std::string& beans) {
        Answer(HttpTexts::kPost, RecordUrl(),
               R"({"status":0,"data":{"amountTotal":"1","currency":"USD","symbol":"$","beanList":)" + beans + "}}");
    }
    ZyCreditCardView* Page() { return Open<ZyCreditCardView>(SceneCommonType::CreditCard); }
    std::vector<std::string> Copied() const {
        std::vector<std::string> out;
        for (const auto& call : CallsOf(PlatformUtilAndroid::kCopyToClipBoardMethod))
            out.push_back(std::get<std::string>(call.args[1]));  // after the activity
        return out;
    }
};

TEST(ZyCreditCardExpiryTest, ReadableDatesShowAsMonthAndYearAndOthersAsNothing) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"12/30", "12/30"}, {"04/2031", "04/31"}, {"2031-04", "04/31"}, {"2031-04-15", "04/31"},
        {"13/30", ""},      {"1/30", ""},         {"2031-04-32", ""},   {"garbage", ""},
        {"", ""},           {"12/3x", ""},
    };
    for (const auto& [expiry, shown] : cases) EXPECT_EQ(ZyCreditCardView::ExpiryText(expiry), shown) << expiry;
}

TEST_F(ZyCreditCardViewTest, ThePageShowsTheCardAndOnlyTheCardBillsWithTheirStates) {
    Answer(HttpTexts::kPost, CardUrl(), kCard);
    AnswerBills(R"([{"amount":"1.00","ctime":"c0","transferStatus":2,"withdrawType":"vcc"},
                    {"amount":"9.00","ctime":"other","transferStatus":2,"withdrawType":"paypal"},
                    {"amount":"2.00","ctime":"c1","transferStatus":3,"withdrawType":"vcc"},
                    {"amount":"3.00","ctime":"c2","transferStatus":4,"withdrawType":"vcc"},
                    {"amount":"4.00","ctime":"c3","transferStatus":5,"withdrawType":"vcc"},
                    {"amount":"5.00","ctime":"c4","transferStatus":0,"withdrawType":"vcc"}])");
    ZyCreditCardView::ShowView();
    Frames(6);
    ZyCreditCardView* page = Page();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->labBalance->text(), "12.50");
    EXPECT_EQ(page->labCardNumber->text(), "4716 9000 0042");
    EXPECT_EQ(page->labDeadLine->text(), "12/30");
    EXPECT_EQ(page->labCVV->text(), "CVV 142");

    // Every type but the offer wall's is asked for, in order.
    const auto asked = BodiesTo(RecordUrl());
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0]["data"]["recordType"],
              "invitation,daily_task,new_user_envelope,ad_rebate,bonus_pool,newcomer_task,daily_bonus,old_invited,"
              "new_lucky_wheel,custom_withdraw");
    ASSERT_EQ(page->billList.size(), 5u);
    const std::vector<std::shared_ptr<engine::Sprite>> states = {page->success, page->fail, page->fail,
                                                                 page->underReview, page->underReview};
    int rows = 0;
    for (const auto& cell : page->BillItemContent->GetComponent<ZyScrollGridVertical>()->cellList()) {
        if (!cell->activeSelf()) continue;
        const int index = cell->GetComponent<ZyScrollGridCell>()->index();
        ASSERT_LT(index, 5);
        ++rows;
        EXPECT_EQ(cell->transform()->Find("Time")->GetComponent<engine::Text>()->text(), "c" + std::to_string(index));
        EXPECT_EQ(cell->transform()->Find("State")->GetComponent<engine::Image>()->sprite, states[index]);
    }
    EXPECT_GT(rows, 0);
    EXPECT_EQ(page->billList[0].amount, "1.00");
    EXPECT_FALSE(page->guideView->activeSelf());
    EXPECT_FALSE(page->mask->activeSelf());

    // A row asked for outside the list is left as it is.
    ZyScrollGridCell stray;
    stray.UpdatePos(0, 0, 7);
    page->OnCellUpdate(stray);
}

TEST_F(ZyCreditCardViewTest, ACopiedCardNumberIsClearedAfterAMinuteAndNothingIsCopiedWithoutACard) {
    Answer(HttpTexts::kPost, CardUrl(), R"({"status":201,"message":"no credit card"})");
    AnswerBills(R"([{"amount":"1.00","transferStatus":2,"withdrawType":"vcc"}])");
    ZyCreditCardView::ShowView();
    Frames(6);
    ASSERT_TRUE(Page());
    EXPECT_TRUE(Page()->mask->activeSelf());  // bills but no card
    Page()->OnCardNumberClick();
    EXPECT_TRUE(Copied().empty());
    SDKUIManager::Instance().DestroyView(SceneCommonType::CreditCard);
    Frames(1);

    fake->ClearScripts();
    Answer(HttpTexts::kPost, CardUrl(), kCard);
    AnswerBills("[]");
    ZyCreditCardView::ShowView();
    Frames(6);
    ASSERT_TRUE(Page());
    Page()->btn_card_number->Press();
    EXPECT_EQ(Copied(), std::vector<std::string>{"4716 9000 0042"});
    EXPECT_EQ(ToastText(), ZyCreditCardView::kCopiedText);
    Frames(60 * 59);
    Page()->OnCardNumberClick();  // a second copy starts its own minute
    Frames(60 * 2);
    EXPECT_EQ(Copied().size(), 2u);
    Frames(60 * 59);
    EXPECT_EQ(Copied(), (std::vector<std::string>{"4716 9000 0042", "4716 9000 0042", ""}));
}

TEST_F(ZyCreditCardViewTest, WithoutABillTappingTheCardCashesTheEnvelopeIntoIt) {
    Answer(HttpTexts::kPost, CardUrl(), kCard);
    AnswerBills("[]");
    AnswerBills(R"([{"amount":"0.50","transferStatus":1,"withdrawType":"vcc"}])");  // after the cash-out
    Answer(HttpTexts::kPost, EnvelopeUrl(), R"({"status":0,"data":{"cash":"0.50","rewardType":1,"video":0}})");
    Answer(HttpTexts::kPost, WithdrawUrl(), kOk);
    ZyPointsMallModel::Instance().newUserAmount = ZyNewUserAmount{};
    ZyCreditCardView::ShowView();
    Frames(6);
    ZyCreditCardView* page = Page();
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->guideView->activeSelf());
    auto* cardButton = page->cardObj->GetComponent<engine::Button>();
    ASSERT_TRUE(cardButton);
    cardButton->Press();
    cardButton->Press();  // a repeated tap asks once
    Frames(75);
    const auto withdrawals = BodiesTo(WithdrawUrl());
    ASSERT_EQ(withdrawals.size(), 1u);
    EXPECT_EQ(withdrawals[0]["amount"], 0.5);
    EXPECT_EQ(withdrawals[0]["type"], "new_user_envelope");
    EXPECT_EQ(withdrawals[0]["withdrawType"], "vcc");
    EXPECT_EQ(SentTo(EnvelopeUrl()), 1u);
    EXPECT_EQ(Reports(SDKExtendsReportEvent::novice_task_withdraw_success).size(), 1u);
    EXPECT_FALSE(ZyPointsMallModel::Instance().newUserAmount.has_value()) << "the spent envelope is offered no more";
    EXPECT_FALSE(page->guideView->activeSelf());
    EXPECT_EQ(page->cardObj->GetComponent<engine::Button>(), nullptr);
    EXPECT_EQ(SentTo(RecordUrl()), 2u);  // the bills again
}

TEST_F(ZyCreditCardViewTest, TheMaskRevealsOneTextASecondAndSetsTheGuideFlagOnClose) {
    ZyCreditCardMaskView::Init(false, std::nullopt);
    SDKUIManager::Instance().ShowView(SceneCommonType::CreditCardMask, nullptr, 0);
    Frames(1);
    auto* mask = Open<ZyCreditCardMaskView>(SceneCommonType::CreditCardMask);
    ASSERT_TRUE(mask);
    ASSERT_EQ(mask->txts.size(), 4u);
    const auto shown = [mask] {
        int n = 0;
        for (const auto& t : mask->txts) n += t->gameObject()->activeSelf() ? 1 : 0;
        return n;
    };
    EXPECT_EQ(shown(), 1);
    EXPECT_FALSE(mask->btn_close->gameObject()->activeSelf());
    EXPECT_FALSE(mask->btn_claim->gameObject()->activeSelf());
    Frames(60 * 3 + 10);
    EXPECT_EQ(shown(), 4);
    EXPECT_FALSE(mask->btn_close->gameObject()->activeSelf());
    Frames(60);
    EXPECT_TRUE(mask->btn_close->gameObject()->activeSelf());
    EXPECT_EQ(ZyCreditCardView::CreditCardEntranceGuide(), 0);
    mask->btn_close->Press();
    EXPECT_EQ(ZyCreditCardView::CreditCardEntranceGuide(), 1);

    // In guide mode nothing is revealed and the timer never offers to close.
    Frames(1);
    ZyCreditCardMaskView::Init(true, ZyNewUserAmount{});
    EXPECT_EQ(Reports(SDKExtendsReportEvent::credit_card_novice_show).size(), 1u);
    SDKUIManager::Instance().ShowView(SceneCommonType::CreditCardMask, nullptr, 0);
    Frames(60 * 6);
    mask = Open<ZyCreditCardMaskView>(SceneCommonType::CreditCardMask);
    ASSERT_TRUE(mask);
    EXPECT_FALSE(mask->btn_close->gameObject()->activeSelf());
    EXPECT_TRUE(mask->btn_claim->gameObject()->activeSelf());
    EXPECT_EQ(mask->timeIndex, 0);
}

TEST_F(ZyCreditCardViewTest, TheGiftViewBindsOnlyAValidAddress) {
    FrameConst::loginInfo()->accountDto.email.clear();
    const std::string emailUrl = EmailUrl();
    Answer(HttpTexts::kPost, emailUrl, R"({"status":0,"data":{"email":"me@mail.example"}})");
    SDKUIManager::Instance().ShowView(SceneCommonType::CreditCardGiftView, nullptr, 0);
    Frames(1);
    auto* gift = Open<ZyCreditCardGiftView>(SceneCommonType::CreditCardGiftView);
    ASSERT_TRUE(gift);
    gift->btnClaim->Press();
    EXPECT_TRUE(gift->EmailInputView->activeSelf());
    gift->emailInput->SetText("me@mail");
    gift->btnBind->Press();
    EXPECT_EQ(ToastText(), Text(ZyToastView::kEmailFailKey));
    gift->emailInput->SetText(" me@mail.example ");
    gift->btnBind->Press();
    gift->btnBind->Press();
    Frames(3);
    EXPECT_EQ(BodiesTo(emailUrl), (std::vector<nlohmann::json>{{{"email", "me@mail.example"}}}));
    EXPECT_EQ(FrameConst::loginInfo()->accountDto.email, "me@mail.example");
    EXPECT_EQ(Reports(SDKExtendsReportEvent::email_send),
              (std::vector<nlohmann::json>{{{"type", ZyCreditCardGiftView::kReportValue}}}));
    EXPECT_EQ(SDKUIManager::Instance().GetCommonView(SceneCommonType::CreditCardGiftView), nullptr);
}

TEST_F(ZyCreditCardViewTest, TheEntranceWithoutACardHearsTheEnvelopeAndWhetherToGuide) {
    struct Case {
        const char* name;
        int guideFlag;
        std::string envelope;
        bool isGuide;
        bool hasAmount;
    };
    const std::vector<Case> cases = {
        {"first time", 0, R"({"status":0,"data":{"cash":"0.50","rewardType":1}})", true, true},
        {"guided before", 1, R"({"status":0,"data":{"cash":"0.50","rewardType":1}})", false, true},
        {"no envelope", 0, R"({"status":100,"message":"over"})", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fake->ClearScripts();
        Answer(HttpTexts::kPost, CardUrl(), R"({"status":201,"message":"no credit card"})");
        Answer(HttpTexts::kPost, EnvelopeUrl(), c.envelope);
        ZyCreditCardView::SetCreditCardEntranceGuide(c.guideFlag);
        std::vector<std::pair<bool, bool>> heard;
        ZyCreditCardView::ShowView([&heard](bool isGuide, const std::optional<ZyNewUserAmount>& amount) {
            heard.emplace_back(isGuide, amount.has_value());
        });
        Frames(4);
        EXPECT_EQ(heard, (std::vector<std::pair<bool, bool>>{{c.isGuide, c.hasAmount}}));
        EXPECT_EQ(Page(), nullptr);
        EXPECT_FALSE(Loading());
    }
    // With a card the page opens and nothing is asked.
    fake->ClearScripts();
    Answer(HttpTexts::kPost, CardUrl(), kCard);
    AnswerBills("[]");
    int failures = 0;
    ZyCreditCardView::ShowView([&failures](bool, const std::optional<ZyNewUserAmount>&) { ++failures; });
    Frames(4);
    EXPECT_TRUE(Page());
    EXPECT_EQ(failures, 0);
    ASSERT_TRUE(ZyCreditCardView::creditCardInfo);
    EXPECT_EQ(ZyCreditCardView::creditCardInfo->cvc, "142");
}

}  // namespace
