#include "reward/extensions/offerwall/ZyIntegralWallView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/ui/Canvas.h"
#include "reward/core/ConfigManager.h"
#include "reward/core/RewardNetTest.h"
#include "reward/core/views/SDKUIManager.h"
#include "reward/extensions/core/SDKExtendsReportEvent.h"
#include "reward/extensions/core/SafeLink.h"
#include "reward/extensions/core/UserScoreStore.h"
#include "reward/extensions/offerwall/ZyIntegralWallItem.h"
#include "reward/extensions/offerwall/ZyIntegralWallModel.h"
#include "reward/extensions/offerwall/ZyIntegralWallPages.h"
#include "reward/extensions/offerwall/ZyOtherItemLink.h"
#include "reward/features/guides/ZyGuideView_IntegralWall.h"
#include "reward/features/popups/ZyRewardView.h"

namespace {

using engine::HttpTexts;
using json = nlohmann::json;
using State = ZyIntegralWallItem::LineState;

json Task(int id, const std::string& code, int current, int levels, int video = 0, int taked = 0) {
    return {{"id", id}, {"gameCode", code}, {"title", "Task " + std::to_string(id)}, {"levels", levels},
            {"currentLevel", current}, {"video", video}, {"amount", 1.5}, {"taked", taked}};
}

json Game(const std::string& prdId, int index, json tasks, int invitedType = 0) {
    return {{"prdId", prdId}, {"index", index}, {"tasks", std::move(tasks)}, {"invitedType", invitedType},
            {"pkgName", "com.partner." + prdId}, {"clsName", "Main"}, {"image", ""}, {"mediaSource", "wall src"},
            {"oneLinkUrl", "https://partner.example.com/" + prdId}};
}

class ZyIntegralWallViewTest : public rewardtest::RewardNetTest {
protected:
    void SetUp() override {
        RewardNetTest::SetUp();
        SignIn();
        FrameConst::loginInfo()->configDto.gameScenesMap.coin_wall = 1;
        FrameConst::loginInfo()->accountDto.inviteCode = "INV42";
        FrameConst::loginInfo()->accountDto.symbol = "R$";
        host->Returns(PlatformUtilAndroid::kGetAdIdMethod, std::string("ad-1"));
        backend = std::make_shared<engine::RecordingSystemBackend>();
        engine::Application::SetBackend(backend);
    }
    void TearDown() override {
        engine::Application::SetBackend(nullptr);
        RewardNetTest::TearDown();
    }
    static std::string Url(std::string_view path) { return FrameConst::ServerHost() + std::string(path); }
    // Requests sent to exactly that address (the claim addresses extend the wall's).
    std::size_t SentExactly(const std::string& url) const {
        std::size_t count = 0;
        for (const auto& request : fake->Sent()) count += request.url == url ? 1 : 0;
        return count;
    }
    void Wall(json data) {
        wall = json{{"status", 0}, {"data", data}}.dump();
        Script(HttpTexts::kPost, Url(ZyIntegralWallModel::kConfigPath), Reply::Ok(wall));
    }
    // The next claims' answer; the wall keeps its own.
    void ScriptClaim(std::string_view path, json data) {
        Wall(json::parse(wall).at("data"));
        fake->Script(HttpTexts::kPost, Url(path), Reply::Ok(json{{"status", 0}, {"data", data}}.dump()));
    }
    static ZyIntegralWallView* Page() {
        engine::GameObject* view = SDKUIManager::Instance().GetExtendsView(ExtendsSceneType::IntegralWall);
        return view ? view->GetComponent<ZyIntegralWallView>() : nullptr;
    }
    ZyIntegralWallView* Open() {
        ZyIntegralWallModel::Instance().Show(Listener("wall"));
        Frames(3);
        return Page();
    }
    // The rows of the list (child 0 is fixed).
    static std::vector<engine::GameObject*> Rows() {
        std::vector<engine::GameObject*> rows;
        engine::Transform* content = Page()->GameItemContent.Get();
        for (int i = 1; i < content->childCount(); ++i) rows.push_back(content->GetChild(i)->gameObject());
        return rows;
    }
    static engine::Transform* Line(engine::GameObject* row, int n) {
        return row->GetComponent<ZyIntegralWallItem>()->task_content->GetChild(ZyIntegralWallItem::kFixedTaskChildren + n);
    }
    static std::string TextOf(engine::Transform* root, std::string_view path) {
        return root->Find(path)->GetComponent<engine::Text>()->text();
    }
    static engine::Button* ButtonOf(engine::GameObject* row, int n) {
        return Line(row, n)->Find(ZyIntegralWallItem::kButtonChild)->GetComponent<engine::Button>();
    }
    std::shared_ptr<engine::RecordingSystemBackend> backend;
    std::string wall;
};

TEST_F(ZyIntegralWallViewTest, EachTaskLineTakesTheStateOfItsProgress) {
    struct Case {
        const char* name;
        ZyIntegralItemTask task;
        int invitedType;
        std::optional<State> state;
    };
    auto task = [](const std::string& code, int current, int levels, int taked) {
        ZyIntegralItemTask t;
        t.gameCode = code;
        t.currentLevel = current;
        t.levels = levels;
        t.taked = taked;
        return t;
    };
    const std::string install(ZyIntegralWallModel::kInstallGameCode);
    const Case cases[] = {
        {"claimed", task("level", 5, 5, 1), 0, State::claimed},
        {"install, not installed", task(install, 0, 1, 0), 0, State::install},
        {"install done through the wall: no line", task(install, 0, 1, 0), 2, std::nullopt},
        {"install, installed otherwise, not reached", task(install, 0, 1, 0), 1, State::go},
        {"install, installed otherwise, reached", task(install, 1, 1, 0), 1, State::claim},
        {"go", task("level", 3, 5, 0), 0, State::go},
        {"claim", task("level", 5, 5, 0), 0, State::claim},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ZyIntegralItem game;
        game.invitedType = c.invitedType;
        EXPECT_EQ(ZyIntegralWallItem::StateOf(game, c.task), c.state);
    }

    Wall({{"rewardType", 0},
          {"withdrawItems",
           {Game("a", 1,
                 {Task(1, install, 0, 1), Task(2, "level", 3, 5), Task(3, "level", 5, 5), Task(4, "level", 5, 5, 0, 1)}),
            Game("b", 2, {Task(5, install, 0, 1)}, 2)}}});
    ASSERT_NE(Open(), nullptr);
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_TRUE(rows[0]->activeSelf());
    EXPECT_FALSE(rows[1]->activeSelf());  // its only task is done: no line, row hidden
    const std::vector<std::pair<std::string, std::string>> lines = {
        {"0/1", "Install"}, {"3/5", "Go"}, {"5/5", "Claim"}, {"5/5", "Done"}};
    for (int n = 0; n < 4; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(TextOf(Line(rows[0], n), ZyIntegralWallItem::kProgressChild), lines[n].first);
        EXPECT_EQ(TextOf(Line(rows[0], n), "Button/Label"), lines[n].second);
    }
    EXPECT_EQ(TextOf(Line(rows[0], 0), ZyIntegralWallItem::kAmountChild), "+1.50");
    EXPECT_EQ(rows[0]->GetComponent<ZyIntegralWallItem>()->takedNumber, 1);
    EXPECT_FALSE(Page()->WithdrawObj->activeSelf());  // score mode
}

TEST_F(ZyIntegralWallViewTest, AnAdvertClosedWithoutRewardClaimsNothingAndLetsTheNextReturnReload) {
    Wall({{"withdrawItems", {Game("a", 1, {Task(7, "level", 5, 5, 1)})}}});
    ZyIntegralWallView* page = Open();
    ASSERT_NE(page, nullptr);
    const std::string claimUrl = Url(ZyIntegralWallItem::kPointTakePath);
    ButtonOf(Rows()[0], 0)->Press();
    const std::string advert = host->LastId();
    EXPECT_TRUE(page->watchAd);
    // While the advert is up, losing and regaining the focus does not reload the wall.
    fake->ClearSent();
    engine::Engine::SetApplicationFocus(false);
    engine::Engine::SetApplicationFocus(true);
    Frames(2);
    EXPECT_EQ(SentExactly(Url(ZyIntegralWallModel::kConfigPath)), 0u);
    gaming->SDKCallBack(advert + "|close");  // closed before any reward
    EXPECT_FALSE(page->watchAd);
    Frames(2);
    EXPECT_EQ(SentTo(claimUrl), 0u);
    engine::Engine::SetApplicationFocus(false);
    engine::Engine::SetApplicationFocus(true);
    Frames(2);
    EXPECT_EQ(SentExactly(Url(ZyIntegralWallModel::kConfigPath)), 1u);

    // Watched: the claim follows the close.
    ScriptClaim(ZyIntegralWallItem::kPointTakePath, {{"addCoin", 0}, {"coin", 9}});
    ButtonOf(Rows()[0], 0)->Press();
    const std::string watched = host->LastId();
    gaming->SDKCallBack(watched + "|rewardFinish");
    gaming->SDKCallBack(watched + "|close");
    Frames(2);
    EXPECT_EQ(SentTo(claimUrl), 1u);
    EXPECT_EQ(json::parse(fake->Sent().back().body), (json{{"data", {{"prdid", "a"}, {"taskId", 7}}}}));
}

TEST_F(ZyIntegralWallViewTest, AScoreClaimShowsTheRewardAndACashClaimFliesIntoTheBalance) {
    std::vector<std::pair<double, double>> scores;
    UserScoreStore::scoreListener().Subscribe([&scores](double coin, double bonus) { scores.emplace_back(coin, bonus); });
    Wall({{"withdrawItems", {Game("a", 1, {Task(1, "level", 5, 5), Task(2, "level", 5, 5)})}}});
    ASSERT_NE(Open(), nullptr);
    ScriptClaim(ZyIntegralWallItem::kPointTakePath, {{"addCoin", "0"}, {"coin", "12.5"}});
    engine::GameObject* row = Rows()[0];
    ButtonOf(row, 0)->Press();
    Frames(2);
    EXPECT_TRUE(scores.empty());  // nothing added: the score stays
    EXPECT_NE(SDKUIManager::Instance().GetCommonView(SceneCommonType::RewardView), nullptr);
    EXPECT_EQ(ZyRewardView::rewardCoins, 0);
    EXPECT_EQ(TextOf(Line(row, 0), "Button/Label"), "Done");
    EXPECT_EQ(Reports(SDKExtendsReportEvent::Integral_Wall_item_claim),
              (std::vector<json>{{{"prdId", "a"}, {"taskId", "1"}}}));
    ScriptClaim(ZyIntegralWallItem::kPointTakePath, {{"addCoin", 2}, {"coin", 14.5}});
    ButtonOf(row, 1)->Press();
    Frames(2);
    ASSERT_EQ(scores.size(), 1u);
    EXPECT_EQ(scores[0].first, 14.5);
    EXPECT_FALSE(row->activeSelf());  // every task claimed

    SDKUIManager::Instance().DestroyView(ExtendsSceneType::IntegralWall);
    Frames(1);
    Wall({{"rewardType", 1}, {"amount", 0.5}, {"minAmount", 1}, {"withdrawItems", {Game("c", 1, {Task(3, "level", 5, 5)})}}});
    const std::size_t shown = Reports(SDKExtendsReportEvent::Integral_Wall_withdraw_show).size();
    ZyIntegralWallView* page = Open();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->WithdrawObj->activeSelf());
    EXPECT_FALSE(page->withdrawBtn->interactable);
    EXPECT_EQ(Reports(SDKExtendsReportEvent::Integral_Wall_withdraw_show).size(), shown);
    EXPECT_EQ(page->CanWithdrawTxt->text(), "Available: R$0.50");
    ScriptClaim(ZyIntegralWallItem::kCoinTakePath, {{"addAmount", "1"}, {"amount", "1.5"}});
    ButtonOf(Rows()[0], 0)->Press();
    Frames(2);
    EXPECT_EQ(page->takeText->text(), "+R$1.00");
    Frames(62);  // the flight of one second
    EXPECT_EQ(page->takeText->text(), "");
    EXPECT_EQ(page->CanWithdrawTxt->text(), "Available: R$1.50");
    EXPECT_TRUE(page->withdrawBtn->interactable);
    EXPECT_EQ(Reports(SDKExtendsReportEvent::Integral_Wall_withdraw_show).size(), shown + 1);
    page->withdrawBtn->Press();  // the wall's balance goes into the withdrawal
    EXPECT_EQ(Reports(SDKExtendsReportEvent::Integral_Wall_withdraw_click).size(), 1u);
    EXPECT_TRUE(SDKUIManager::Instance().GetCommonView(SceneCommonType::Withdraw) ||
                SDKUIManager::Instance().GetCommonView(SceneCommonType::Withdraw_BRL));
}

TEST_F(ZyIntegralWallViewTest, AFailedClaimReloadsTheWall) {
    Wall({{"withdrawItems", {Game("a", 1, {Task(1, "level", 5, 5)})}}});
    ASSERT_NE(Open(), nullptr);
    Wall(json::parse(wall).at("data"));
    fake->Script(HttpTexts::kPost, Url(ZyIntegralWallItem::kPointTakePath), Reply::Ok(R"({"status":5,"message":"no"})"));
    fake->ClearSent();
    engine::LogCapture log;
    ButtonOf(Rows()[0], 0)->Press();
    Frames(3);
    EXPECT_TRUE(log.Contains(ZyIntegralWallItem::kClaimFailedLog));
    EXPECT_EQ(SentExactly(Url(ZyIntegralWallModel::kConfigPath)), 1u);
    EXPECT_EQ(TextOf(Line(Rows()[0], 0), "Button/Label"), "Claim");
}

TEST_F(ZyIntegralWallViewTest, AReloadKeepsRowsOfTheSameKindAndRebuildsFromTheFirstMismatch) {
    Wall({{"withdrawItems", {Game("a", 1, {Task(1, "level", 1, 5)}), Game("b", 2, {Task(2, "level", 1, 5)}),
                             Game("c", 3, {Task(3, "level", 1, 5)})}}});
    ASSERT_NE(Open(), nullptr);
    const auto before = Rows();
    ASSERT_EQ(before.size(), 3u);
    auto comeBack = [] {
        engine::Engine::SetApplicationFocus(false);
        engine::Engine::SetApplicationFocus(true);
        Frames(3);
    };
    // A shorter list of the same kinds: the rows stay, and none of the longer list is left behind.
    Wall({{"withdrawItems", {Game("a", 1, {Task(1, "level", 1, 5)}), Game("b", 2, {Task(2, "level", 1, 5)})}}});
    comeBack();
    EXPECT_EQ(Rows(), (std::vector<engine::GameObject*>{before[0], before[1]}));
    // Back from a partner game: the first game moved on, a tile now stands second, one game is gone.
    Wall({{"withdrawItems", {Game("a", 1, {Task(1, "level", 4, 5)}), Game("b", 3, {Task(2, "level", 1, 5)})}},
          {"otherCoinWallItems", {{{"index", 1}, {"type", "Quelmor"}, {"image", "q.png"}, {"url", "https://q.example.com/x?campaign=c7"}}}}});
    comeBack();
    const auto after = Rows();
    ASSERT_EQ(after.size(), 3u);
    EXPECT_EQ(after[0], before[0]);
    EXPECT_EQ(TextOf(Line(after[0], 0), ZyIntegralWallItem::kProgressChild), "4/5");
    EXPECT_NE(after[1]->name().find(ZyIntegralWallView::kTileRowName), std::string::npos);
    EXPECT_EQ(after[2]->GetComponent<ZyIntegralWallItem>()->integralItem.prdId, "b");

    // The tile opens its link and reports its campaign.
    after[1]->GetComponent<engine::Button>()->Press();
    EXPECT_EQ(backend->openedUrls, (std::vector<std::string>{"https://q.example.com/x?campaign=c7"}));
    EXPECT_EQ(Reports(SDKExtendsReportEvent::Integral_Wall_Other_click),
              (std::vector<json>{{{"type", "Quelmor"}, {"place", "offer_wall"}, {"campaign", "c7"}}}));
}

TEST_F(ZyIntegralWallViewTest, CampaignsAreTakenFromTheFirstMarkedQueryPart) {
    struct Case {
        const char* url;
        const char* campaign;
    } cases[] = {
        {"https://q.example.com/?a=1&campaign=c7&campaign=c8", "c7"},
        {"campaign=c9", "c9"},
        {"https://q.example.com/?campaign&campaign=c7", ""},
        {"https://q.example.com/?a=1", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(ZyOtherItemLink::CampaignOf(c.url), c.campaign) << c.url;
}

TEST_F(ZyIntegralWallViewTest, APartnerGameOpensWithAnEncodedLinkThatIsNeverLoggedWhole) {
    ZyIntegralItem game;
    game.mediaSource = "wall src";
    game.oneLinkUrl = "https://partner.onelink.me/x";
    EXPECT_EQ(ZyIntegralWallItem::AttributionLink(game, "INV42", "10001"),
              "https://partner.onelink.me/x?af_sub1=invite_code%3DINV42&pid=wall%20src&af_sub2=10001");
    game.oneLinkUrl = "https://partner.example.com/a";
    EXPECT_EQ(ZyIntegralWallItem::AttributionLink(game, "IN&V", "10001"),
              "https://partner.example.com/a&invite_code=IN%26V&media_source=wall%20src&prdid=10001");

    Wall({{"withdrawItems", {Game("a", 1, {Task(1, "level", 1, 5)}), Game("b", 2, {Task(2, "level", 1, 5)})}}});
    ASSERT_NE(Open(), nullptr);
    engine::LogCapture log;
    ButtonOf(Rows()[0], 0)->Press();
    ASSERT_EQ(CountOf(PlatformUtilAndroid::kOpenGameMethod), 1u);
    EXPECT_FALSE(log.Contains("INV42"));
    Answer("opened");
    EXPECT_EQ(Reports(SDKExtendsReportEvent::Integral_Wall_item_click),
              (std::vector<json>{{{"prdId", "a"}, {"status", "opened"}, {"entrance", "level"}, {"taskId", "1"}}}));

    // A link that is no web address is not handed to the host.
    engine::GameObject* row = Rows()[1];
    row->GetComponent<ZyIntegralWallItem>()->integralItem.oneLinkUrl = "intent://evil#Intent;end";
    ButtonOf(row, 0)->Press();
    EXPECT_TRUE(log.Contains(SafeLink::kRefusedLog));
    const auto calls = CallsOf(PlatformUtilAndroid::kOpenGameMethod);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(std::get<std::string>(calls[1].args[3]), "");
}

TEST_F(ZyIntegralWallViewTest, OpenedFromThePromotionTheListSnapsToTheGameOnce) {
    json games = json::array();
    for (const char* id : {"a", "b", "c", "d", "e"}) games.push_back(Game(id, static_cast<int>(games.size()), {Task(1, "level", 1, 5)}));
    Wall({{"withdrawItems", games}});
    ZyIntegralWallModel::Instance().Show(std::string("b"));
    Frames(3);
    ZyIntegralWallView* page = Page();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(ZyIntegralWallModel::Instance().targetPrdid, "b");
    Frames(10);  // 0.15 s, then the half-second snap
    EXPECT_EQ(ZyIntegralWallModel::Instance().targetPrdid, "");
    EXPECT_EQ(page->targetItem.Get(), nullptr);
    Frames(40);
    const auto* row = static_cast<engine::RectTransform*>(Rows()[1]->transform());
    EXPECT_FLOAT_EQ(page->GameItemContent->anchoredPosition().y, -row->anchoredPosition().y - row->sizeDelta().y * 0.5f);

    SDKUIManager::Instance().DestroyView(ExtendsSceneType::IntegralWall);
    Frames(1);
    page = Open();
    ASSERT_NE(page, nullptr);
    Frames(50);
    EXPECT_FLOAT_EQ(page->GameItemContent->anchoredPosition().y, 0.f);  // from the entrance: no move
}

TEST_F(ZyIntegralWallViewTest, TheGuideOpensOverTheRefreshedListWithTheHandOnTheFirstTask) {
    Wall({{"withdrawItems", {Game("a", 1, {Task(1, "level", 1, 5)})}}});
    ZyIntegralWallView* page = Open();
    ASSERT_NE(page, nullptr);
    auto guideView = [] { return SDKUIManager::Instance().GetCommonView(SceneCommonType::GuideView_IntegralWall); };
    EXPECT_EQ(guideView(), nullptr);  // only once the list is refreshed
    Frames(10);
    ASSERT_NE(guideView(), nullptr);
    auto* guide = guideView()->GetComponent<ZyGuideView_IntegralWall>();
    const int wallOrder = page->GetComponent<engine::Canvas>()->sortingOrder;
    ASSERT_NE(wallOrder, 0);
    EXPECT_EQ(guide->GetComponent<engine::Canvas>()->sortingOrder, wallOrder + 1);
    EXPECT_FALSE(guide->guideHand->gameObject()->activeSelf());
    Frames(7);  // 0.1 s: the hand on the first task's button, lifted above the guide
    EXPECT_TRUE(guide->guideHand->gameObject()->activeSelf());
    EXPECT_EQ(guide->guideHand->GetComponent<engine::Canvas>()->sortingOrder, wallOrder + 3);
    EXPECT_EQ(guide->guideHand->position(), ButtonOf(Rows()[0], 0)->transform()->position());
    guide->tapArea->Press();
    Frames(1);
    EXPECT_EQ(guideView(), nullptr);
    EXPECT_EQ(engine::Prefs::GetInt(ZyGuideView_IntegralWall::kDoneKey, 0), 1);
    page->Reload();
    Frames(15);
    EXPECT_EQ(guideView(), nullptr);  // finished for good
}

TEST_F(ZyIntegralWallViewTest, ThePromotionPageOpensTheWallAtItsGameAndTheRulesExplain) {
    ZyIntegralItem game;
    game.prdId = "b";
    game.homeImage = "promo.png";
    ZyIntegralWallHomeModel::Instance().Show(game, Listener("home"));
    Frames(1);
    engine::GameObject* home = SDKUIManager::Instance().GetExtendsView(ExtendsSceneType::IntegralWallHome);
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(Reports(SDKExtendsReportEvent::Integral_Wall_home_show), (std::vector<json>{{{"prdId", "b"}}}));
    Wall({{"withdrawItems", {Game("b", 1, {Task(1, "level", 1, 5)})}}});
    home->GetComponent<ZyIntegralWallHomeView>()->open->Press();
    Frames(3);
    EXPECT_EQ(SDKUIManager::Instance().GetExtendsView(ExtendsSceneType::IntegralWallHome), nullptr);
    EXPECT_EQ(Reports(SDKExtendsReportEvent::Integral_Wall_home_click), (std::vector<json>{{{"prdId", "b"}}}));
    ASSERT_NE(Page(), nullptr);
    EXPECT_EQ(ZyIntegralWallModel::Instance().targetPrdid, "b");

    Page()->helpBtn->Press();
    Frames(1);
    engine::GameObject* rules = SDKUIManager::Instance().GetExtendsView(ExtendsSceneType::IntegralWallRule);
    ASSERT_NE(rules, nullptr);
    EXPECT_EQ(rules->GetComponent<ZyIntegralWallRuleView>()->des0->text().substr(0, 2), "1.");
    EXPECT_GT(rules->GetComponent<ZyIntegralWallRuleView>()->des1->text().size(), 2u);
}

}  // namespace
