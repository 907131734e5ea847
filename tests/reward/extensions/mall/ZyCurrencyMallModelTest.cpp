#include "reward/extensions/mall/ZyCurrencyMallModel.h"

#include <gtest/gtest.h>

#include <clocale>
#include <vector>

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "foundation/FoundationTestUtil.h"
#include "reward/core/RewardNetTest.h"
#include "reward/core/views/SDKUIManager.h"
#include "reward/extensions/core/UserScoreStore.h"

namespace {

using ZyCurrencyMallModelTest = foundationtest::FoundationTest;

TEST_F(ZyCurrencyMallModelTest, GameCoinsAreStoredAsInvariantTextsAndEveryWriteIsToldFirst) {
    std::vector<double> told;
    // Each write adds two numbers: the value announced and the coins stored at that moment. The
    // first write gives 1234.5 and 0, the repeated one 1234.5 and 1234.5, which shows both that
    // the listener runs before the store and that an unchanged value is announced too.
    ZyCurrencyMallModel::scoreSyncListener().Subscribe([&told](double value) {
        // The listener hears the value before it is stored.
        told.push_back(value);
        told.push_back(ZyCurrencyMallModel::GameCoin());
    });
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");  // a decimal comma, where the machine has it
    ZyCurrencyMallModel::SetGameCoin(1234.5);
    // The locale holds for the whole process, so it is put back before the checks and before other
    // tests run.
    std::setlocale(LC_NUMERIC, "C");
    EXPECT_EQ(engine::Prefs::GetString(ZyCurrencyMallModel::kGameCoinKey), "1234.5");
    EXPECT_EQ(ZyCurrencyMallModel::GameCoin(), 1234.5);
    ZyCurrencyMallModel::SetGameCoin(ZyCurrencyMallModel::GameCoin());  // the same value is told again
    EXPECT_EQ(told, (std::vector<double>{1234.5, 0, 1234.5, 1234.5}));
    // This sum is not exactly 0.3 in binary. A stored text cut to a few digits would read back as
    // 0.3 and fail the exact comparison.
    ZyCurrencyMallModel::SetGameCoin(0.1 + 0.2);
    EXPECT_EQ(ZyCurrencyMallModel::GameCoin(), 0.1 + 0.2);  // read back exactly
}

TEST_F(ZyCurrencyMallModelTest, UnwrittenKeysReadTheirDefaultsAndUnreadableTextsToo) {
    // Nothing has been written yet, so these are the defaults: 0 coins, a rate of 10000 and a show
    // rate of 1.
    EXPECT_EQ(ZyCurrencyMallModel::GameCoin(), 0);
    EXPECT_EQ(ZyCurrencyMallModel::GameCoinRate(), 10000);
    EXPECT_EQ(ZyCurrencyMallModel::GameCoinShowRate(), 1);
    // A damaged store's "nan" or "inf" would poison every sum: they read as the default too.
    for (const char* bad : {"", "1,5", "12abc", "abc", "nan", "-nan", "inf", "Infinity", "-Infinity"}) {
        SCOPED_TRACE(bad);
        engine::Prefs::SetString(ZyCurrencyMallModel::kGameCoinShowRateKey, bad);
        // A new capture for each text, so every one of them has to cause its own warning.
        engine::LogCapture log;
        EXPECT_EQ(ZyCurrencyMallModel::GameCoinShowRate(), 1);
        EXPECT_TRUE(log.Contains(ZyCurrencyMallModel::kBadStoredLog, engine::LogLevel::Warning));
        // The default is stored again, so the next read is clean.
        EXPECT_EQ(engine::Prefs::GetString(ZyCurrencyMallModel::kGameCoinShowRateKey), "1");
    }
    ZyCurrencyMallModel::SetGameCoinRate(2500);
    EXPECT_EQ(ZyCurrencyMallModel::GameCoinRate(), 2500);
}

constexpr const char* kRegistry = R"({"uiConfig": [{"type": 37, "view": "views/Mall"}]})";
constexpr const char* kView = R"({"name": "Mall", "components": [{"type": "Canvas"}, {"type": "ExtendsView"}]})";
constexpr const char* kLoadingRegistry = R"({"uiConfig": [{"type": 9, "view": "views/Loading"}]})";
constexpr const char* kLoadingView = R"({"name": "Loading", "components": [{"type": "Canvas"}, {"type": "ZyView"}]})";
// Amount and coin are both 99, which fits none of the coin values used here. A page that kept the
// server's figures would stand out at once.
constexpr const char* kPage =
    R"({"status":0,"data":{"amount":99,"coin":99,"exchange":0.4,"withdrawType":"pix","sign":true,)"
    R"("withdrawItems":[{"id":2,"amount":1,"type":1,"maxWithdrawTimes":3,"tasks":[{"gameCode":"clock_in","levels":3}]}]}})";

// Adds what Show needs on top of the network test: registries, a mall view, a loading view, the UI
// root and the custom_withdraw switch.
class CurrencyMallTest : public rewardtest::RewardNetTest {
protected:
    void SetUp() override {
        RewardNetTest::SetUp();
        assets.Write("reward/registry/SDKExtendsResConfig.json", kRegistry);
        assets.Write("reward/registry/SDKResConfig.json", kLoadingRegistry);
        assets.Write("views/Mall.json", kView);
        assets.Write("views/Loading.json", kLoadingView);
        engine::GameObject::Create(std::string(SDKUIManager::kUIRootName));
        SignIn();
        FrameConst::loginInfo()->configDto.gameScenesMap.custom_withdraw = 1;
        // At this rate 10000 game coins make a coin value of 1, so the results in the tests can be
        // worked out by hand.
        ZyCurrencyMallModel::SetGameCoinRate(10000);
    }
    static ZyCurrencyMallModel& Model() { return ZyCurrencyMallModel::Instance(); }
    static std::string PageUrl() { return FrameConst::ServerHost() + std::string(ZyCurrencyMallModel::kPagePath); }
    static std::string SignUrl() { return FrameConst::ServerHost() + std::string(ZyCurrencyMallModel::kSignPath); }
    static bool MallShown() { return SDKUIManager::Instance().IsShow(ExtendsSceneType::CurrencyMall); }
    static bool LoadingShown() { return SDKUIManager::Instance().IsShow(SceneType::Loading); }
    foundationtest::TempAssets assets;
};

TEST_F(CurrencyMallTest, TheMallSendsTheCoinValueAndLevelAndPricesThePageItself) {
    // 25000 coins at a rate of 10000 make the 2.5 that is sent as "coin".
    ZyCurrencyMallModel::SetGameCoin(25000);
    Script(engine::HttpTexts::kPost, PageUrl(), Reply::Ok(kPage));
    // The level goes two ways: it is stored in UserScoreStore and sent with the request.
    Model().Show(7);
    EXPECT_EQ(UserScoreStore::GameLevel(), 7);
    // The loading screen is up as soon as Show returns, before any frame has run, and must be gone
    // once the reply is handled.
    EXPECT_TRUE(LoadingShown());
    Frames(3);
    ASSERT_EQ(fake->Sent().size(), 1u);
    // The whole body is compared, so an additional field would fail the test as well.
    EXPECT_EQ(nlohmann::json::parse(fake->Sent()[0].body), (nlohmann::json{{"coin", 2.5}, {"level", 7}}));
    ASSERT_NE(Model().Page(), nullptr);
    EXPECT_DOUBLE_EQ(Model().Page()->amount, 1.0);  // 2.5 x 0.4, not the server's 99
    EXPECT_DOUBLE_EQ(Model().Page()->coin, 2.5);
    EXPECT_EQ(Model().Page()->withdrawItems.at(0).tasks.at(0).levels, 3);
    EXPECT_TRUE(MallShown());
    EXPECT_FALSE(LoadingShown());
}

TEST_F(CurrencyMallTest, RefusedOrFailedPagesAndClosedSwitchesOpenNothing) {
    struct Case {
        const char* name;
        Reply reply;
    } cases[] = {
        {"refused", Reply::Ok(R"({"status":3,"message":"busy"})")},
        {"not an envelope", Reply::Ok("<html>")},
        {"data of the wrong kind", Reply::Ok(R"({"status":0,"data":{"exchange":"high"}})")},
        {"transport", Reply::Fail(engine::HttpErrorKind::Connect, "down")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so that one failure is not mistaken for the next.
        heard.clear();
        Script(engine::HttpTexts::kPost, PageUrl(), c.reply);
        Model().Show(Listener("mall"));
        Frames(3);
        // Every kind of failure reaches the listener in the same form, with an empty text: the
        // server's "busy" is not passed on.
        EXPECT_EQ(heard, std::vector<std::string>{"mall:fail:"});
        EXPECT_EQ(Model().Page(), nullptr);
        EXPECT_FALSE(MallShown());
        EXPECT_FALSE(LoadingShown());
    }
    // Forgets the requests of the cases above, so the empty list at the end speaks only for the
    // Show with the switch off.
    fake->ClearSent();
    heard.clear();
    FrameConst::loginInfo()->configDto.gameScenesMap.custom_withdraw = 0;
    Model().Show(Listener("off"));
    Frames(2);
    EXPECT_EQ(heard, std::vector<std::string>{"off:fail:"});
    EXPECT_TRUE(fake->Sent().empty());
}

// The first row is the working one: 30000 / 10000 = 3, and 3 x 0.5 = 1.5. A rate of 0 or -5 makes
// the coin value 0, and an exchange of 0 or -1 makes the money 0. In all those rows GameCoinsFor
// has no result, so no division by zero reaches an offer.
TEST_F(CurrencyMallTest, ADivisorNotAboveZeroMeansNothingToCashOutNeverAnInfiniteOffer) {
    ZyCurrencyMallModel::SetGameCoin(30000);
    struct Case {
        double rate;
        double exchange;
        double coinValue;
        double money;
        bool cashable;
    } cases[] = {
        {10000, 0.5, 3, 1.5, true}, {10000, 0, 3, 0, false}, {10000, -1, 3, 0, false},
        {0, 0.5, 0, 0, false},      {-5, 0.5, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rate << " " << c.exchange);
        ZyCurrencyMallModel::SetGameCoinRate(c.rate);
        EXPECT_EQ(ZyCurrencyMallModel::CoinValue(), c.coinValue);
        EXPECT_EQ(ZyCurrencyMallModel::MoneyOf(ZyCurrencyMallModel::CoinValue(), c.exchange), c.money);
        EXPECT_EQ(ZyCurrencyMallModel::GameCoinsFor(1, c.exchange).has_value(), c.cashable);
        ZyWithdrawPage page;
        // Far more than the 1 asked for, so a refusal can come only from the rate or the exchange
        // and not from too little money on the page.
        page.amount = 100;
        page.exchange = c.exchange;
        EXPECT_EQ(ZyCurrencyMallModel::TakeWithdrawal(page, 1), c.cashable);
        if (!c.cashable) {
            EXPECT_EQ(ZyCurrencyMallModel::GameCoin(), 30000);
        }
        // The accepted row has spent 20000 coins, since 1 / 0.5 x 10000 = 20000, so the balance is
        // restored for the next row.
        ZyCurrencyMallModel::SetGameCoin(30000);
    }
    // A page of exchange 0 from the server prices the mall at 0.
    ZyCurrencyMallModel::SetGameCoinRate(10000);
    // The rate is valid again after the last row's -5, so only the exchange of 0 can bring the
    // price down, and the server's amount of 5 is not kept.
    Script(engine::HttpTexts::kPost, PageUrl(), Reply::Ok(R"({"status":0,"data":{"amount":5,"exchange":0}})"));
    Model().Show(Listener("mall"));
    Frames(3);
    ASSERT_NE(Model().Page(), nullptr);
    EXPECT_EQ(Model().Page()->amount, 0);
}

TEST_F(CurrencyMallTest, ACashOutTakesItsGameCoinsAndSavesThemAtOnce) {
    std::vector<double> synced;
    ZyCurrencyMallModel::scoreSyncListener().Subscribe([&synced](double v) { synced.push_back(v); });
    ZyCurrencyMallModel::SetGameCoin(30000);
    ZyWithdrawPage page;
    page.amount = 1.5;
    page.coin = 3;
    page.exchange = 0.5;
    // Taking 1.0 at an exchange of 0.5 costs a coin value of 2, which is 20000 game coins. 30000
    // falls to 10000, the page's money from 1.5 to 0.5 and its coin from 3 to 1, so the stored
    // coins and the open page stay in step.
    ASSERT_TRUE(ZyCurrencyMallModel::TakeWithdrawal(page, 1.0));
    EXPECT_EQ(engine::Prefs::GetString(ZyCurrencyMallModel::kGameCoinKey), "10000");
    // The first entry comes from SetGameCoin above and the second from the cash-out, so listeners
    // hear of the new balance once.
    EXPECT_EQ(synced, (std::vector<double>{30000, 10000}));
    EXPECT_DOUBLE_EQ(page.amount, 0.5);
    EXPECT_DOUBLE_EQ(page.coin, 1);
    // More than the page's money: nothing changes.
    EXPECT_FALSE(ZyCurrencyMallModel::TakeWithdrawal(page, 1.0));
    EXPECT_EQ(ZyCurrencyMallModel::GameCoin(), 10000);
    EXPECT_DOUBLE_EQ(page.amount, 0.5);
}

TEST_F(CurrencyMallTest, OnlyAnAcceptedClockInIsToldBack) {
    std::vector<std::pair<int, bool>> told;
    // Runs one clock-in from request to reply. The three frames have to pass inside the helper, so
    // that each reply is handled before the next one is scripted.
    auto sign = [&](Reply reply) {
        Script(engine::HttpTexts::kGet, SignUrl(), std::move(reply));
        Model().Sign([&told](int day, bool result) { told.emplace_back(day, result); });
        Frames(3);
    };
    sign(Reply::Ok(R"({"status":0,"data":{"day":4,"signResult":true}})"));
    sign(Reply::Ok(R"({"status":0,"data":{"day":4,"signResult":false}})"));
    sign(Reply::Ok(R"({"status":7,"message":"done today"})"));
    sign(Reply::Ok(R"({"status":0,"data":{"day":"four"}})"));
    sign(Reply::Fail(engine::HttpErrorKind::Connect, "down"));
    // Five clock-ins leave two entries. A status of 0 with readable data is passed on even when
    // signResult is false, while a refusal, a day that is not a number and a lost connection leave
    // the callback uncalled.
    EXPECT_EQ(told, (std::vector<std::pair<int, bool>>{{4, true}, {4, false}}));
}

}  // namespace
