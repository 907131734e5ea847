/*
 * Tests the daily bonus from its configuration request to the entrance and the page. The model
 * turns the server's reply into a configuration and decides whether the new-user envelope is still
 * offered. The entrance listens for configurations and shows either a marker or a countdown, while
 * the page turns clicks into withdrawals or a coin request. The shared model carries the
 * configuration to the page, so tests store it there before the page is created.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "reward/core/RewardNetTest.h"
#include "reward/core/TimeMgr.h"
#include "reward/extensions/core/SDKExtendsReportEvent.h"
#include "reward/extensions/dailybonus/ZyDailyBonusEntrance.h"
#include "reward/extensions/dailybonus/ZyDailyBonusModel.h"
#include "reward/extensions/dailybonus/ZyDailyBonusView.h"
#include "reward/extensions/novice/NoviceTaskModel.h"

namespace {

using engine::HttpTexts;
// A midnight in UTC plus 23 hours, which leaves 3600 seconds of that day for the countdown test.
constexpr std::int64_t kLateEvening = 1614988800 + 23 * 3600;

class ZyDailyBonusTest : public rewardtest::RewardNetTest {
protected:
    // Signing in comes before the two assignments, because they write into the login info that it
    // provides.
    void SetUp() override {
        RewardNetTest::SetUp();
        SignIn();
        FrameConst::loginInfo()->configDto.gameScenesMap.daily_bonus = 1;
        FrameConst::loginInfo()->accountDto.symbol = "$";
    }
    static std::string Url(std::string_view path) { return FrameConst::ServerHost() + std::string(path); }
    // The configuration as ReqConfig hands it on.
    std::optional<ZyDailyBonusConfigModel> Config(const std::string& data) {
        Script(HttpTexts::kPost, Url(ZyDailyBonusModel::kConfigPath), Reply::Ok(R"({"status":0,"data":)" + data + "}"));
        std::optional<ZyDailyBonusConfigModel> got;
        // The callback writes to a local variable, so the frames that deliver the reply must run
        // before this function returns. If no configuration arrives, the result stays empty, which
        // the caller can check.
        ZyDailyBonusModel::Instance().ReqConfig([&got](const ZyDailyBonusConfigModel& c) { got = c; }, nullptr);
        Frames(2);
        return got;
    }
};

// A band with canTake 0 that contains the eCPM withdraws the offer by marking the envelope as
// taken, and each such band reports once. At 4.5 the bands 1 to 5 and 4 upwards both match, giving
// two reports. The band with canTake 1 also matches there but does not bring the offer back.
TEST_F(ZyDailyBonusTest, TheEnvelopeGateExaminesEveryBandAtTheFirstAdvertsEcpm) {
    const std::string bands =
        R"("ecpmItems":[{"minECPM":1,"maxECPM":5,"canTake":0},{"minECPM":4,"maxECPM":-1,"canTake":0},{"minECPM":0,"maxECPM":100,"canTake":1}])";
    struct Case {
        float ecpm;
        int isTakeEnvelope;
        std::size_t hides;
    } cases[] = {
        {0, 0, 0},     // no advert seen yet: the gate is skipped
        {0.5f, 0, 0},  // below every band that suppresses
        {2, 1, 1},     // the first band
        {4.5f, 1, 2},  // both bands (the second has no upper bound); all are examined
        {900, 1, 1},   // only the open band
    };
    // Reports returns everything since the test began, so the expected number is a running total:
    // 0, 0, 1, 3 and 4 over the five cases.
    std::size_t reported = 0;
    for (const Case& c : cases) {
        host->Returns(PlatformUtilAndroid::kGetFirstAdEcpmMethod, c.ecpm);
        const auto config = Config("{" + bands + "}");
        ASSERT_TRUE(config.has_value());
        EXPECT_EQ(config->isTakeEnvelope, c.isTakeEnvelope) << c.ecpm;
        reported += c.hides;
        EXPECT_EQ(Reports(SDKExtendsReportEvent::novice_task_page_hide).size(), reported) << c.ecpm;
    }
    // An eCPM of 0 skips the bands, so the envelope is marked as taken because of its reward type
    // alone.
    host->Returns(PlatformUtilAndroid::kGetFirstAdEcpmMethod, 0.f);
    EXPECT_EQ(Config(R"({"envelopeRewardType":1})")->isTakeEnvelope, 1);  // not offered on this page
}

// Something is left while the envelope is not taken, or while the bonus is not taken and its
// amount is above 0. An open bonus of 0 or -1 therefore counts as nothing left and gives the
// countdown.
TEST_F(ZyDailyBonusTest, TheEntranceShowsItsMarkerWhileSomethingIsLeftElseTheCountdown) {
    auto* object = engine::GameObject::Create("Entrance");
    // Kept inactive while the children and fields are connected, so the entrance first becomes
    // active with its text and marker already set.
    object->SetActive(false);
    auto* time = engine::GameObject::Create("Time", object->transform())->AddComponent<engine::Text>();
    auto* tips = engine::GameObject::Create("Tips", object->transform());
    auto* entrance = object->AddComponent<ZyDailyBonusEntrance>();
    entrance->timeTex = time;
    entrance->tips = tips;
    object->SetActive(true);
    TimeMgr::Instance().SyncTime(kLateEvening);
    struct Case {
        int isTakeEnvelope, isTakeBonus;
        double amount;
        bool countdown;
    } cases[] = {{0, 1, 0, false}, {1, 0, 0.5, false}, {1, 1, 0.5, true}, {1, 0, 0, true}, {1, 0, -1, true}};
    for (const Case& c : cases) {
        ZyDailyBonusConfigModel info;
        info.isTakeEnvelope = c.isTakeEnvelope;
        info.isTakeBonus = c.isTakeBonus;
        info.dailyBonusAmount = c.amount;
        info.minWithdrawAmount = 10;  // the marker ignores the minimum
        // Publishes the configuration as the model would, without a request; the entrance reacts
        // within the call, so no frame is needed.
        ZyDailyBonusModel::infoSyncListener().Invoke(info);
        EXPECT_EQ(time->gameObject()->activeSelf(), c.countdown);
        EXPECT_EQ(tips->activeSelf(), !c.countdown);
        // The countdown runs to the end of the day, 3600 seconds from the synchronised time, and
        // is set to 0 when the marker shows. The tolerance of one second allows for the clock
        // moving on during the test.
        EXPECT_NEAR(entrance->countdown.updateTime, c.countdown ? 3600 : 0, 1);
    }
}

TEST_F(ZyDailyBonusTest, RankAndLeaderboardLines) {
    // The share becomes a percentage with one decimal: 0.12345 is 12.345 percent and is shown as
    // 12.3.
    EXPECT_EQ(ZyDailyBonusView::RankValue(0.12345), "12.3");
    EXPECT_EQ(ZyDailyBonusView::RankValue(0.999), "99.9");
    // The last number is the rank, and it decides the order: Jo has rank 1 and comes first
    // although listed second. With two entries the third line is left empty.
    std::vector<ZyDailBonusRankModel> list{{30, "Mariana", 2}, {50, "Jo", 1}};
    const auto lines = ZyDailyBonusView::LeaderLines(list, "$");
    EXPECT_EQ(lines, (std::vector<std::string>{"  Jo**Jo $50.00", "  Ma**na $30.00", ""}));
    // Names are cut by character and not by byte, since these two letters take several bytes in
    // UTF-8. The first two and last two characters are shown, so a short name simply appears
    // twice.
    EXPECT_EQ(ZyDailyBonusView::LeaderLines({{1, "Ãé", 1}, {1, "X", 2}}, "")[0], "  Ãé**Ãé 1.00");
    // The text shows the position in the sorted list, so a lone entry with rank 2 is still
    // numbered 1.
    EXPECT_EQ(ZyDailyBonusView::LeaderLines({{1, "X", 2}}, "")[0], "  X**X 1.00");
}

TEST_F(ZyDailyBonusTest, ABonusBelowTheMinimumCannotBeClaimedAndAClaimAddsToTheTotal) {
    ZyDailyBonusConfigModel info;
    info.isTakeEnvelope = 1;
    info.dailyBonusAmount = 0.5;
    info.minWithdrawAmount = 1;
    info.dailyBonusTotalAmount = 4;
    // The page takes its configuration from the shared model when it starts, so this must be
    // stored before the frame below runs.
    ZyDailyBonusModel::Instance().commonData = info;
    auto* view = engine::GameObject::Create("Page")->AddComponent<ZyDailyBonusView>();
    Frames(1);
    EXPECT_FALSE(view->OnWithdrawClick().has_value());
    // Changes the page's own copy; 2 now reaches the minimum of 1, and the same click yields a
    // withdrawal.
    view->configModel.dailyBonusAmount = 2;
    const auto withdrawal = view->OnWithdrawClick();
    ASSERT_TRUE(withdrawal.has_value());
    EXPECT_EQ(withdrawal->type, ZyWithdrawType::daily_bonus);
    EXPECT_EQ(withdrawal->amount, 2);
    std::vector<int> taken;
    ZyDailyBonusModel::infoSyncListener().Subscribe([&taken](const ZyDailyBonusConfigModel& c) { taken.push_back(c.isTakeBonus); });
    // The amount is added only now, after the withdrawal succeeded: 4 + 2 = 6. The page then
    // publishes the bonus as taken, which is how an entrance would learn of it.
    view->OnWithdrawSuccess();
    EXPECT_EQ(view->configModel.dailyBonusTotalAmount, 6);
    EXPECT_EQ(taken, std::vector<int>{1});
    // The refused click is reported as well, with can_withdraw 0, followed by the accepted one
    // with 1.
    EXPECT_EQ(Reports(SDKExtendsReportEvent::Dailybonus_withdraw_click),
              (std::vector<nlohmann::json>{{{"can_withdraw", "0"}}, {{"can_withdraw", "1"}}}));
}

TEST_F(ZyDailyBonusTest, TheCoinEnvelopeIsTakenOnlyWhenTheCreditAddedCoins) {
    FrameConst::loginInfo()->configDto.gameScenesMap.new_user_envelope = 1;
    ZyDailyBonusConfigModel info;
    // Type 2 is the coin envelope: its click asks the server for coins and returns no withdrawal.
    // Type 0, used at the end, is paid through the withdrawal instead.
    info.envelopeRewardType = 2;
    ZyDailyBonusModel::Instance().commonData = info;
    auto* view = engine::GameObject::Create("Page")->AddComponent<ZyDailyBonusView>();
    Frames(1);
    EXPECT_TRUE(view->EnvelopeShown());
    // Both replies have status 0, yet nothing was credited, so success is judged by addCoin being
    // above 0 and the envelope stays available for another try.
    for (const char* added : {R"("0")", "-1"}) {
        Script(HttpTexts::kPost, Url(NoviceTaskModel::kCoinPath),
               Reply::Ok(std::string(R"({"status":0,"data":{"coin":"9","addCoin":)") + added + "}}"));
        EXPECT_FALSE(view->OnNoviceWithdrawClick().has_value());
        Frames(2);
        EXPECT_EQ(view->configModel.isTakeEnvelope, 0) << added;
    }
    Script(HttpTexts::kPost, Url(NoviceTaskModel::kCoinPath), Reply::Ok(R"({"status":0,"data":{"coin":"9","addCoin":"250"}})"));
    view->OnNoviceWithdrawClick();
    // The envelope is marked as taken when the reply is handled, not on the click, so the frames
    // have to run first.
    Frames(2);
    EXPECT_EQ(view->configModel.isTakeEnvelope, 1);
    EXPECT_FALSE(view->EnvelopeShown());

    view->configModel.envelopeRewardType = 0;  // a cash envelope goes to the withdrawal
    view->configModel.newUserEnvelopeAmount = 1.5;
    const auto withdrawal = view->OnNoviceWithdrawClick();
    ASSERT_TRUE(withdrawal.has_value());
    EXPECT_EQ(withdrawal->type, ZyWithdrawType::new_user_envelope);
    EXPECT_EQ(withdrawal->amount, 1.5);
}

}  // namespace
