/*
 * Runs the withdrawal flow from ZyWithdrawView::ShowView through to the recorded requests and the
 * success callback, against scripted replies. A test sets the account first, since its currency
 * and e-mail address decide which view and which panel come up, then scripts the replies, opens
 * the view and lets frames pass before it looks at anything. Views are held by the SDKUIManager
 * singleton, so tests that open several in a row destroy each one before the next.
 */
#include "reward/features/withdraw/ZyWithdrawView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/ui/PointerTestUtil.h"
#include "reward/extensions/core/SDKExtendsReportEvent.h"
#include "reward/features/withdraw/WithdrawTestUtil.h"
#include "reward/features/withdraw/ZyWithdrawPayeeForm.h"
#include "reward/features/withdraw/ZyWithdrawView_BRL.h"
#include "reward/features/withdraw/ZyWithdrawView_IDR.h"

namespace {

using engine::HttpTexts;

class ZyWithdrawViewTest : public withdrawtest::WithdrawTest {
protected:
    // imageLoader is static and would outlive the test that sets it. The one installed by the icon
    // test captures a local vector by reference, so a later call through it would write to a dead
    // object.
    void TearDown() override {
        ZyWithdrawView::imageLoader = nullptr;
        WithdrawTest::TearDown();
    }
    // Null means that no e-mail form is open, which is how the tests notice that the view has
    // closed.
    ZyWithdrawView* EmailView() { return Open<ZyWithdrawView>(SceneCommonType::Withdraw); }

    int successes = 0;
    ZyWithdrawView::Success success = [this] { ++successes; };
    // Amount 2.5 and id 1 are set from the start. The invitation test passes 0 and -1 instead and
    // expects the amount list to supply both.
    const ZyWithdrawInfo bonus{2.5, ZyWithdrawType::bonus_pool, 1, "", ""};
};

TEST_F(ZyWithdrawViewTest, TheAccountCurrencyPicksTheRoute) {
    struct Case {
        std::string currency;
        SceneCommonType view;  // Withdraw also stands for "no view" when opened is false
        bool opened;
    };
    // "idr" and "BRL" both find their own view, so the case of the letters doesn't matter. PHP and
    // an empty currency have no view of their own and fall back to the e-mail form.
    const std::vector<Case> cases = {
        {"idr", SceneCommonType::Withdraw_IDR, true},  {"BRL", SceneCommonType::Withdraw_BRL, true},
        {"THB", SceneCommonType::Withdraw_THB, true},  {"rub", SceneCommonType::Withdraw_RUB, true},
        {"NGN", SceneCommonType::Withdraw_NGN, true},  {"PHP", SceneCommonType::Withdraw, true},
        {"", SceneCommonType::Withdraw, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.currency);
        Account(c.currency);
        AnswerAccounts("[]");
        ZyWithdrawView::ShowView(bonus, success);
        Frames(2);
        EXPECT_TRUE(SDKUIManager::Instance().GetCommonView(c.view) != nullptr);
        // The last two cases share the Withdraw view, so one left over from PHP would let the
        // empty currency pass without opening anything. The frame after it lets the removal
        // finish.
        SDKUIManager::Instance().DestroyView(c.view);
        Frames(1);
    }
    // Opening a view is not a withdrawal: the callback must not have run for any currency.
    EXPECT_EQ(successes, 0);
}

TEST_F(ZyWithdrawViewTest, TheCreditCardCurrencyWithdrawsAtOnceWithTheCardChannel) {
    Account("usd");
    // Scripted before ShowView because this route sends its request from inside that call, with no
    // form and no tap in between.
    Answer(HttpTexts::kPost, WithdrawUrl(), kOk);
    ZyWithdrawView::ShowView(bonus, success);
    // The reply has not arrived yet, so the loading view is up. Settle delivers the reply, which
    // hides it again.
    EXPECT_TRUE(Loading());
    EXPECT_EQ(SDKUIManager::Instance().GetCommonView(SceneCommonType::Withdraw), nullptr);
    Settle();
    const auto bodies = BodiesTo(WithdrawUrl());
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(bodies[0]["withdrawType"], ZyWithdrawView::kCreditCardChannel);
    EXPECT_EQ(successes, 1);
    EXPECT_FALSE(Loading());
}

TEST_F(ZyWithdrawViewTest, AnInvitationTakesTheFirstWithdrawableAmountOfTheFirstInvitationEntry) {
    struct Case {
        const char* name;
        std::string list;  // the whole reply
        bool opens;
        double amount;
        int id;
        std::string_view toastKey;
    };
    // In the first case the open amount 9 is passed over because its entry is "other", and amount
    // 1 because its status is 0. That leaves 5 with id 2, ahead of 10 with id 3. In the second
    // case the open 5 sits in a second invitation entry, which is not consulted, so the limit
    // toast appears. A refused reply gives the network toast instead.
    const std::vector<Case> cases = {
        {"first open amount",
         R"({"status":0,"data":[{"businessCode":"other","amounts":[{"amount":9,"id":9,"status":1}]},
             {"businessCode":"invitation","amounts":[{"amount":1,"id":1,"status":0},{"amount":5,"id":2,"status":1},
             {"amount":10,"id":3,"status":1}]}]})",
         true, 5, 2, {}},
        {"only the first entry counts",
         R"({"status":0,"data":[{"businessCode":"invitation","amounts":[{"amount":1,"id":1,"status":0}]},
             {"businessCode":"invitation","amounts":[{"amount":5,"id":2,"status":1}]}]})",
         false, 0, 0, ZyToastView::kWithdrawLimitKey},
        {"no invitation entry", R"({"status":0,"data":[]})", false, 0, 0, ZyToastView::kWithdrawLimitKey},
        {"refused", R"({"status":3,"message":"no"})", false, 0, 0, ZyToastView::kNetworkErrorKey},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Account("PHP");
        // Without this the list scripted for the previous case could answer this one.
        fake->ClearScripts();
        Answer(HttpTexts::kGet, ListUrl(), c.list);
        ZyWithdrawView::ShowView({0, ZyWithdrawType::invitation, -1, "", ""}, success);
        Frames(2);
        ZyWithdrawView* view = EmailView();
        EXPECT_EQ(view != nullptr, c.opens);
        if (view) {
            EXPECT_EQ(view->_withdrawInfo.amount, c.amount);
            EXPECT_EQ(view->_withdrawInfo.id, c.id);
            SDKUIManager::Instance().DestroyView(SceneCommonType::Withdraw);
        } else {
            EXPECT_EQ(ToastText(), Text(c.toastKey));
        }
        EXPECT_FALSE(Loading());
        Frames(1);
    }
}

TEST_F(ZyWithdrawViewTest, TheEmailFormBindsAValidAddressThenWithdrawsAndCloses) {
    Account("PHP");
    ZyWithdrawView::ShowView(bonus, success);
    Frames(1);
    ZyWithdrawView* view = EmailView();
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->inputBg->activeSelf());
    EXPECT_FALSE(view->sendBg->activeSelf());
    EXPECT_EQ(view->emailContent->localScale().x, 1);
    EXPECT_EQ(Reports(SDKExtendsReportEvent::withdraw_show).size(), 1u);

    // Invalid addresses stay on the input panel; surrounding spaces are trimmed.
    for (const std::string& bad : std::vector<std::string>{"", "a@b", "a b@c.com", "x@y.com\nz@w.com",
                                                          std::string(120, 'a') + "@b.com"}) {
        // In turn: nothing at all, a domain without a dot, a space inside the name, two addresses
        // split by a line break, and 126 characters, which is too long.
        view->emailInput->SetText(bad);
        view->OnOkClick();
        EXPECT_TRUE(view->inputBg->activeSelf()) << bad;
        EXPECT_EQ(ToastText(), Text(ZyToastView::kEmailFailKey));
    }
    view->emailInput->SetText("  player@mail.com ");
    view->btn_ok->Press();
    EXPECT_TRUE(view->sendBg->activeSelf());
    // The confirmation panel shows the trimmed address, the same text that is later sent for
    // binding.
    EXPECT_EQ(view->emailText->text(), "player@mail.com");

    // A refused binding leaves the confirmation panel for another send.
    Answer(HttpTexts::kPost, EmailUrl(), R"({"status":120,"message":"bad e-mail address"})");
    view->btn_send->Press();
    Settle();
    EXPECT_TRUE(view->sendBg->activeSelf());
    EXPECT_FALSE(Loading());
    // Binding comes before the withdrawal, so a refused address must stop the flow before any
    // money request goes out.
    EXPECT_TRUE(BodiesTo(WithdrawUrl()).empty());

    fake->ClearScripts();  // a route keeps answering its last reply
    Answer(HttpTexts::kPost, EmailUrl(), R"({"status":0,"data":{"email":"player@mail.com"}})");
    Answer(HttpTexts::kPost, WithdrawUrl(), kOk);
    view->btn_send->Press();
    view->btn_send->Press();  // a repeated tap sends nothing more
    Settle();
    // One refused send plus one accepted send makes two; the repeated tap would have made it
    // three.
    EXPECT_EQ(BodiesTo(EmailUrl()).size(), 2u);
    EXPECT_EQ(BodiesTo(EmailUrl())[1], (nlohmann::json{{"email", "player@mail.com"}}));
    EXPECT_EQ(BodiesTo(WithdrawUrl()).size(), 1u);
    // The bound address is kept in the login data, which is why the next ShowView skips the input
    // panel.
    EXPECT_EQ(FrameConst::loginInfo()->accountDto.email, "player@mail.com");
    EXPECT_EQ(Reports(SDKExtendsReportEvent::email_send), (std::vector<nlohmann::json>{{{"type", "bonus_pool"}}}));
    EXPECT_EQ(successes, 1);
    // The closed view disappears by the next frame. The view pointer is stale from here until it
    // is looked up again.
    Frames(1);
    EXPECT_EQ(EmailView(), nullptr);

    // The next withdrawal opens on the confirmation panel; its failure closes the view all the same.
    fake->ClearScripts();
    Answer(HttpTexts::kPost, WithdrawUrl(), R"({"status":102,"message":"bad amount"})");
    ZyWithdrawView::ShowView(bonus, success);
    Frames(1);
    view = EmailView();
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->sendBg->activeSelf());
    view->OnSendClick();
    Settle();
    // Still 1 from the first withdrawal: a failure closes the form without running the callback.
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(EmailView(), nullptr);
}

TEST_F(ZyWithdrawViewTest, ChannelIconsLoadOnlyFromHttpsAddresses) {
    std::vector<std::string> loaded;
    // Calls finish at once, so the icons have reached their final alpha by the time the test reads
    // them one frame later.
    ZyWithdrawView::imageLoader = [&](const std::string& url, engine::Image*, std::function<void()> finish) {
        loaded.push_back(url);
        if (finish) finish();
    };
    struct Case {
        std::string icon;
        std::size_t loads;
        float alpha;
    };
    // The upper-case scheme is accepted, so the check ignores case. It gives two loads, one for
    // the icon on each panel, and both turn opaque. An empty, http or file address never reaches
    // the loader and leaves both icons at alpha 0.
    const std::vector<Case> cases = {
        {"", 0, 0}, {"http://cdn.example/p.png", 0, 0}, {"file:///etc/passwd", 0, 0}, {"HTTPS://cdn.example/p.png", 2, 1}};
    Account("PHP", "me@mail.com");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.icon);
        loaded.clear();
        engine::LogCapture log;
        ZyWithdrawInfo info = bonus;
        info.payIcon = c.icon;
        ZyWithdrawView::ShowView(info, success);
        Frames(1);
        ZyWithdrawView* view = EmailView();
        ASSERT_TRUE(view);
        EXPECT_EQ(loaded.size(), c.loads);
        EXPECT_EQ(view->intPutWithdrawType->color.a, c.alpha);
        EXPECT_EQ(view->sendWithdrawType->color.a, c.alpha);
        SDKUIManager::Instance().DestroyView(SceneCommonType::Withdraw);
        Frames(1);
    }
}

TEST_F(ZyWithdrawViewTest, TheLoadingViewSwallowsTapsOnTheForm) {
    // Taps here go through real pointer events at a screen position, because calling Press on the
    // button would bypass whatever lies on top of it.
    pointertest::MakeEventSystem();
    Account("PHP", "me@mail.example");
    Answer(HttpTexts::kPost, WithdrawUrl(), kOk);
    ZyWithdrawView::ShowView(bonus, success);
    Frames(1);
    ASSERT_TRUE(EmailView());
    const engine::Vector2 send = pointertest::At(170, -250);  // the send button of the confirmation panel

    ZySDKCommon::ShowLoading();
    pointertest::Click(send);
    Settle();
    EXPECT_TRUE(BodiesTo(WithdrawUrl()).empty());

    ZySDKCommon::HideLoading();
    // The same position now reaches the button, which proves that the first tap was blocked by the
    // loading view and did not simply miss.
    pointertest::Click(send);
    Settle();
    EXPECT_EQ(BodiesTo(WithdrawUrl()).size(), 1u);
    EXPECT_EQ(successes, 1);
}

}  // namespace
