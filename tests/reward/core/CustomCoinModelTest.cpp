#include "reward/core/CustomCoinModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reward/core/RewardNetTest.h"
#include "reward/extensions/mall/ZyCurrencyMallModel.h"

namespace {

using engine::HttpTexts;

class CustomCoinModelTest : public rewardtest::RewardNetTest {
protected:
    void SetUp() override {
        RewardNetTest::SetUp();
        SignIn();
    }
    static std::string Url(std::string_view path) { return FrameConst::ServerHost() + std::string(path); }
    // Runs a request and gives what finish heard (each call once).
    std::vector<double> Ask(void (*request)(std::function<void(double)>)) {
        std::vector<double> heard;
        request([&heard](double value) { heard.push_back(value); });
        Frames(2);
        return heard;
    }
};

TEST_F(CustomCoinModelTest, TheTotalTakesAPositiveShowRateAndKeepsTheStoredOneOtherwise) {
    struct Case {
        const char* data;
        double total;
        double showRate;
    };
    const Case cases[] = {
        {R"({"coin":1250.5,"showRate":3})", 1250.5, 3},
        {R"({"coin":"80","showRate":0})", 80, 3},
        {R"({"coin":7,"showRate":-2})", 7, 3},
        {R"({"coin":7,"showRate":2.5})", 7, 3},
        {R"({"coin":9})", 9, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data);
        Script(HttpTexts::kPost, Url(CustomCoinModel::kTotalPath),
               Reply::Ok(std::string(R"({"status":0,"data":)") + c.data + "}"));
        EXPECT_EQ(Ask(&CustomCoinModel::ReqTotalCoin), std::vector<double>{c.total});
        EXPECT_EQ(ZyCurrencyMallModel::GameCoinShowRate(), c.showRate);
    }
    ASSERT_FALSE(fake->Sent().empty());
    EXPECT_TRUE(fake->Sent()[0].body.empty());  // the request carries nothing
}

TEST_F(CustomCoinModelTest, AGrantStoresTheNewTotalAndGivesTheScaledGrant) {
    ZyCurrencyMallModel::SetGameCoinShowRate(4);
    Script(HttpTexts::kPost, Url(CustomCoinModel::kAddPath),
           Reply::Ok(R"({"status":0,"data":{"addCoin":2.5,"coin":900}})"));
    EXPECT_EQ(Ask(&CustomCoinModel::ReqAddCoin), std::vector<double>{10});
    EXPECT_EQ(ZyCurrencyMallModel::GameCoin(), 900);
    // A grant of nothing still stores the server's total.
    Script(HttpTexts::kPost, Url(CustomCoinModel::kAddPath),
           Reply::Ok(R"({"status":0,"data":{"addCoin":0,"coin":950}})"));
    EXPECT_EQ(Ask(&CustomCoinModel::ReqAddCoin), std::vector<double>{0});
    EXPECT_EQ(ZyCurrencyMallModel::GameCoin(), 950);
}

TEST_F(CustomCoinModelTest, EveryFailureAnswersZeroOnceAndChangesNothing) {
    ZyCurrencyMallModel::SetGameCoin(500);
    ZyCurrencyMallModel::SetGameCoinShowRate(2);
    const std::vector<std::pair<const char*, Reply>> failures = {
        {"refused", Reply::Ok(R"({"status":301,"message":"no"})")},
        {"transport", Reply::Fail(engine::HttpErrorKind::Timeout, "Request timeout")},
        {"http 500", Reply::Status(500, "down")},
        {"malformed", Reply::Ok(R"({"status":0,"data":{"coin":)")},
        {"wrong types", Reply::Ok(R"({"status":0,"data":{"coin":[1],"addCoin":"x","showRate":"9"}})")},
        {"no data", Reply::Ok(R"({"status":0})")},
    };
    for (const auto& [name, reply] : failures) {
        SCOPED_TRACE(name);
        Script(HttpTexts::kPost, Url(CustomCoinModel::kTotalPath), reply);
        fake->Script(HttpTexts::kPost, Url(CustomCoinModel::kAddPath), reply);
        EXPECT_EQ(Ask(&CustomCoinModel::ReqTotalCoin), std::vector<double>{0});
        EXPECT_EQ(Ask(&CustomCoinModel::ReqAddCoin), std::vector<double>{0});
        EXPECT_EQ(ZyCurrencyMallModel::GameCoin(), 500);
        EXPECT_EQ(ZyCurrencyMallModel::GameCoinShowRate(), 2);
    }
}

}  // namespace
