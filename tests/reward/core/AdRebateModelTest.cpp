/*
 * Runs rebate requests against scripted HTTP replies and checks what comes of each: the finish
 * callback, the balance pushed to the score store, the report to the host and the request itself.
 * The fixture scripts a reply, sends the request, steps a few frames and hands back the finishes
 * it heard. The central rule is that a request finishes exactly once, with zeros when it fails, so
 * a caller waiting on it is never left hanging. Balances gather in one list for the length of a
 * test, and sign-in has to come before a request that should reach the network.
 */
#include "reward/core/AdRebateModel.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "reward/core/HeaderUtils.h"
#include "reward/core/RewardNetTest.h"
#include "reward/core/SDKReport.h"
#include "reward/extensions/core/UserScoreStore.h"

namespace {

using engine::HttpErrorKind;
using engine::HttpTexts;

class AdRebateModelTest : public rewardtest::RewardNetTest {
protected:
    void SetUp() override {
        RewardNetTest::SetUp();
        // The key is in place before a test signs in or sends anything, so the headers signed
        // during the test use a known one.
        HeaderUtils::SetSigningKey("rebate-test-key");
        UserScoreStore::scoreListener().Subscribe(
            [this](double coin, double bonus) { scores.emplace_back(coin, bonus); });
    }
    static std::string Url() { return FrameConst::ServerHost() + std::string(AdRebateModel::kRebatePath); }
    // Runs one plain rebate request against a reply and gives every finish heard.
    std::vector<AdRebateInfo> Rebate(Reply reply) {
        // The reply has to be scripted before the request goes out. The four frames afterwards
        // leave room for the answer and for an unwanted second finish, which is why all finishes
        // are collected instead of just the first.
        Script(HttpTexts::kGet, Url(), std::move(reply));
        std::vector<AdRebateInfo> finished;
        AdRebateModel::ReqFinished([&finished](const AdRebateInfo& info) { finished.push_back(info); });
        Frames(4);
        return finished;
    }
    // Pairs of coin and bonus in the order they were pushed. Nothing clears the list within a
    // test, so later checks look at its back or its total size.
    std::vector<std::pair<double, double>> scores;
};

TEST_F(AdRebateModelTest, APaidRebateFinishesWithItsAmountsAndPushesTheBalance) {
    SignIn();
    // coins comes as the string "5.4" and is still read as a number, while the missing bonus
    // members count as zero; the store is therefore pushed 5.4 and 0.
    auto finished = Rebate(Reply::Ok(R"({"status":0,"data":{"addCoin":0.2,"coins":"5.4"}})"));
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_DOUBLE_EQ(finished[0].addCoin, 0.2);
    EXPECT_DOUBLE_EQ(finished[0].coins, 5.4);
    EXPECT_EQ(finished[0].addBonus, 0);
    EXPECT_EQ(finished[0].bonus, 0);
    EXPECT_EQ(scores, (std::vector<std::pair<double, double>>{{5.4, 0}}));
    const auto reports = Reports(SDKReportEvent::adRebate);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0][std::string(SDKReport::kSuccessKey)], "1");
    EXPECT_EQ(SDKReport::AdRebateAddCount(), 1);

    finished = Rebate(Reply::Ok(R"({"status":0,"data":{"addCoin":1,"coins":6.4,"addBonus":0.5,"bonus":2}})"));
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_DOUBLE_EQ(finished[0].bonus, 2);
    EXPECT_EQ(scores.back(), (std::pair<double, double>{6.4, 2}));

    // Nothing added: finished, the store untouched.
    finished = Rebate(Reply::Ok(R"({"status":0,"data":{"addCoin":0,"coins":6.4}})"));
    ASSERT_EQ(finished.size(), 1u);
    // Still the two pushes from before: an added amount of 0 pushes no balance, although the reply
    // names one.
    EXPECT_EQ(scores.size(), 2u);
    // The header was signed afresh for the request.
    const nlohmann::json header = nlohmann::json::parse(fake->Sent().back().HeaderValue("X-Reward-Header"));
    // Signing in leaves a placeholder signature in the session's header; the request must not send
    // that one on.
    EXPECT_NE(header["signature"], "s");
}

TEST_F(AdRebateModelTest, EveryFailureFinishesOnceWithZeros) {
    struct Case {
        const char* name;
        Reply reply;
        // Whether the host hears an adRebate report. In this table that follows from the reply
        // being readable JSON with a status, not from its amounts being usable.
        bool reported;
    };
    const Case cases[] = {
        {"refused", Reply::Ok(R"({"status":1,"message":"no"})"), true},
        {"transport", Reply::Fail(HttpErrorKind::Connect, "refused"), false},
        {"http", Reply::Status(500, "down"), false},
        {"malformed", Reply::Ok(R"({"status":0,"data":{"addCo)"), false},
        {"members missing", Reply::Ok(R"({"status":0,"data":{"addCoin":0.2}})"), true},
        {"members of another type", Reply::Ok(R"({"status":0,"data":{"addCoin":[1],"coins":{}}})"), true},
        {"bonus unreadable", Reply::Ok(R"({"status":0,"data":{"addCoin":1,"coins":2,"addBonus":"x"}})"), true},
    };
    SignIn();
    for (const Case& c : cases) {
        // Reports pile up over the cases, so each case is judged by the difference it makes.
        const std::size_t before = Reports(SDKReportEvent::adRebate).size();
        const auto finished = Rebate(c.reply);
        ASSERT_EQ(finished.size(), 1u) << c.name;
        // Amounts are taken all or none: the last case has a valid addCoin of 1 and coins of 2,
        // yet the unreadable bonus turns the whole result into zeros.
        EXPECT_EQ(finished[0].addCoin, 0) << c.name;
        EXPECT_EQ(finished[0].coins, 0) << c.name;
        EXPECT_EQ(Reports(SDKReportEvent::adRebate).size() - before, c.reported ? 1u : 0u) << c.name;
    }
    EXPECT_TRUE(scores.empty());
    // Only a refusal is reported as unsuccessful; the count of paid rebates stays.
    EXPECT_EQ(Reports(SDKReportEvent::adRebate)[0][std::string(SDKReport::kSuccessKey)], "0");
    EXPECT_EQ(SDKReport::AdRebateAddCount(), 3);  // the three readable-status replies counted as paid

    // Before a login: no request at all, and still one finish.
    FrameConst::loginInfo().reset();
    // Drops the requests of the cases above, so the empty list at the end proves that nothing was
    // sent without a login.
    fake->ClearSent();
    const auto finished = Rebate(Reply::Ok("{}"));
    EXPECT_EQ(finished.size(), 1u);
    EXPECT_TRUE(fake->Sent().empty());
}

TEST_F(AdRebateModelTest, AGameCodeRebateIsAPostOfItsCode) {
    SignIn();
    Script(HttpTexts::kPost, Url(), Reply::Ok(R"({"status":0,"data":{"addCoin":0.1,"coins":1.1}})"));
    std::optional<AdRebateInfo> finished;
    AdRebateModel::ReqChristmas([&finished](const AdRebateInfo& info) { finished = info; });
    Frames(4);
    ASSERT_TRUE(finished);
    EXPECT_DOUBLE_EQ(finished->addCoin, 0.1);
    ASSERT_EQ(fake->Sent().size(), 1u);
    // Both sides are parsed before comparing, so spacing and member order in the body do not
    // matter.
    EXPECT_EQ(nlohmann::json::parse(fake->Sent()[0].body), nlohmann::json::parse(R"({"data":{"gameCode":"christmas"}})"));
}

}  // namespace
