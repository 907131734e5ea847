#include "reward/features/withdraw/ZyWithdrawUtils.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/net/HttpTexts.h"
#include "engine/system/Guid.h"
#include "reward/core/FrameConst.h"
#include "reward/core/RewardNetTest.h"
#include "reward/core/RewardTest.h"
#include "reward/core/SDKLanguageManager.h"
#include "reward/core/views/SDKUIManager.h"
#include "reward/core/views/ZyToastView.h"
#include "reward/extensions/core/SDKExtendsReportEvent.h"

namespace {

using Outcome = ZyWithdrawUtils::WithdrawOutcome;

class ZyWithdrawUtilsTest : public rewardtest::RewardTest {
protected:
    static std::string ToastText() {
        return ZyToastView::Instance() ? ZyToastView::Instance()->contentText->text() : std::string{};
    }
    static std::string Text(std::string_view key) { return SDKLanguageManager::Ins().GetTextByKey(key); }
    static bool Loading() { return SDKUIManager::Instance().IsShow(SceneType::Loading); }
};

TEST(ZyWithdrawBodyTest, BodiesCarryNamesNotNumbersInTheirOrder) {
    const ZyWithdrawInfo info{2.5, ZyWithdrawType::coin_wall, 3, "thb_bank", "https://i/p.png"};
    EXPECT_EQ(ZyWithdrawUtils::WithdrawBody(info, "w-7"),
              R"({"amount":2.5,"type":"coin_wall","id":3,"withdrawType":"thb_bank","requestId":"w-7"})");

    // Quotes and control characters in a typed account cannot break out of the body.
    const ZyAccountInfo account{"rub_card", {"A \"B\"\n", "12\\34"}};
    const nlohmann::json bind = nlohmann::json::parse(ZyWithdrawUtils::BindBody(account));
    EXPECT_EQ(bind["info"]["payeeName"], "A \"B\"\n");
    EXPECT_EQ(bind["info"]["payeeAccount"], "12\\34");
    EXPECT_EQ(bind["withdrawType"], "rub_card");

    const std::array types{ZyWithdrawType::new_user_envelope, ZyWithdrawType::ad_rebate};
    EXPECT_EQ(ZyWithdrawUtils::RecordBody(types), R"({"data":{"recordType":"new_user_envelope,ad_rebate"}})");
    EXPECT_EQ(ZyWithdrawTypeName(static_cast<ZyWithdrawType>(11)), "");
    EXPECT_EQ(ZyWithdrawTypeName(static_cast<ZyWithdrawType>(-1)), "");
}

TEST_F(ZyWithdrawUtilsTest, EachWithdrawalStatusGivesItsToastAndOnlyStatusZeroIsAccepted) {
    struct Case {
        std::string reply;
        Outcome outcome;
        std::string_view toastKey;
    };
    const Case cases[] = {
        {R"({"status":0,"data":{"withdrawId":1}})", Outcome::Accepted, ZyToastView::kWithdrawSuccessKey},
        {R"({"status":105,"message":"daily withdrawal limit"})", Outcome::Limit, ZyToastView::kWithdrawLimitKey},
        {R"({"status":106})", Outcome::Limit, ZyToastView::kWithdrawLimitKey},
        {R"({"status":103})", Outcome::Limit, ZyToastView::kWithdrawLimitKey},
        {R"({"status":104})", Outcome::TotalLimit, ZyToastView::kWithdrawTotalLimitKey},
        {R"({"status":102,"message":"already accepted"})", Outcome::Failed, ZyToastView::kWithdrawFailedKey},
        // Malformed replies are failures, never successes.
        {R"({"status":"0"})", Outcome::Failed, ZyToastView::kWithdrawFailedKey},
        {"<html>", Outcome::Failed, ZyToastView::kWithdrawFailedKey},
        {"", Outcome::Failed, ZyToastView::kWithdrawFailedKey},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        ZySDKCommon::ShowLoading();
        std::vector<bool> finished;
        EXPECT_EQ(ZyWithdrawUtils::OnWithdrawReply(c.reply, [&](bool ok) { finished.push_back(ok); }), c.outcome);
        EXPECT_EQ(finished, std::vector<bool>{c.outcome == Outcome::Accepted});
        EXPECT_EQ(ToastText(), Text(c.toastKey));
        EXPECT_FALSE(Loading());
    }
}

TEST_F(ZyWithdrawUtilsTest, AFailedRequestIsNeverAcceptedWhateverItsErrorSays) {
    for (const std::string error : {"timeout", "already accepted", "", "status 0"}) {
        ZySDKCommon::ShowLoading();
        std::optional<bool> finished;
        EXPECT_EQ(ZyWithdrawUtils::OnWithdrawFailure(error, [&](bool ok) { finished = ok; }), Outcome::NetworkError);
        EXPECT_EQ(finished, false);
        EXPECT_EQ(ToastText(), Text(ZyToastView::kNetworkErrorKey));
        EXPECT_FALSE(Loading());
    }
}

TEST_F(ZyWithdrawUtilsTest, OnlyAGoodListReplyReplacesTheStoredList) {
    ZyWithdrawUtils::withdrawList.clear();
    int successes = 0;
    std::vector<std::string> fails;
    const auto success = [&](const std::vector<QoData_WithdrawInfo>&) { ++successes; };
    const auto fail = [&](std::string message) { fails.push_back(std::move(message)); };
    ZyWithdrawUtils::OnWithDrawListReply(
        R"({"status":0,"data":[{"businessCode":"invitation","amounts":[{"amount":1,"id":1,"status":1},{"amount":5,"id":2}]}]})",
        success, fail);
    ASSERT_EQ(ZyWithdrawUtils::withdrawList.size(), 1u);
    ASSERT_EQ(ZyWithdrawUtils::withdrawList[0].amounts.size(), 2u);
    EXPECT_EQ(ZyWithdrawUtils::withdrawList[0].amounts[1].id, 2);
    EXPECT_EQ(ZyWithdrawUtils::withdrawList[0].amounts[1].status, 0);

    for (const char* bad : {R"({"status":7,"message":"nope"})", R"({"status":0,"data":{"a":1}})",
                            R"({"status":0,"data":[{"amounts":"x"}]})", "junk"}) {
        ZyWithdrawUtils::OnWithDrawListReply(bad, success, fail);
    }
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(fails, (std::vector<std::string>{"nope", "", "", std::string(ZyWithdrawUtils::kMalformedReply)}));
    EXPECT_EQ(ZyWithdrawUtils::withdrawList[0].businessCode, "invitation");
    ZyWithdrawUtils::withdrawList.clear();
}

TEST_F(ZyWithdrawUtilsTest, BindPassesTheChannelOnOrCallsTheLimitAfterItsToast) {
    std::vector<std::string> heard;
    const auto finish = [&](std::string channel) { heard.push_back("finish:" + channel); };
    const auto limit = [&] { heard.push_back("limit:" + ToastText()); };

    ZySDKCommon::ShowLoading();
    ZyWithdrawUtils::OnBindReply(R"({"status":0,"data":{"withdrawType":"x"}})", "ngn_bank", finish, limit);
    EXPECT_TRUE(Loading());  // kept for the withdrawal that follows
    ZyWithdrawUtils::OnBindReply(R"({"status":101,"message":"bind limit"})", "ngn_bank", finish, limit);
    EXPECT_FALSE(Loading());
    ZySDKCommon::ShowLoading();
    ZyWithdrawUtils::OnBindReply(R"({"status":9})", "ngn_bank", finish, limit);
    ZyWithdrawUtils::OnBindReply("{", "ngn_bank", finish, limit);
    EXPECT_FALSE(Loading());
    EXPECT_EQ(heard, (std::vector<std::string>{"finish:ngn_bank", "limit:" + Text(ZyToastView::kBindLimitKey)}));
}

TEST_F(ZyWithdrawUtilsTest, AccountsAndRecordsReachTheirCallersOnlyFromAGoodReply) {
    std::vector<ZyAccountInfo> accounts;
    int accountCalls = 0;
    const auto onAccounts = [&](const std::vector<ZyAccountInfo>& got) { accounts = got, ++accountCalls; };
    ZyWithdrawUtils::OnAccountInfoReply(
        R"({"status":0,"data":[{"withdrawType":"thb_bank","exts":{"payeeName":"A","payeeAccount":"1"}},{"withdrawType":"thb_true"}]})",
        onAccounts);
    ASSERT_EQ(accounts.size(), 2u);
    EXPECT_EQ(accounts[0].exts.payeeAccount, "1");
    EXPECT_EQ(accounts[1].withdrawType, "thb_true");
    ZyWithdrawUtils::OnAccountInfoReply(R"({"status":3})", onAccounts);
    ZyWithdrawUtils::OnAccountInfoReply(R"({"status":0,"data":null})", onAccounts);
    EXPECT_EQ(accountCalls, 1);

    std::optional<ZyInvitationAdWithdrawRecord> record;
    int fails = 0;
    const auto onRecord = [&](const ZyInvitationAdWithdrawRecord& got) { record = got; };
    const auto onFail = [&] { ++fails; };
    ZyWithdrawUtils::OnWithdrawRecordReply(
        R"({"status":0,"data":{"amountTotal":"3.5","currency":"BRL","symbol":"R$","beanList":[{"amount":"1.5","ctime":"2026-12-30 10:00","transferStatus":5,"withdrawType":"vcc"}]}})",
        onRecord, onFail);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->symbol, "R$");
    ASSERT_EQ(record->beanList.size(), 1u);
    EXPECT_EQ(record->beanList[0].transferStatus, 5);
    EXPECT_EQ(record->beanList[0].withdrawType, "vcc");
    ZyWithdrawUtils::OnWithdrawRecordReply(R"({"status":0,"data":{"beanList":{}}})", onRecord, onFail);
    ZyWithdrawUtils::OnWithdrawRecordReply(R"({"status":12})", onRecord, onFail);
    ZyWithdrawUtils::OnWithdrawRecordReply(R"({"status":12})", nullptr, nullptr);
    EXPECT_EQ(fails, 2);
}

// The sending side on a scripted transport.
class ZyWithdrawSendTest : public rewardtest::RewardNetTest {
protected:
    void SetUp() override {
        RewardNetTest::SetUp();
        SignIn();
    }
    static std::string WithdrawUrl() { return FrameConst::ServerHost() + std::string(ZyWithdrawUtils::kWithdrawPath); }
    std::vector<nlohmann::json> WithdrawBodies() const {
        std::vector<nlohmann::json> out;
        for (const auto& request : fake->Sent())
            if (request.url == WithdrawUrl()) out.push_back(nlohmann::json::parse(request.body));
        return out;
    }
    static std::string ToastText() {
        return ZyToastView::Instance() ? ZyToastView::Instance()->contentText->text() : std::string{};
    }
    const ZyWithdrawInfo info{1.5, ZyWithdrawType::coin_wall, 2, "gcash", ""};
};

TEST_F(ZyWithdrawSendTest, AWithdrawalIsSentOneSecondLaterAndItsSuccessReportsTheTypeByName) {
    Script(engine::HttpTexts::kPost, WithdrawUrl(), Reply::Ok(R"({"status":0,"data":{}})"));
    std::vector<bool> finished;
    ASSERT_TRUE(ZyWithdrawUtils::Withdraw(info, [&](bool ok) { finished.push_back(ok); }));
    Frames(59);
    EXPECT_TRUE(WithdrawBodies().empty());
    Frames(3);
    ASSERT_EQ(WithdrawBodies().size(), 1u);
    const nlohmann::json body = WithdrawBodies()[0];
    EXPECT_EQ(body["type"], "coin_wall");
    EXPECT_TRUE(engine::Guid::IsGuid(body["requestId"].get<std::string>()));
    Frames(2);
    EXPECT_EQ(finished, std::vector<bool>{true});
    const auto reports = Reports(SDKExtendsReportEvent::withdraw_success);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], (nlohmann::json{{"type", "coin_wall"}, {"amount", "1.50"}, {"id", "2"}, {"withdrawType", "gcash"}}));
    EXPECT_FALSE(ZyWithdrawUtils::IsWithdrawing());
}

TEST_F(ZyWithdrawSendTest, ARepeatedTapIsRefusedAndARetryAfterATimeOutKeepsItsRequestId) {
    Script(engine::HttpTexts::kPost, WithdrawUrl(), Reply::Never());
    std::vector<bool> finished;
    const auto finish = [&](bool ok) { finished.push_back(ok); };
    ASSERT_TRUE(ZyWithdrawUtils::Withdraw(info, finish));
    EXPECT_FALSE(ZyWithdrawUtils::Withdraw(info, finish));  // the second tap
    Frames(61);
    EXPECT_FALSE(ZyWithdrawUtils::Withdraw(info, finish));  // still waiting for the server
    Frames(60 * 21);  // past the 20-second time-out
    EXPECT_EQ(finished, std::vector<bool>{false});
    EXPECT_EQ(ToastText(), SDKLanguageManager::Ins().GetTextByKey(ZyToastView::kNetworkErrorKey));
    EXPECT_TRUE(Reports(SDKExtendsReportEvent::withdraw_success).empty());

    // The retry of the same withdrawal carries the same id, so the server can answer it once.
    Script(engine::HttpTexts::kPost, WithdrawUrl(), Reply::Ok(R"({"status":0,"data":{}})"));
    ASSERT_TRUE(ZyWithdrawUtils::Withdraw(info, finish));
    Frames(64);
    // A new withdrawal after the answer gets a new id.
    ZyWithdrawInfo other = info;
    other.id = 3;
    ASSERT_TRUE(ZyWithdrawUtils::Withdraw(info, finish));
    Frames(64);
    ASSERT_TRUE(ZyWithdrawUtils::Withdraw(other, finish));
    Frames(64);
    const auto bodies = WithdrawBodies();
    ASSERT_EQ(bodies.size(), 4u);
    EXPECT_EQ(bodies[1]["requestId"], bodies[0]["requestId"]);
    EXPECT_NE(bodies[2]["requestId"], bodies[1]["requestId"]);
    EXPECT_NE(bodies[3]["requestId"], bodies[2]["requestId"]);
    EXPECT_EQ(finished, (std::vector<bool>{false, true, true, true}));
}

TEST_F(ZyWithdrawSendTest, RequestsFailWithoutASessionAndTheirFailuresHideTheLoadingView) {
    FrameConst::loginInfo().reset();
    std::vector<std::string> heard;
    ZyWithdrawUtils::GetWithDrawList([&](const auto&) { heard.push_back("list"); },
                                     [&](std::string) { heard.push_back("list-fail"); });
    ZyWithdrawUtils::GetWithdrawRecords({ZyWithdrawType::daily_task}, [&](const auto&) { heard.push_back("record"); },
                                        [&] { heard.push_back("record-fail"); }, true);
    ZyWithdrawUtils::GetAccountInfo([&](const auto&) { heard.push_back("accounts"); });
    ZyWithdrawUtils::Withdraw(info, [&](bool ok) { heard.push_back(ok ? "accepted" : "refused"); });
    Frames(70);
    EXPECT_EQ(heard, (std::vector<std::string>{"list-fail", "record-fail", "refused"}));
    EXPECT_FALSE(SDKUIManager::Instance().IsShow(SceneType::Loading));
    EXPECT_TRUE(fake->Sent().empty());
}

}  // namespace
