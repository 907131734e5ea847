#include "reward/features/withdraw/ZyWithdrawPayeeForm.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "reward/core/LogPrivacy.h"
#include "reward/core/PlatformUtil.h"
#include "reward/extensions/core/SDKExtendsReportEvent.h"
#include "reward/features/withdraw/WithdrawTestUtil.h"
#include "reward/features/withdraw/ZyWithdrawView_BRL.h"
#include "reward/features/withdraw/ZyWithdrawView_IDR.h"

namespace {

using engine::HttpTexts;

class ZyWithdrawFormsTest : public withdrawtest::WithdrawTest {
protected:
    void SetUp() override {
        WithdrawTest::SetUp();
        host->Returns(PlatformUtilAndroid::kIsInstalledMethod, true);
    }
    // Opens the form of the currency with these bound accounts.
    void OpenForm(const std::string& currency, const std::string& accounts) {
        Account(currency);
        fake->ClearScripts();
        AnswerAccounts(accounts);
        AnswerBindAndWithdraw();
        ZyWithdrawView::ShowView(info, [this] { ++successes; });
        Frames(2);
    }
    std::vector<std::string> ChannelsSent() const {
        std::vector<std::string> out;
        for (const auto& body : BodiesTo(WithdrawUrl())) out.push_back(body["withdrawType"]);
        return out;
    }

    ZyWithdrawInfo info{3, ZyWithdrawType::daily_task, 4, "", ""};
    int successes = 0;
};

TEST_F(ZyWithdrawFormsTest, EachFormBindsANewValidAccountOrWithdrawsWithTheBoundOne) {
    struct Case {
        const char* name;
        std::string currency;
        SceneCommonType view;
        std::string accounts;
        std::optional<std::string> typed;     // typed and confirmed before sending
        std::optional<std::string> boundAs;   // payee account of the bind request, none: no bind
        std::string channel;                  // channel of the withdrawal, empty: none sent
    };
    const std::string thb2 = R"([{"withdrawType":"truemoney","exts":{"payeeAccount":"0811111111"}},
                                 {"withdrawType":"opay","exts":{"payeeAccount":"x"}},
                                 {"withdrawType":"truemoney","exts":{"payeeAccount":"0822222222"}}])";
    const std::vector<Case> cases = {
        {"THB new", "THB", SceneCommonType::Withdraw_THB, "[]", " 0812345678 ", "0812345678", "truemoney"},
        {"THB invalid", "THB", SceneCommonType::Withdraw_THB, "[]", "12345", std::nullopt, ""},
        {"THB anchored", "THB", SceneCommonType::Withdraw_THB, "[]", "0812345678x", std::nullopt, ""},
        {"THB bound, the later one", "THB", SceneCommonType::Withdraw_THB, thb2, std::nullopt, std::nullopt,
         "truemoney"},
        {"RUB new", "RUB", SceneCommonType::Withdraw_RUB, "[]", "+79161234567", "+79161234567", "qiwi"},
        {"RUB invalid", "RUB", SceneCommonType::Withdraw_RUB, "[]", "79161234567'); --", std::nullopt, ""},
        {"NGN second channel used unchanged", "NGN", SceneCommonType::Withdraw_NGN,
         R"([{"withdrawType":"palmpay","exts":{"payeeAccount":"08031234567"}}])", std::nullopt, std::nullopt,
         "palmpay"},
        {"NGN new under the first channel", "NGN", SceneCommonType::Withdraw_NGN, "[]", "08031234567", "08031234567",
         "opay"},
        {"BRL new", "BRL", SceneCommonType::Withdraw_BRL, "[]", "pix@mail.com", "pix@mail.com", "pix"},
        {"BRL invalid", "BRL", SceneCommonType::Withdraw_BRL, "[]", "pix@", std::nullopt, ""},
        {"BRL bound", "BRL", SceneCommonType::Withdraw_BRL, R"([{"withdrawType":"pix","exts":{"payeeAccount":"a@b.co"}}])",
         std::nullopt, std::nullopt, "pix"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fake->ClearSent();
        successes = 0;
        OpenForm(c.currency, c.accounts);
        auto* form = Open<ZyWithdrawPayeeForm>(c.view);
        ASSERT_TRUE(form);
        EXPECT_EQ(form->sendBg->activeSelf(), !c.typed.has_value());
        if (c.typed) {
            form->emailInput->SetText(*c.typed);
            form->btn_ok->Press();
        } else {
            EXPECT_EQ(form->emailText->text(), form->_accountInfo->exts.payeeAccount);
        }
        form->btn_send->Press();
        form->btn_send->Press();  // a repeated tap
        Settle();
        const auto binds = BodiesTo(BindUrl());
        ASSERT_EQ(binds.size(), c.boundAs ? 1u : 0u);
        if (c.boundAs) {
            EXPECT_EQ(binds[0]["info"]["payeeAccount"], *c.boundAs);
        }
        EXPECT_EQ(ChannelsSent(), c.channel.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.channel});
        EXPECT_EQ(successes, c.channel.empty() ? 0 : 1);
        if (c.channel.empty()) {
            SDKUIManager::Instance().DestroyView(c.view);
        }
        Frames(1);
        EXPECT_EQ(SDKUIManager::Instance().GetCommonView(c.view), nullptr);
    }
}

TEST_F(ZyWithdrawFormsTest, ARubPlayerWhoResetsBindsOnlyADifferentAccount) {
    const std::string bound = R"([{"withdrawType":"qiwi","exts":{"payeeAccount":"89161234567"}}])";
    for (const auto& [typed, binds] : std::vector<std::pair<std::string, std::size_t>>{{"89161234567", 0},
                                                                                        {"89167654321", 1}}) {
        SCOPED_TRACE(typed);
        fake->ClearSent();
        OpenForm("RUB", bound);
        auto* form = Open<ZyWithdrawView_RUB>(SceneCommonType::Withdraw_RUB);
        ASSERT_TRUE(form);
        EXPECT_TRUE(form->btn_reset->gameObject()->activeSelf());
        form->btn_reset->Press();
        EXPECT_TRUE(form->inputBg->activeSelf());
        EXPECT_EQ(form->emailInput->text(), "89161234567");
        form->emailInput->SetText(typed);
        form->OnOkClick();
        form->OnSendClick();
        Settle();
        EXPECT_EQ(BodiesTo(BindUrl()).size(), binds);
        EXPECT_EQ(ChannelsSent(), std::vector<std::string>{"qiwi"});
        Frames(1);
    }
}

TEST_F(ZyWithdrawFormsTest, ABindLimitGoesBackAndOtherRefusalsLetThePlayerSendAgain) {
    OpenForm("THB", "[]");
    auto* form = Open<ZyWithdrawPayeeForm>(SceneCommonType::Withdraw_THB);
    ASSERT_TRUE(form);
    form->emailInput->SetText("0812345678");
    form->OnOkClick();
    fake->ClearScripts();
    fake->Script(HttpTexts::kPost, BindUrl(), Reply::Ok(R"({"status":7})"));
    form->OnSendClick();
    Settle();
    EXPECT_FALSE(form->IsSending());
    EXPECT_FALSE(Loading());
    fake->ClearScripts();
    fake->Script(HttpTexts::kPost, BindUrl(), Reply::Ok(R"({"status":101,"message":"bind limit"})"));
    form->OnSendClick();
    Settle();
    EXPECT_EQ(ToastText(), Text(ZyToastView::kBindLimitKey));
    EXPECT_TRUE(form->inputBg->activeSelf());  // back to the input panel: the account is new
    EXPECT_EQ(BodiesTo(BindUrl()).size(), 2u);
    EXPECT_TRUE(BodiesTo(WithdrawUrl()).empty());
}

TEST_F(ZyWithdrawFormsTest, TheIdrFormPrefixesOnlyTheSentSariCopyAndRebindsASwitchedChannel) {
    struct Case {
        const char* name;
        std::string channel;
        std::string typed;
        std::string sent;
    };
    const std::vector<Case> cases = {
        {"SARI short form", "sari", "812345678901", "62812345678901"},
        {"SARI full form", "sari", "62812345678901", "62812345678901"},
        {"TUPA as typed", "tupa", "812345678901", "812345678901"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fake->ClearSent();
        OpenForm("IDR", "[]");
        auto* form = Open<ZyWithdrawView_IDR>(SceneCommonType::Withdraw_IDR);
        ASSERT_TRUE(form);
        EXPECT_EQ(form->_accountInfo.withdrawType, "sari");  // the default channel
        if (c.channel == "tupa") form->btn_tupa->Press();
        EXPECT_EQ(form->img_tupa->sprite == form->spr_select, c.channel == "tupa");
        form->accountInput->SetText(c.typed);
        form->nameInput->SetText("Budi Santoso");
        form->account_btn_ok->Press();
        form->account_btn_send->Press();
        Frames(5);  // bound, the withdrawal not yet answered
        EXPECT_EQ(form->_accountInfo.exts.payeeAccount, c.typed);  // the kept account is unchanged
        Settle();
        const auto binds = BodiesTo(BindUrl());
        ASSERT_EQ(binds.size(), 1u);
        EXPECT_EQ(binds[0]["info"]["payeeAccount"], c.sent);
        EXPECT_EQ(binds[0]["withdrawType"], c.channel);
        EXPECT_EQ(ChannelsSent(), std::vector<std::string>{c.channel});
        Frames(1);
    }

    // A bound SARI account switched to TUPA is entered again, checked and bound before withdrawing.
    fake->ClearSent();
    OpenForm("IDR", R"([{"withdrawType":"bank","exts":{"payeeAccount":"1"}},
                         {"withdrawType":"sari","exts":{"payeeAccount":"62811111111","payeeName":"Ani"}},
                         {"withdrawType":"tupa","exts":{"payeeAccount":"62822222222","payeeName":"Ani"}}])");
    auto* form = Open<ZyWithdrawView_IDR>(SceneCommonType::Withdraw_IDR);
    ASSERT_TRUE(form);
    EXPECT_TRUE(form->accountSendBg->activeSelf());
    EXPECT_EQ(form->accountText->text(), "62811111111");  // the first SARI or TUPA account
    form->OnTupaClick();
    EXPECT_TRUE(form->accountInputBg->activeSelf());
    EXPECT_EQ(form->accountInput->text(), "62811111111");
    form->accountInput->SetText("not a number");
    form->OnAccountOkClick();
    EXPECT_TRUE(form->accountInputBg->activeSelf());
    form->nameInput->SetText("Ani");
    form->accountInput->SetText("62811111111");
    form->OnAccountOkClick();
    form->OnAccountSendClick();
    Settle();
    const auto binds = BodiesTo(BindUrl());
    ASSERT_EQ(binds.size(), 1u);
    EXPECT_EQ(binds[0]["withdrawType"], "tupa");
    EXPECT_EQ(ChannelsSent(), std::vector<std::string>{"tupa"});

    // Switching back to the bound channel withdraws without binding.
    fake->ClearSent();
    OpenForm("IDR", R"([{"withdrawType":"sari","exts":{"payeeAccount":"62811111111","payeeName":"Ani"}}])");
    form = Open<ZyWithdrawView_IDR>(SceneCommonType::Withdraw_IDR);
    ASSERT_TRUE(form);
    form->OnTupaClick();
    form->OnSariClick();
    form->accountInput->SetText("62811111111");
    form->nameInput->SetText("Ani");
    form->OnAccountOkClick();
    form->OnAccountSendClick();
    Settle();
    EXPECT_TRUE(BodiesTo(BindUrl()).empty());
    EXPECT_EQ(ChannelsSent(), std::vector<std::string>{"sari"});
}

TEST_F(ZyWithdrawFormsTest, TheBrlFormInvitesToGetTheWalletAndMovesOnWhenItIsInstalled) {
    host->Returns(PlatformUtilAndroid::kIsInstalledMethod, false);
    OpenForm("BRL", "[]");
    auto* form = Open<ZyWithdrawView_BRL>(SceneCommonType::Withdraw_BRL);
    ASSERT_TRUE(form);
    EXPECT_TRUE(form->enterBg->activeSelf());
    EXPECT_FALSE(form->inputBg->activeSelf());
    form->OnApplicationFocus(true);
    EXPECT_TRUE(form->enterBg->activeSelf());  // still not installed
    host->Returns(PlatformUtilAndroid::kIsInstalledMethod, true);
    form->OnApplicationFocus(true);
    EXPECT_FALSE(form->enterBg->activeSelf());
    EXPECT_TRUE(form->emailBg->activeSelf());
    form->btn_email_ok->Press();
    EXPECT_TRUE(form->inputBg->activeSelf());
    // Cancel asks first; staying goes back to the input panel.
    form->btn_cancel->Press();
    EXPECT_TRUE(form->closeBg->activeSelf());
    form->btn_close_cancel->Press();
    EXPECT_TRUE(form->inputBg->activeSelf());
    form->btn_cancel->Press();
    form->btn_close_ok->Press();
    EXPECT_EQ(Reports(SDKExtendsReportEvent::withdraw_quit).size(), 1u);
    Frames(1);
    EXPECT_EQ(SDKUIManager::Instance().GetCommonView(SceneCommonType::Withdraw_BRL), nullptr);
}

TEST_F(ZyWithdrawFormsTest, WithoutTheAccountListNoFormOpens) {
    Account("THB");
    fake->ClearScripts();
    fake->Script(HttpTexts::kPost, AccountsUrl(), Reply::Ok(R"({"status":5})"));
    ZyWithdrawView::ShowView(info, nullptr);
    Settle();
    EXPECT_EQ(SDKUIManager::Instance().GetCommonView(SceneCommonType::Withdraw_THB), nullptr);
    EXPECT_FALSE(Loading());
}

TEST_F(ZyWithdrawFormsTest, ReleaseLogsNeverShowThePayeeAccountOrName) {
    LogPrivacy::SetShowsContent(false);
    engine::LogCapture log;
    OpenForm("IDR", "[]");
    auto* form = Open<ZyWithdrawView_IDR>(SceneCommonType::Withdraw_IDR);
    ASSERT_TRUE(form);
    form->accountInput->SetText("812345678901");
    form->nameInput->SetText("Budi Santoso");
    form->OnAccountOkClick();
    fake->ClearScripts();
    fake->Script(HttpTexts::kPost, BindUrl(), Reply::Status(500, R"({"payeeAccount":"62812345678901"})"));
    form->OnAccountSendClick();
    Settle();
    LogPrivacy::SetShowsContent(true);
    EXPECT_EQ(BodiesTo(BindUrl()).size(), 1u);
    EXPECT_FALSE(log.Entries().empty());
    for (const auto& entry : log.Entries()) {
        EXPECT_EQ(entry.message.find("812345678901"), std::string::npos) << entry.message;
        EXPECT_EQ(entry.message.find("Budi"), std::string::npos) << entry.message;
    }
}

}  // namespace
