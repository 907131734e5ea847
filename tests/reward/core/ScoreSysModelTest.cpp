/*
 * These tests send coin and score requests to a scripted host and play the host's answers back
 * through SDKCallBack. A request carries its callback id as the last argument, and an answer is
 * that id, a status and a payload joined by '|'. Status 1 with a readable payload leads to the
 * success callback, and the other answers tried here lead to the failure callback. Results are
 * checked either in the callbacks or in the static records of ScoreInfoSys, which also passes
 * balance changes to its listener.
 */
#include "reward/core/ScoreSysModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reward/core/RewardTest.h"
#include "reward/core/SDKConfig.h"
#include "reward/core/ScoreInfoSys.h"

namespace {

// The '|' inside balance is also the separator of an answer, so splitting at each one would cut
// this record short.
constexpr const char* kBalance = R"({"coin":12.5,"sysCode":"cash","totalAdd":30,"convertCoin":1,"balance":"12|50"})";

class ScoreSysModelTest : public rewardtest::RewardTest {
protected:
    // Answers one chosen call by its own id, so a test can answer calls out of order or answer the
    // same call twice.
    void AnswerCall(const rewardtest::ScriptedHost::Call& call, const std::string& answer) {
        gaming->SDKCallBack(rewardtest::ScriptedHost::LastText(call) + "|" + answer);
    }
    // std::get throws if the argument is not held as a string, so reading an amount this way also
    // checks that it was sent as text.
    static std::string Arg(const rewardtest::ScriptedHost::Call& call, std::size_t i) { return std::get<std::string>(call.args[i]); }
    // Replaces the whole currency list. InitUserScoreInfo asks for one balance per entry, in this
    // order.
    void Currencies(std::vector<std::string> codes) {
        SDKConfig::Instance().currencyConfig.clear();
        for (const std::string& code : codes) {
            CoinCodes currency;
            currency.sysCode = code;
            SDKConfig::Instance().currencyConfig.push_back(currency);
        }
    }
};

TEST_F(ScoreSysModelTest, EveryRequestCallsExactlyOneCallbackOnce) {
    struct Case {
        const char* answer;
        const char* heard;
    };
    const Case cases[] = {
        {"1|", "fail"},  // nothing to read
        {"0", "fail"},
        {"0|{}", "fail"},
        {"7|{}", "fail"},
        {"", "fail"},
        {"1|{\"coin\":\"many\"}", "fail"},
        {"1|not json", "fail"},
    };
    // Each case sends a new request with its own id, so an answer to an earlier case cannot count
    // for a later one.
    for (const Case& c : cases) {
        std::vector<std::string> got;
        ScoreSysModel::GetUserCoinInfo(
            "cash", [&got](const SceneAdSdkCoinModel&) { got.push_back("success"); }, [&got] { got.push_back("fail"); });
        const auto call = host->calls.back();
        AnswerCall(call, c.answer);
        // A second, valid answer to the same id must reach nobody. If the id stayed registered,
        // got would end with an extra "success".
        AnswerCall(call, std::string("1|") + kBalance);
        EXPECT_EQ(got, std::vector<std::string>{c.heard}) << c.answer;
    }

    SceneAdSdkCoinModel model;
    // The failure callback may be null, and so may the success callback further down.
    ScoreSysModel::GetUserCoinInfo("cash", [&model](const SceneAdSdkCoinModel& m) { model = m; }, nullptr);
    Answer(std::string("1|") + kBalance);
    // The record is everything after the first '|'.
    EXPECT_EQ(model.balance, "12|50");
    EXPECT_DOUBLE_EQ(model.coin, 12.5);
}

TEST_F(ScoreSysModelTest, OperationsSendTheirArgumentsAndTheAmountAsText) {
    SceneAdSdkCreditsModel credits;
    ScoreSysModel::AddUserScore("cash", "coin-a", "test note", 1000, [&credits](const SceneAdSdkCreditsModel& c) { credits = c; },
                                nullptr);
    const auto add = CallsOf(PlatformUtilAndroid::kAddUserScoreMethod);
    ASSERT_EQ(add.size(), 1u);
    EXPECT_EQ(Arg(add[0], 0), "cash");
    EXPECT_EQ(Arg(add[0], 1), "coin-a");
    EXPECT_EQ(Arg(add[0], 2), "test note");
    // A whole amount is written without decimals: 1000 becomes "1000", while 0.25 below stays
    // "0.25".
    EXPECT_EQ(Arg(add[0], 3), "1000");
    Answer(R"(1|{"optCoin":1000,"userCoin":{"sysCode":"cash"},"userCoinDetail":{"requestNo":"r1","actualCoin":1012.5}})");
    EXPECT_DOUBLE_EQ(credits.optCoin, 1000);
    EXPECT_EQ(credits.userCoinDetail.requestNo, "r1");

    // The request goes out even when nobody listens for its result.
    ScoreSysModel::SubUserScore("cash", "coin-b", "n", 0.25, nullptr, nullptr);
    EXPECT_EQ(Arg(CallsOf(PlatformUtilAndroid::kSubUserScoreMethod)[0], 3), "0.25");

    std::string raw;
    // This request hands over the text after "1|" unparsed, where the others deliver a filled
    // model.
    ScoreSysModel::GetUserCoinInfoSysCode("cash", "coin-a", [&raw](const std::string& text) { raw = text; }, nullptr);
    Answer(R"(1|{"sysCode":"cash","coinCode":"coin-a"})");
    EXPECT_EQ(raw, R"({"sysCode":"cash","coinCode":"coin-a"})");

    SceneAdSdkCoinConfig generated;
    ScoreSysModel::GenerateCoinSysCode("gold", [&generated](const SceneAdSdkCoinConfig& c) { generated = c; }, nullptr);
    Answer(R"(1|{"configName":"Gold","sysCode":"gold","withdrawAble":1})");
    EXPECT_EQ(generated.configName, "Gold");
}

TEST_F(ScoreSysModelTest, ConfigListIsKeptWithoutASuccessCallback) {
    // With both callbacks null, the list can only reach ScoreInfoSys through the request's own
    // handling of the answer.
    ScoreSysModel::GetCoinConfigList(nullptr, nullptr);
    Answer(R"(1|[{"configName":"Cash","sysCode":"cash"},{"configName":"Gold","sysCode":"gold"}])");
    // The checks stop here on failure because the next lines dereference the list.
    ASSERT_TRUE(ScoreInfoSys::coinConfigArr());
    ASSERT_EQ(ScoreInfoSys::coinConfigArr()->size(), 2u);
    EXPECT_EQ((*ScoreInfoSys::coinConfigArr())[1].configName, "Gold");
}

TEST_F(ScoreSysModelTest, InitRefreshesConfigurationsAndEveryCurrencyBalance) {
    std::vector<std::pair<std::string, double>> heard;
    ScoreInfoSys::scoreSyncListener().Subscribe(
        [&heard](const std::string& code, double coin) { heard.emplace_back(code, coin); });
    // Without currencies the initialisation still asks for the configuration list, but for no
    // balance.
    Currencies({});
    ScoreInfoSys::InitUserScoreInfo();
    EXPECT_EQ(CountOf(PlatformUtilAndroid::kGetCoinConfigListMethod), 1u);
    EXPECT_EQ(CountOf(PlatformUtilAndroid::kGetUserCoinInfoMethod), 0u);

    Currencies({"cash", "gold"});
    ScoreInfoSys::InitUserScoreInfo();
    // The count was 0 before the second initialisation, so both calls belong to it.
    const auto balances = CallsOf(PlatformUtilAndroid::kGetUserCoinInfoMethod);
    ASSERT_EQ(balances.size(), 2u);
    EXPECT_EQ(Arg(balances[0], 0), "cash");
    EXPECT_EQ(Arg(balances[1], 0), "gold");
    // Answers in any order; the record's own code is the key.
    AnswerCall(balances[1], R"(1|{"sysCode":"gold","coin":7})");
    AnswerCall(balances[0], R"(1|{"sysCode":"cash","coin":1.5})");
    // A late failure for a call that is already answered changes nothing: heard keeps its two
    // entries.
    AnswerCall(balances[0], "0");
    EXPECT_EQ(heard, (std::vector<std::pair<std::string, double>>{{"gold", 7}, {"cash", 1.5}}));
    ASSERT_TRUE(ScoreInfoSys::GetUserScoreInfoBySysCode("gold"));
    EXPECT_DOUBLE_EQ(ScoreInfoSys::GetUserScoreInfoBySysCode("gold")->coin, 7);
}

TEST_F(ScoreSysModelTest, UpdateScoreChangesOnlyKnownRecordsButAlwaysTellsTheListener) {
    std::vector<std::pair<std::string, double>> heard;
    ScoreInfoSys::scoreSyncListener().Subscribe(
        [&heard](const std::string& code, double coin) { heard.emplace_back(code, coin); });
    // No record exists for this code. The listener hears the value, but the update must not create
    // a record.
    ScoreInfoSys::UpdateScore("never", 3);
    EXPECT_TRUE(ScoreInfoSys::coinModelDic().empty());
    EXPECT_FALSE(ScoreInfoSys::GetUserScoreInfoBySysCode("never"));
    // operator[] creates the record, which is what makes the next update find "cash" and overwrite
    // 1 with 9.75.
    ScoreInfoSys::coinModelDic()["cash"].coin = 1;
    ScoreInfoSys::UpdateScore("cash", 9.75);
    EXPECT_DOUBLE_EQ(ScoreInfoSys::GetUserScoreInfoBySysCode("cash")->coin, 9.75);
    EXPECT_EQ(heard, (std::vector<std::pair<std::string, double>>{{"never", 3}, {"cash", 9.75}}));
}

}  // namespace
