// The lucky draw's page from its configuration reply: spins by key and by advert, the daily
// limit, prizes, tasks, the first-visit guide, the ticker and the rules page.
#include "reward/extensions/luckydraw/ZyLuckyDrawPhoneView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/Screen.h"
#include "reward/core/MediaLoader.h"
#include "reward/core/RewardNetTest.h"
#include "reward/core/SDKLanguageManager.h"
#include "reward/core/views/SDKUIManager.h"
#include "reward/extensions/core/SDKExtendsReportEvent.h"
#include "reward/extensions/luckydraw/ZyLuckyDrawPhoneModel.h"
#include "reward/extensions/luckydraw/ZyLuckyDrawRuleView.h"

namespace {

using Model = ZyLuckyDrawPhoneModel;
namespace E = SDKExtendsReportEvent;

// Types 0 1 2 3 0 1 2 3 with weights summing to 100: running totals 30 40 55 80 90 93 98 100.
const nlohmann::json kTable = nlohmann::json::parse(R"([
  {"Id":1,"Icon":"","Des":"1 key","RewardType":0,"RewardCount":1,"Chance":30},
  {"Id":2,"Icon":"","Des":"1 piece","RewardType":1,"RewardCount":1,"Chance":10},
  {"Id":3,"Icon":"","Des":"1 piece","RewardType":2,"RewardCount":1,"Chance":15},
  {"Id":4,"Icon":"","Des":"Again","RewardType":3,"RewardCount":0,"Chance":25},
  {"Id":5,"Icon":"","Des":"2 keys","RewardType":0,"RewardCount":2,"Chance":10},
  {"Id":6,"Icon":"","Des":"2 pieces","RewardType":1,"RewardCount":2,"Chance":3},
  {"Id":7,"Icon":"","Des":"2 pieces","RewardType":2,"RewardCount":2,"Chance":5},
  {"Id":8,"Icon":"","Des":"Again","RewardType":3,"RewardCount":0,"Chance":2}])");

std::string ConfigReply(const nlohmann::json& table, bool affiliate = false, const std::string& title = "Week") {
    nlohmann::json config = {{"title", title},           {"phoneTitle", "Phone X"}, {"phoneIcon", ""},
                             {"bazariTitle", "Voucher"}, {"bazariIcon", ""},        {"lotteryProbabilities", table}};
    if (affiliate) config["affiliate"] = 1;
    return nlohmann::json{{"status", 0}, {"data", {{"config", config.dump()}, {"id", 1}, {"gameCode", "lucky_draw"}}}}
        .dump();
}

class ZyLuckyDrawPhoneViewTest : public rewardtest::RewardNetTest {
protected:
    void SetUp() override {
        RewardNetTest::SetUp();
        SignIn();
        FrameConst::loginInfo()->configDto.gameScenesMap.lucky_draw = 1;
        FrameConst::loginInfo()->accountDto.currency = "usd";
        ScriptConfig(ConfigReply(kTable));
        // An activity under way, so the first opening keeps the counters a test sets.
        M().SetActivityTitle("Week");
        M().SetActivityOver({2021, 3, 13});
    }
    void TearDown() override {
        engine::Random::ClearScript();
        AffiliateCampaignClient::Reset();
        RewardNetTest::TearDown();
    }
    // Replaces every script with this configuration reply.
    void ScriptConfig(const std::string& body) {
        fake->ClearScripts();
        fake->Script("POST", FrameConst::ServerHost() + std::string(Model::kConfigPath), Reply::Ok(body));
    }
    // Opens the page; past the guide unless guided.
    ZyLuckyDrawPhoneView* Open(bool guided = false) {
        if (!guided) M().SetFirstVisit(1);
        M().Show(Listener("draw"));
        Frames(6);
        return View();
    }
    static Model& M() { return Model::Instance(); }
    static ZyLuckyDrawPhoneView* View() {
        engine::GameObject* view = SDKUIManager::Instance().GetExtendsView(ExtendsSceneType::LuckyDrawPhone);
        return view ? view->GetComponent<ZyLuckyDrawPhoneView>() : nullptr;
    }
    static void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }
    // A spin runs to its stop.
    static void Spin() { Seconds(9); }
    static std::string Text(std::string_view key) { return SDKLanguageManager::Ins().GetTextByKey(key); }
    static bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->activeSelf(); }
    std::size_t AdvertsPlayed() const { return CountOf(PlatformUtilAndroid::kPlayAdMethod); }
    // Answers the last advert played.
    void AnswerAdvert(const std::string& answer) {
        const auto plays = CallsOf(PlatformUtilAndroid::kPlayAdMethod);
        ASSERT_FALSE(plays.empty());
        gaming->SDKCallBack(host->LastText(plays.back()) + "|" + answer);
    }
};

TEST_F(ZyLuckyDrawPhoneViewTest, AKeySpinDrawsTheWeightedEntryAndPaysItsPrizeAtTheStop) {
    engine::LogCapture log;
    ZyLuckyDrawPhoneView* view = Open();
    ASSERT_NE(view, nullptr);
    // Entries without an icon address keep the template's picture; no picture is looked up.
    EXPECT_FALSE(log.Contains(std::string(MediaLoader::kUnsafeName)));
    EXPECT_EQ(Reports(E::lucky_draw_page_show).size(), 1u);
    EXPECT_EQ(view->keyTxt->text(), "1");
    EXPECT_EQ(M().title1, "Phone X");
    engine::Transform* cells = view->tablePanel->rewardImgTran.Get();
    EXPECT_EQ(cells->GetChild(4)->Find("Text")->gameObject()->GetComponent<engine::Text>()->text(), "2 keys");

    engine::Random::Script({0.35});  // r = 35: the first phone entry (running total 40)
    view->OnDrawClick();
    EXPECT_TRUE(view->lockView);
    EXPECT_EQ(view->drawIndex, 1);
    EXPECT_EQ(M().keyCount(), 0);
    EXPECT_EQ(M().EveryDayDrawCount(), 14);
    EXPECT_EQ(Reports(E::lucky_draw_click).size(), 1u);
    view->OnDrawClick();  // ignored while the table spins
    EXPECT_EQ(Reports(E::lucky_draw_click).size(), 1u);
    view->OnClose();  // nor can the page close
    ASSERT_EQ(View(), view);
    Spin();
    EXPECT_FALSE(view->lockView);
    EXPECT_EQ(M().phonekey(), 1);
    EXPECT_EQ(view->phoneInfoCountTxt->text(), "1" + std::string(ZyLuckyDrawPhoneView::kPieceSuffix));
    EXPECT_FLOAT_EQ(view->phonePrecent->fillAmount, 0.1f);
    EXPECT_TRUE(Shown(view->TipsView));
    view->OnTipsOk();
    EXPECT_FALSE(Shown(view->TipsView));
}

TEST_F(ZyLuckyDrawPhoneViewTest, ANothingEntryShowsNoTipAndHeldPiecesKeepTheirEntriesOut) {
    M().SetPhonekey(9);
    M().SetBazarikey(19);
    M().SetKeyCount(2);
    ZyLuckyDrawPhoneView* view = Open();
    ASSERT_NE(view, nullptr);
    // Pool: keys 30, nothing 25, keys 10, nothing 2 (sum 67); r = 31 is the first nothing entry.
    engine::Random::Script({31.5 / 67});
    view->OnDrawClick();
    EXPECT_EQ(view->drawIndex, 3);
    Spin();
    EXPECT_FALSE(Shown(view->TipsView));
    EXPECT_EQ(M().keyCount(), 1);
    EXPECT_EQ(M().phonekey(), 9);
}

TEST_F(ZyLuckyDrawPhoneViewTest, WithoutSpinsLeftTheLimitToastShowsAndNothingPlaysEvenBelowZero) {
    for (int left : {0, -1}) {
        SCOPED_TRACE(left);
        M().SetEveryDayDrawCount(left);
        M().SetKeyCount(left == 0 ? 0 : 1);  // no key: an advert would be offered; a key: a spin
        ZyLuckyDrawPhoneView* view = Open();
        ASSERT_NE(view, nullptr);
        const std::size_t clicks = Reports(E::lucky_draw_click).size();
        view->OnDrawClick();
        EXPECT_TRUE(view->toast->activeSelf());
        EXPECT_EQ(view->toastTxt->text(), Text(ZyLuckyDrawPhoneView::kDailyLimitKey));
        EXPECT_EQ(Reports(E::lucky_draw_click).size(), clicks + 1);
        EXPECT_EQ(AdvertsPlayed(), 0u);
        EXPECT_FALSE(view->lockView);
        EXPECT_EQ(M().EveryDayDrawCount(), left);  // a damaged count does not sink further
        EXPECT_EQ(M().keyCount(), left == 0 ? 0 : 1);
        Seconds(5.1);
        EXPECT_FALSE(view->toast->activeSelf());
        view->OnClose();
        Frames(2);
    }
}

TEST_F(ZyLuckyDrawPhoneViewTest, AnEmptyPoolGivesTheKeyBackWithAToast) {
    ScriptConfig(ConfigReply(nlohmann::json::parse(R"([{"RewardType":0,"RewardCount":1,"Chance":0},
        {"RewardType":1,"RewardCount":1,"Chance":0},{"RewardType":3,"RewardCount":0,"Chance":0}])")));
    ZyLuckyDrawPhoneView* view = Open();
    ASSERT_NE(view, nullptr);
    view->OnDrawClick();
    EXPECT_FALSE(view->lockView);
    EXPECT_EQ(view->drawIndex, -1);
    EXPECT_EQ(M().keyCount(), 1);
    EXPECT_EQ(M().EveryDayDrawCount(), 15);
    EXPECT_EQ(view->keyTxt->text(), "1");
    EXPECT_TRUE(view->toast->activeSelf());
    EXPECT_EQ(view->toastTxt->text(), Text(ZyLuckyDrawPhoneView::kEmptyPoolKey));
}

TEST_F(ZyLuckyDrawPhoneViewTest, WithoutAKeyAWatchedAdvertSpinsAndAnUnwatchedOneUsesNothing) {
    M().SetKeyCount(0);
    ZyLuckyDrawPhoneView* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->drawBtn->transform()->Find("AdIcon")->gameObject()->activeSelf());
    EXPECT_FALSE(view->drawBtn->transform()->Find("KeyIcon")->gameObject()->activeSelf());
    for (const char* failure : {"loadFail", "close"}) {
        SCOPED_TRACE(failure);
        view->OnDrawClick();
        ASSERT_EQ(AdvertsPlayed(), 1u);
        EXPECT_TRUE(view->isLockView);
        AnswerAdvert(failure);
        EXPECT_FALSE(view->isLockView);
        EXPECT_FALSE(view->lockView);
        EXPECT_EQ(M().EveryDayDrawCount(), 15);
        host->calls.clear();
    }
    engine::Random::Script({0.0});
    view->OnDrawClick();
    AnswerAdvert("rewardFinish");
    AnswerAdvert("close");
    EXPECT_FALSE(view->isLockView);
    EXPECT_TRUE(view->lockView);
    EXPECT_EQ(view->drawIndex, 0);
    EXPECT_EQ(M().EveryDayDrawCount(), 14);
    Spin();
    EXPECT_EQ(M().keyCount(), 1);
    EXPECT_TRUE(view->drawBtn->transform()->Find("KeyIcon")->gameObject()->activeSelf());
}

TEST_F(ZyLuckyDrawPhoneViewTest, APageClosedMeanwhileIgnoresTheAdvertTheTickerAndTheToast) {
    M().SetKeyCount(0);
    ZyLuckyDrawPhoneView* view = Open();
    ASSERT_NE(view, nullptr);
    view->ShowToast("soon");
    view->OnDrawClick();
    view->isLockView = false;  // as a host that never answered
    view->OnClose();
    Frames(2);
    ASSERT_EQ(View(), nullptr);
    AnswerAdvert("rewardFinish");
    AnswerAdvert("close");
    Seconds(12);  // the ticker's pass and the toast's wait would have ended meanwhile
    EXPECT_EQ(M().EveryDayDrawCount(), 15);
    EXPECT_EQ(M().keyCount(), 0);
}

TEST_F(ZyLuckyDrawPhoneViewTest, TheSignInTaskGivesOneKeyADayAndHidesItsButton) {
    M().SetKeyCount(0);
    ZyLuckyDrawPhoneView* view = Open();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->luckyDrawTasks.size(), 1u);  // no campaign: the sign-in task only
    EXPECT_FALSE(view->luckyDrawTaskItems[1]->gameObject()->activeSelf());
    LuckyDrawTaskItem* row = view->luckyDrawTaskItems[0].Get();
    EXPECT_EQ(row->taskCountTxt->text(), "0/1");
    row->redeemButton->onClick.Invoke();
    row->redeemButton->onClick.Invoke();  // a second press the same frame gives nothing
    EXPECT_EQ(M().keyCount(), 1);
    EXPECT_EQ(M().signCount(), 1);
    EXPECT_EQ(row->taskCountTxt->text(), "1/1");
    EXPECT_FALSE(row->redeemButton->gameObject()->activeSelf());
    ASSERT_EQ(Reports(E::lucky_draw_task_claim).size(), 1u);
    EXPECT_EQ(Reports(E::lucky_draw_task_claim)[0]["kind"], "1");
}

TEST_F(ZyLuckyDrawPhoneViewTest, TheAffiliateTaskOpensTheMarketplaceAndIsConfirmedOnReturn) {
    host->Returns(PlatformUtilAndroid::kGetAdIdMethod, std::string("gaid-1"));
    host->Returns(PlatformUtilAndroid::kGetBazariMacroMethod, std::string("&m=1"));
    AffiliateSettings settings;
    settings.endpoint = "https://affiliate.test/campaigns";
    settings.appKey = "app";
    settings.signingSecret = "secret";
    settings.campaigns = {
        {"C1", "t", "bazari://c1", "https://bazari.test/c1", "https://t.test/i1", "https://t.test/c1"}};
    AffiliateCampaignClient::Configure(settings);
    ScriptConfig(ConfigReply(kTable, true));
    fake->Script(
        "GET", settings.endpoint,
        Reply::Ok(R"({"status":"0","data":{"token":"tok","entries":[{"campaignId":"C1","available":true}]}})"));
    fake->Script("GET", FrameConst::ServerHost() + std::string(Model::kConfirmPath),
                 Reply::Ok(R"({"status":0,"data":1})").AfterFrames(5));
    M().SetKeyCount(0);
    ZyLuckyDrawPhoneView* view = Open();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->luckyDrawTasks.size(), 2u);
    EXPECT_EQ(view->luckyDrawTasks[0].kind, LuckyDrawTask::kBazari);
    EXPECT_EQ(view->bazariBean.clickUrl, "https://bazari.test/c1&m=1");
    EXPECT_EQ(SentTo("https://t.test/i1&m=1"), 1u);  // the impression, once

    view->luckyDrawTaskItems[0]->redeemButton->onClick.Invoke();
    ASSERT_EQ(CountOf(PlatformUtilAndroid::kOpenBazariMethod), 1u);
    EXPECT_EQ(SentTo("https://t.test/c1&m=1"), 1u);
    engine::Engine::SetApplicationFocus(true);
    Frames(8);
    EXPECT_EQ(M().bazariCount(), 1);
    EXPECT_EQ(M().keyCount(), 1);
    EXPECT_EQ(view->luckyDrawTaskItems[0]->taskCountTxt->text(), "1/1");
    engine::Engine::SetApplicationFocus(true);  // done today: not asked again
    Frames(8);
    EXPECT_EQ(SentTo(FrameConst::ServerHost() + std::string(Model::kConfirmPath)), 1u);

    // A confirmation that arrives after the page closed still keeps its key.
    M().SetBazariCount(0);
    engine::Engine::SetApplicationFocus(true);
    view->OnClose();
    Frames(8);
    ASSERT_EQ(View(), nullptr);
    EXPECT_EQ(M().bazariCount(), 1);
    EXPECT_EQ(M().keyCount(), 2);
}

TEST_F(ZyLuckyDrawPhoneViewTest, TheFirstVisitGuideWalksThroughTheFreeSpinTheTipAndTheRules) {
    ZyLuckyDrawPhoneView* view = Open(true);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(M().FirstVisit(), 1);
    ASSERT_TRUE(view->isGuideing);
    EXPECT_TRUE(Shown(view->guidemask));
    EXPECT_FALSE(view->viewScrollRect->vertical);
    EXPECT_EQ(view->guideTaget.Get(), view->guideButton->gameObject());
    EXPECT_TRUE(view->guideCanvas0->overrideSorting);
    EXPECT_EQ(view->guideCanvas8->sortingOrder, view->sortingOrder + 3);

    view->OnClose();  // never a target
    view->OnRules();
    Frames(2);
    EXPECT_NE(View(), nullptr);
    EXPECT_FALSE(SDKUIManager::Instance().IsShow(ExtendsSceneType::LuckyDrawPhoneRule));

    view->OnNextGuide(view->guideButton.Get());
    EXPECT_EQ(view->guideTaget.Get(), view->drawBtn->gameObject());
    EXPECT_TRUE(view->hand->gameObject()->activeSelf());
    EXPECT_TRUE(view->guideCanvas1->overrideSorting);
    EXPECT_FALSE(view->guideCanvas0->overrideSorting);

    view->OnDrawClick();  // the guided spin: the first key, one daily spin, the sixth entry
    EXPECT_EQ(view->drawIndex, 5);
    EXPECT_EQ(M().keyCount(), 0);
    EXPECT_EQ(M().EveryDayDrawCount(), 14);
    EXPECT_EQ(AdvertsPlayed(), 0u);
    Spin();
    EXPECT_EQ(M().phonekey(), 2);
    EXPECT_EQ(view->guideTaget.Get(), view->TipsOk->gameObject());
    EXPECT_TRUE(Shown(view->TipsView));

    view->OnTipsOk();
    EXPECT_FALSE(Shown(view->TipsView));
    EXPECT_EQ(view->guideIndex, 3);
    EXPECT_TRUE(view->TextBg->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(view->TextBg->localPosition().y, 0.f);
    view->OnNextGuide(view->guideButton.Get());
    EXPECT_FLOAT_EQ(view->TextBg->localPosition().y, 0.25f * static_cast<float>(engine::Screen::height()));
    view->OnNextGuide(view->guideButton.Get());
    EXPECT_EQ(view->guideTaget.Get(), view->peraturanBtn->gameObject());
    view->OnRules();
    EXPECT_FALSE(view->isGuideing);
    EXPECT_FALSE(Shown(view->guidemask));
    EXPECT_TRUE(view->viewScrollRect->vertical);
    Frames(2);
    EXPECT_TRUE(SDKUIManager::Instance().IsShow(ExtendsSceneType::LuckyDrawPhoneRule));

    // Once per installation.
    view->OnClose();
    Frames(2);
    view = Open(true);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->isGuideing);
}

TEST_F(ZyLuckyDrawPhoneViewTest, TheGuidedSpinWithoutSpinsLeftKeepsTheDailyCountAtZero) {
    M().SetEveryDayDrawCount(0);
    ZyLuckyDrawPhoneView* view = Open(true);
    ASSERT_NE(view, nullptr);
    view->OnNextGuide(view->guideButton.Get());
    view->OnDrawClick();
    EXPECT_TRUE(view->toast->activeSelf());
    EXPECT_EQ(view->drawIndex, 5);
    EXPECT_EQ(M().EveryDayDrawCount(), 0);
    EXPECT_EQ(M().keyCount(), 0);
}

TEST_F(ZyLuckyDrawPhoneViewTest, OpeningOnTheOverDayRestartsTheActivityAndTheRulesShowItsDays) {
    M().SetActivityTitle("");  // the first activity starts on 2021-03-06
    ZyLuckyDrawPhoneView* view = Open();
    ASSERT_NE(view, nullptr);
    M().SetPhonekey(5);
    view->OnClose();
    Frames(2);
    ZyLuckyDrawPhoneRuleModel::Instance().Show(nullptr);
    Frames(3);
    engine::GameObject* page = SDKUIManager::Instance().GetExtendsView(ExtendsSceneType::LuckyDrawPhoneRule);
    ASSERT_NE(page, nullptr);
    auto* rules = page->GetComponent<ZyLuckyDrawRuleView>();
    EXPECT_EQ(rules->data->text(), "2021/3/6 - 2021/3/12");
    EXPECT_NE(rules->rule3->text().find("Phone X"), std::string::npos);
    EXPECT_NE(rules->rule3->text().find("Voucher"), std::string::npos);
    rules->close->onClick.Invoke();
    Frames(2);

    clock->SetUtcMs(foundationtest::kMar6Utc + 7 * 86400000LL);  // the over day
    view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(M().phonekey(), 0);
    EXPECT_EQ(M().ActivityStart(), (Model::Day{2021, 3, 13}));
}

TEST_F(ZyLuckyDrawPhoneViewTest, EachCurrencyHasItsOwnMaskedTickerWinner) {
    auto* view = engine::GameObject::Create("ticker")->AddComponent<ZyLuckyDrawPhoneView>();
    struct Case {
        const char* currency;
        std::vector<double> units;
        std::string winner;
    };
    for (const Case& c :
         std::vector<Case>{{"idr", {0.0, 0.5}, "08" + std::string(5, '*') + "5000"},
                           {"IDR", {0.999, 0.0}, "08" + std::string(10, '*') + "0"},
                           {"rub", {0.0001, 0.999, 0.0}, "1" + std::string(15, '*') + "0"},
                           {"NGN", {0.25}, "+234" + std::string(9, '*') + "2500"},
                           {"THB", {0.0}, "0" + std::string(6, '*') + "0"},
                           {"USD", {0.0, 0.04, 0.999, 0.5, 0.999}, "abzn" + std::string(7, '*') + "@gmail.com"}}) {
        SCOPED_TRACE(c.currency);
        engine::Random::ClearScript();
        engine::Random::Script(c.units);
        EXPECT_EQ(view->Winner(c.currency), c.winner);
    }
}

}  // namespace
