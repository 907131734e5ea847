/*
 * Checks the old-invited page together with its entrance, its model and its history button. The
 * entrance fetches the configuration, glows when the amount can be withdrawn, and may open the
 * page by itself. Two pieces of state decide that: a stored preference that says the page was
 * opened before, and isShowPage in the model, which stands for the current run. Both outlive a
 * page, so tests that open it repeatedly have to reset them. The history button leads to a record
 * list or to the card page, depending on the login's currency.
 */
#include "reward/extensions/invite/ZyOldInvitedView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Prefs.h"
#include "engine/world/Animation.h"
#include "reward/core/DoubleExtensions.h"
#include "reward/extensions/core/SDKExtendsReportEvent.h"
#include "reward/extensions/invite/FriendRebateItem.h"
#include "reward/extensions/invite/InviteViewTest.h"
#include "reward/extensions/invite/ZyOldInvitedModel.h"
#include "reward/features/withdraw/ZyCreditCardView.h"
#include "reward/features/withdraw/ZyWithdrawUtils.h"
#include "reward/features/guides/ZyGuideView_OldInvited.h"

namespace {

using engine::HttpTexts;

// std::to_string writes six decimals, so 4.99 becomes 4.990000. The two friends carry amounts on
// purpose, because a test checks that their rows do not show them.
std::string Config(double amount, double minAmount) {
    return R"({"amount":)" + std::to_string(amount) + R"(,"minAmount":)" + std::to_string(minAmount) +
           R"(,"invitedUserNum":2,"rewardInviteNum":3,"singleInviteAmount":0.5,"needAdNum":20,)"
           R"("invitedAdRebates":[{"amount":1,"num":7,"userId":"a"},{"amount":2,"num":8,"userId":"b"}]})";
}

class ZyOldInvitedTest : public invitetest::InviteViewTest {
protected:
    void SetUp() override {
        InviteViewTest::SetUp();
        engine::Prefs::SetInt(ZyGuideView_OldInvited::kDoneKey, 1);  // the guide has its own test
    }
    // Scripts the next configuration reply; call it before the entrance or the page asks for one.
    void Serve(Reply reply) { Script(HttpTexts::kGet, Url(ZyOldInvitedModel::kConfigPath), std::move(reply)); }
    // An entrance button with its glow and badge, as the main screen has it.
    ZyOldInvitedEntrance* Entrance() {
        engine::GameObject* button = engine::GameObject::Create("OldInvited");
        button->AddComponent<engine::Button>();
        auto* entrance = button->AddComponent<ZyOldInvitedEntrance>();
        entrance->light = button->AddComponent<engine::Animation>();
        // Glow and badge start switched off, so finding them on later proves that the entrance did
        // it.
        entrance->light->SetEnabled(false);
        engine::GameObject* badge = engine::GameObject::Create("Tips", button->transform());
        badge->SetActive(false);
        entrance->tips = badge;
        return entrance;
    }
    // Null while the page is not open, which the tests use to show that nothing opened.
    ZyOldInvitedView* Shown() { return Page<ZyOldInvitedView>(ExtendsSceneType::OldInvited); }
};

TEST_F(ZyOldInvitedTest, WithdrawWorksFromTheMinimumAndTheEntranceGlowsThen) {
    struct Case {
        // The minimum itself is enough: 5 of 5 can be withdrawn, 4.99 of 5 cannot.
        double amount, minAmount;
        bool usable;
    } cases[] = {{5, 5, true}, {4.99, 5, false}, {6, 5, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        // Reports are counted from the host's calls, so they are cleared to keep the counts per
        // case.
        host->calls.clear();
        Serve(Reply::Ok(Envelope(Config(c.amount, c.minAmount))));
        ZyOldInvitedEntrance* entrance = Entrance();
        // The entrance asks for the configuration on its own during these frames.
        Frames(3);
        EXPECT_EQ(entrance->light->enabled(), c.usable);
        EXPECT_EQ(entrance->tips->activeSelf(), c.usable);
        EXPECT_EQ(Reports(SDKExtendsReportEvent::OldInvited_entrance_show).size(), 1u);
        EXPECT_EQ(Shown(), nullptr);  // never opened by itself before the player opened it once
        entrance->OpenView();
        Frames(2);
        ZyOldInvitedView* view = Shown();
        ASSERT_NE(view, nullptr);
        // Opening the page puts the glow out, whether or not the amount has been withdrawn.
        EXPECT_FALSE(entrance->light->enabled());
        EXPECT_EQ(view->FriendBtn->interactable, c.usable);
        // The claim report goes out just when the button can be used.
        EXPECT_EQ(Reports(SDKExtendsReportEvent::OldInvited_Claim_show).size(), c.usable ? 1u : 0u);
        EXPECT_EQ(view->FriendRewardTxt->text(), "R$" + DoubleExtensions::ToCurrencyString(c.amount, true));
        EXPECT_EQ(view->InvitationSingleRewardTxt->text(), "R$0.50");
        std::vector<std::string> counts;
        for (engine::Transform* row : view->ItemP->children())
            if (row->gameObject()->activeSelf()) counts.push_back(row->Find("Count")->GetComponent<engine::Text>()->text());
        EXPECT_EQ(counts, (std::vector<std::string>{"", ""}));  // the old-invited rows show no amount
        view->CloseBtnOnClick();
        engine::Destroy(entrance->gameObject());
        Frames(1);
        // Undoes what opening the page left behind. With the stored flag still set, the next
        // case's entrance would open the page by itself and the check for a closed page would
        // fail.
        ZyOldInvitedModel::Instance().isShowPage = false;
        engine::Prefs::SetInt(ZyOldInvitedModel::kHasShownKey, 0);
    }
}

TEST_F(ZyOldInvitedTest, APlayerWhoOpenedThePageBeforeSeesItOpenByItselfOncePerRun) {
    Serve(Reply::Ok(Envelope(Config(1, 5))));
    // The first opening sets the stored flag; a null listener is accepted here.
    ZyOldInvitedModel::Instance().Show(nullptr);
    Frames(2);
    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ(ZyOldInvitedModel::HasShown(), 1);
    Shown()->CloseBtnOnClick();
    Frames(1);

    // Clearing this flag while keeping the stored one imitates a restart of the app.
    ZyOldInvitedModel::Instance().isShowPage = false;  // the next run
    ZyOldInvitedEntrance* entrance = Entrance();
    Frames(3);
    ASSERT_NE(Shown(), nullptr);
    // One request came from the first opening and one from the entrance.
    EXPECT_EQ(fake->Sent().size(), 2u);  // opened with the entrance's configuration, no request of its own
    Shown()->CloseBtnOnClick();
    Frames(1);
    // Refreshing the entrance within the same run must not open the page a second time.
    entrance->FlushUI();
    Frames(3);
    EXPECT_EQ(Shown(), nullptr);
}

TEST_F(ZyOldInvitedTest, ARefusedConfigurationHandsOnItsMessageAndTheSwitchGatesEverything) {
    std::vector<std::string> failures;
    // A refusing status, an amount of the wrong type and a lost connection. The message is
    // compared for the refusal alone, where it is the envelope's "m"; for the others it is enough
    // that the failure callback runs.
    for (const Reply& reply : {Reply::Ok(Envelope("{}", 4)), Reply::Ok(Envelope(R"({"amount":"x"})")),
                               Reply::Fail(engine::HttpErrorKind::Connect, "down")}) {
        Serve(reply);
        ZyOldInvitedModel::Instance().ReqConfig(nullptr, [&failures](const std::string& m) { failures.push_back(m); });
        Frames(2);
    }
    ASSERT_EQ(failures.size(), 3u);
    EXPECT_EQ(failures[0], "m");
    // The lost connection is still the scripted reply, so opening the page fails as well.
    ZyOldInvitedModel::Instance().Show(Listener("old"));
    Frames(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"old:fail:"}));

    // The login is copied, changed and stored back as a whole, with the switch off.
    LoginInfo login = *FrameConst::loginInfo();
    login.configDto.gameScenesMap.old_invited = 0;
    FrameConst::loginInfo() = login;
    heard.clear();
    // This form already has its configuration and needs no request, yet the switch still refuses
    // it. The listeners are read without running a frame, so both refusals have to be immediate.
    ZyOldInvitedModel::Instance().Show(OldInvitedConfig{}, Listener("old"));
    ZyOldInvitedRuleModel::Instance().Show(Listener("rule"));
    EXPECT_EQ(heard, (std::vector<std::string>{"old:fail:", "rule:fail:"}));
    ZyOldInvitedEntrance* entrance = Entrance();
    Frames(2);
    // With the switch off the entrance hides its whole button, not just the glow.
    EXPECT_FALSE(entrance->gameObject()->activeSelf());
}

}  // namespace

namespace {

TEST_F(ZyOldInvitedTest, TheHistoryListsTheOldInvitedWithdrawalsOrOpensTheCardInItsCurrency) {
    // BRL leads to the list of withdrawals, usd to the card page.
    struct Case {
        const char* currency;
        bool card;
    } cases[] = {{"BRL", false}, {"usd", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.currency);
        LogInWith(c.currency);
        Serve(Reply::Ok(Envelope(Config(1, 5))));
        ZyOldInvitedModel::Instance().Show(nullptr);
        Frames(2);
        ZyOldInvitedView* view = Shown();
        ASSERT_NE(view, nullptr);
        // The configuration reply has done its work; clearing it leaves the record path as the one
        // scripted answer.
        fake->ClearScripts();
        fake->Script(HttpTexts::kPost, FrameConst::PayServerHost() + std::string(ZyWithdrawUtils::kRecordPath),
                     Reply::Ok(R"({"status":0,"data":{"beanList":[]}})"));
        view->RecordBtn->Press();
        Frames(3);
        EXPECT_EQ(SDKUIManager::Instance().IsShow(ExtendsSceneType::DailyBonusRecord), !c.card);
        if (!c.card) {
            // The record request has to name the old-invited source, or the list would not be
            // limited to these withdrawals.
            EXPECT_NE(fake->Sent().back().body.find("old_invited"), std::string::npos);
        }
        // The card's page opens on its own request.
        EXPECT_EQ(SentTo(FrameConst::PayServerHost() + std::string(ZyCreditCardView::kCardPath)), c.card ? 1u : 0u);
        EXPECT_EQ(Reports(SDKExtendsReportEvent::OldInvited_record_click).size(), 1u);
        // Also called in the card case, where the list was never opened.
        SDKUIManager::Instance().DestroyView(ExtendsSceneType::DailyBonusRecord);
        view->CloseBtnOnClick();
        Frames(1);
        // Clears the reports, so that the next currency counts its own click.
        host->calls.clear();
    }
}

}  // namespace
