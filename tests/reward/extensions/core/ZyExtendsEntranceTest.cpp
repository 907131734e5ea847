/*
 * Drives entrance buttons against scripted HTTP replies and a scripted host, and checks when a
 * button stays visible, what it reports, what it opens and when its hint lights. A test turns a
 * feature switch on, scripts the reply, builds the button, then runs frames so that the start-up
 * flush and the replies take effect. Results are read from the button, the report log, the sent
 * requests, the stored preferences and the view manager. The second fixture adds an offer wall
 * with four products. Preferences and the model singletons outlive a single button, so several
 * tests reset them between cases or rely on what an earlier button left there.
 */
#include "reward/extensions/core/ZyExtendsEntrance.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/world/Animation.h"
#include "reward/core/RewardNetTest.h"
#include "reward/extensions/luckydraw/ZyLuckyDrawPhoneModel.h"
#include "reward/extensions/mall/ZyCurrencyMallModel.h"
#include "reward/extensions/mall/ZyPointsMallModel.h"
#include "reward/core/TimeUtil.h"
#include "reward/core/ZySDK.h"
#include "reward/core/views/SDKUIManager.h"
#include "reward/extensions/offerwall/ZyIntegralWallModel.h"
#include "reward/features/withdraw/ZyWithdrawUtils.h"

namespace {

using engine::HttpTexts;
using T = ExtendsSceneType;

class ZyExtendsEntranceTest : public rewardtest::RewardNetTest {
protected:
    // Builds the button with its light and tips children in place before the entrance component is
    // added. The scene is set before any frame runs, because the first flush at start already
    // depends on it. Each call points light and tips at the newest button, so later checks read
    // that one.
    ZyExtendsEntrance* Make(T scene) {
        engine::GameObject* button = engine::GameObject::Create("Entrance");
        button->AddComponent<engine::Button>();
        light = engine::GameObject::Create(std::string(ZyExtendsEntrance::kLightName), button->transform())
                    ->AddComponent<engine::Animation>();
        // Both hint parts start inactive, so a hint seen later was lit by the entrance and not
        // left over from building.
        light->gameObject()->SetActive(false);
        tips = engine::GameObject::Create(std::string(ZyExtendsEntrance::kTipsName), button->transform());
        tips->SetActive(false);
        auto* entrance = button->AddComponent<ZyExtendsEntrance>();
        entrance->sceneType = scene;
        return entrance;
    }
    // Signs in first, because the switches live in the login info, which a test may have reset.
    // The value 1 turns a feature on.
    static void On(int GameScenesMap::*field) {
        SignIn();
        FrameConst::loginInfo()->configDto.gameScenesMap.*field = 1;
    }
    // Withdrawal records come from the pay server, while the feature pages in these tests are
    // requested from the ordinary server host.
    static std::string RecordUrl() { return FrameConst::PayServerHost() + std::string(ZyWithdrawUtils::kRecordPath); }
    // The outer status stays 0, a successful reply; the argument is the state of the single record
    // inside it. The tests use 1 for a cash-out under review and 2 for one that was paid.
    void ScriptRecord(int status) {
        Script(HttpTexts::kPost, RecordUrl(),
               Reply::Ok(R"({"status":0,"data":{"beanList":[{"transferStatus":)" + std::to_string(status) + "}]}}"));
    }
    // The light's object and its animation are switched separately, so all three parts must be on
    // for the hint to count as shown.
    bool HintShown() const { return light->gameObject()->activeSelf() && light->enabled() && tips->activeSelf(); }
    engine::Animation* light = nullptr;
    engine::GameObject* tips = nullptr;
};

// Each case flushes the same button twice, first with no login info and then with the switch on,
// so hiding and showing are both seen.
TEST_F(ZyExtendsEntranceTest, AnEntranceShowsAndReportsOnlyWhileItsFeatureIsOn) {
    struct Case {
        T scene;
        int GameScenesMap::*field;
        const char* shown;
    } cases[] = {
        {T::CurrencyMall, &GameScenesMap::custom_withdraw, "Current_Mall_entrance_show"},
        {T::BonusPool, &GameScenesMap::bonus_pool, "bonus_pool_entrance_show"},
        {T::GuessColor, &GameScenesMap::guess_color, "Guess_Color_entrance_show"},
        {T::NewLuckyWheel, &GameScenesMap::new_lucky_wheel, "NewWheel_entrance_show"},
        {T::InviteTask, &GameScenesMap::invitation, "invite_entrance_show"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        // Drops the switch that the previous case turned on; otherwise the first flush could see a
        // feature that is already on.
        FrameConst::loginInfo().reset();
        ZyExtendsEntrance* entrance = Make(c.scene);
        Frames(1);  // Start: the first FlushUI
        EXPECT_FALSE(entrance->gameObject()->activeSelf());
        EXPECT_TRUE(Reports(c.shown).empty());
        On(c.field);
        // The first flush deactivated the button. It is activated again by hand, so what is
        // checked next is that a flush with the switch on leaves it active.
        entrance->gameObject()->SetActive(true);
        entrance->FlushUI();
        EXPECT_TRUE(entrance->gameObject()->activeSelf());
        // One report after two flushes: the flush made while the feature was off added none.
        EXPECT_EQ(Reports(c.shown).size(), 1u);
    }
}

TEST_F(ZyExtendsEntranceTest, AClickReportsAndOpensTheMallOrTheLuckyDraw) {
    struct Case {
        T type;
        int GameScenesMap::*flag;
        const char* clicked;
        std::string request;
    };
    for (const Case& c :
         std::vector<Case>{{T::CurrencyMall, &GameScenesMap::custom_withdraw, "Current_Mall_entrance_click",
                            FrameConst::ServerHost() + std::string(ZyCurrencyMallModel::kPagePath)},
                           {T::LuckyDrawPhone, &GameScenesMap::lucky_draw, "lucky_draw_entrance_click",
                            FrameConst::ServerHost() + std::string(ZyLuckyDrawPhoneModel::kConfigPath)}}) {
        SCOPED_TRACE(c.clicked);
        On(c.flag);
        ZyExtendsEntrance* entrance = Make(c.type);
        Frames(1);
        // Goes through the button's own click event, which also proves that the entrance attached
        // its handler during the first frame.
        entrance->GetComponent<engine::Button>()->onClick.Invoke();
        EXPECT_EQ(Reports(c.clicked).size(), 1u);
        // The click report is there at once, but the request needs frames to go out, so the two
        // checks stand on either side of this line.
        Frames(2);
        EXPECT_EQ(SentTo(c.request), 1u);
    }
}

TEST_F(ZyExtendsEntranceTest, EveryFeatureWithAModelOpensItFromItsEntrance) {
    struct Case {
        T scene;
        int GameScenesMap::*field;
        // A null here means that no click report is checked for that scene; the request still is.
        const char* clicked;
    };
    const std::vector<Case> cases{
        {T::InviteTask, &GameScenesMap::invitation, "invite_entrance_click"},
        {T::DailyTask, &GameScenesMap::daily_task, "daily_task_entrance_click"},
        {T::FriendRebate, &GameScenesMap::invitation_ad_rebate, "friend_rebate_entrance_click"},
        {T::BonusPool, &GameScenesMap::bonus_pool, "bonus_pool_entrance_click"},
        {T::NewcomerWelfareTask, &GameScenesMap::newcomer_task, nullptr},
        {T::NewLuckyWheel, &GameScenesMap::new_lucky_wheel, "NewWheel_entrance_click"},
        {T::GuessColor, &GameScenesMap::guess_color, "Guess_Color_entrance_click"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ExtendsSceneTypeName(c.scene));
        On(c.field);
        // Forgets what sign-in and earlier cases sent, so the count below starts with this
        // entrance.
        fake->ClearSent();
        ZyExtendsEntrance* entrance = Make(c.scene);
        Frames(1);
        entrance->OpenView();
        Frames(2);
        // The model's own request went out: it was asked to open.
        EXPECT_GE(fake->Sent().size(), 1u);
        if (c.clicked) {
            EXPECT_EQ(Reports(c.clicked).size(), 1u);
        }
        // Removes the button and gives the engine a frame to finish, so the next case does not run
        // beside it.
        engine::Destroy(entrance->gameObject());
        Frames(1);
    }
}

// Follows one install through three flushes. A record under review lights nothing and stores
// nothing, so the second flush asks again; the paid record lights the hint and stores the mark;
// the third flush finds the mark and sends no request.
TEST_F(ZyExtendsEntranceTest, ThePointsMallGlowsOncePerInstallAfterTheNewUserCashOutWasPaid) {
    On(&GameScenesMap::ad_rebate);
    ScriptRecord(1);  // under review: no hint, asked again next time
    ZyExtendsEntrance* entrance = Make(T::PointsMall);
    // Enough frames for the start-up flush, its request and the reply. With fewer, the missing
    // hint could just mean that no answer had come yet.
    Frames(4);
    EXPECT_FALSE(HintShown());
    EXPECT_EQ(SentTo(RecordUrl()), 1u);
    ScriptRecord(2);
    entrance->FlushUI();
    Frames(4);
    EXPECT_TRUE(HintShown());
    // The mark is stored when the hint lights, before any click, so a hint that is ignored still
    // counts as given.
    EXPECT_EQ(engine::Prefs::GetInt(ZyExtendsEntrance::kPointsMallTipsKey), 1);
    entrance->OpenView();
    EXPECT_FALSE(light->gameObject()->activeSelf());
    EXPECT_FALSE(light->enabled());
    EXPECT_FALSE(tips->activeSelf());
    // Two record requests have gone out by now; clearing them lets the zero below speak for the
    // last flush alone.
    fake->ClearSent();
    entrance->FlushUI();
    Frames(4);
    EXPECT_EQ(SentTo(RecordUrl()), 0u);  // done for this install
}

// The reply is held back for three frames and the button is destroyed after the first, so the
// callback runs without its button. The mark belongs to the install, not to the button, and is
// still written.
TEST_F(ZyExtendsEntranceTest, ARecordArrivingAfterTheButtonIsGoneTouchesNothing) {
    On(&GameScenesMap::ad_rebate);
    Script(HttpTexts::kPost, RecordUrl(),
           Reply::Ok(R"({"status":0,"data":{"beanList":[{"transferStatus":2}]}})").AfterFrames(3));
    ZyExtendsEntrance* entrance = Make(T::PointsMall);
    Frames(1);
    engine::Destroy(entrance->gameObject());
    // Runs past the three-frame delay, so the reply has certainly been handled before the check.
    Frames(6);
    EXPECT_EQ(engine::Prefs::GetInt(ZyExtendsEntrance::kPointsMallTipsKey), 1);
}

// Calls ShowTips directly without running a frame, so the product list is the one set here and not
// one fetched from the server.
TEST_F(ZyExtendsEntranceTest, TheOfferWallHintShowsWhileItListsProducts) {
    ZyExtendsEntrance* entrance = Make(T::IntegralWall);
    entrance->showTips = true;
    // With no products listed, the request for a hint is dropped as well: showTips goes back to
    // false instead of waiting for a later list.
    entrance->ShowTips();  // nothing listed
    EXPECT_FALSE(entrance->showTips);
    EXPECT_FALSE(tips->activeSelf());
    entrance->itemDic = {{"20011", 3}};
    entrance->showTips = true;
    entrance->ShowTips();
    EXPECT_TRUE(light->enabled());
    EXPECT_TRUE(tips->activeSelf());
    // Opening the wall turns the hint off and stores the current product list, which is what later
    // entrances are compared with.
    entrance->OpenView();
    EXPECT_FALSE(entrance->showTips);
    EXPECT_FALSE(tips->activeSelf());
    EXPECT_EQ(nlohmann::json::parse(engine::Prefs::GetString(ZyExtendsEntrance::kItemDicKey)),
              (nlohmann::json{{"20011", 3}}));
}

TEST_F(ZyExtendsEntranceTest, UnreadableStoredOfferListsAreEmptiedAndWrittenAgain) {
    EXPECT_TRUE(ZyExtendsEntrance::LoadItemDic().empty());  // never written
    engine::Prefs::SetString(ZyExtendsEntrance::kItemDicKey, R"({"20011":3,"20012":1})");
    EXPECT_EQ(ZyExtendsEntrance::LoadItemDic(), (std::map<std::string, int>{{"20011", 3}, {"20012", 1}}));
    engine::Prefs::SetString(ZyExtendsEntrance::kItemShowListKey, R"(["20011"])");
    EXPECT_EQ(ZyExtendsEntrance::LoadItemShowList(), std::vector<std::string>{"20011"});
    // Each text is wrong for both loaders: broken JSON, a map with a text count, or a list of
    // numbers where texts are expected. One wrong entry empties the whole value; nothing is
    // salvaged from it.
    for (const char* bad : {"{", R"({"20011":"three"})", "[1,2]", ""}) {
        SCOPED_TRACE(bad);
        engine::Prefs::SetString(ZyExtendsEntrance::kItemDicKey, bad);
        engine::Prefs::SetString(ZyExtendsEntrance::kItemShowListKey, bad);
        // A new capture in each round, so a warning from an earlier text cannot satisfy this one.
        engine::LogCapture log;
        EXPECT_TRUE(ZyExtendsEntrance::LoadItemDic().empty());
        EXPECT_TRUE(ZyExtendsEntrance::LoadItemShowList().empty());
        EXPECT_TRUE(log.Contains(ZyExtendsEntrance::kBadStoredLog, engine::LogLevel::Warning));
        // The empty value is written back, so the next load reads valid JSON instead of meeting
        // the same bad text again.
        EXPECT_EQ(engine::Prefs::GetString(ZyExtendsEntrance::kItemDicKey), ZyExtendsEntrance::kEmptyMapText);
        EXPECT_EQ(engine::Prefs::GetString(ZyExtendsEntrance::kItemShowListKey), ZyExtendsEntrance::kEmptyListText);
    }
}

// Prepares what the offer wall needs before an entrance exists: its switch, an advertising id, the
// installed packages and a product list.
class ZyExtendsEntranceWallTest : public ZyExtendsEntranceTest {
protected:
    void SetUp() override {
        ZyExtendsEntranceTest::SetUp();
        On(&GameScenesMap::coin_wall);
        host->Returns(PlatformUtilAndroid::kGetAdIdMethod, std::string("ad-1"));
        // Looks in the set at the time of the call, so a test can change the installed packages
        // between cases without scripting the host again. The package name is the second argument.
        host->OnCall(PlatformUtilAndroid::kIsInstalledMethod, [this](const engine::ScriptedHost::Call& call) -> JavaValue {
            return installed.count(std::get<std::string>(call.args.at(1))) > 0;
        });
        // Three products with promotion pictures; a fourth has none and is never promoted.
        nlohmann::json games = nlohmann::json::array();
        for (const char* id : {"a", "b", "c", "d"}) {
            // The index is the array size before the push, so the products are numbered 0 to 3 in
            // the order a, b, c, d, with packages com.a to com.d.
            games.push_back({{"prdId", id}, {"index", static_cast<int>(games.size())}, {"pkgName", std::string("com.") + id},
                             {"homeImage", std::string(id) == "d" ? "" : std::string(id) + ".png"},
                             {"tasks", nlohmann::json::array({{{"id", 1}}})}});
        }
        Script(HttpTexts::kPost, FrameConst::ServerHost() + std::string(ZyIntegralWallModel::kConfigPath),
               Reply::Ok(nlohmann::json{{"status", 0}, {"data", {{"withdrawItems", games}}}}.dump()));
    }
    // Stores a day of the year, the same unit as Today, so a test can place the first start on
    // today or on another day.
    static void InstallDay(int day) { engine::Prefs::SetInt(ZySDK::kFirstStartDayKey, day); }
    static int Today() { return TimeUtil::DayOfYear(DateTime::Now()); }
    std::set<std::string> installed;
};

// With a stored, the products not shown yet are b and c, so b is promoted and the list becomes a,
// b. Once a, b and c are all stored, the round starts over and the list shrinks to a alone.
TEST_F(ZyExtendsEntranceWallTest, ThePromotionTakesTheFirstProductNotShownYetInstalledOnesLast) {
    struct Case {
        const char* name;
        const char* stored;
        std::set<std::string> installed;
        const char* promoted;
        std::vector<std::string> storedAfter;
    } cases[] = {
        {"none shown yet", "[]", {}, "a", {"a"}},
        {"an installed product goes last", "[]", {"com.a"}, "b", {"b"}},
        {"one shown already", R"(["a"])", {}, "b", {"a", "b"}},
        {"all shown: the first again", R"(["a","b","c"])", {}, "a", {"a"}},
    };
    // The first start must not fall on today, since nothing is promoted on the install day. Day 1
    // serves for the whole year except on day 1 itself, when day 2 is used.
    InstallDay(Today() == 1 ? 2 : 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The model is shared and isShow limits the promotion to once per run, so it is cleared to
        // let each case promote. The view of the previous case is destroyed too; otherwise the
        // check for an open view would pass on the old one.
        ZyIntegralWallHomeModel::Instance().isShow = false;
        SDKUIManager::Instance().DestroyView(ExtendsSceneType::IntegralWallHome);
        Frames(1);
        engine::Prefs::SetString(ZyExtendsEntrance::kItemShowListKey, c.stored);
        // Must be set before the entrance runs, because the host is asked about installed packages
        // during the frames below.
        installed = c.installed;
        Make(T::IntegralWall);
        Frames(3);
        EXPECT_NE(SDKUIManager::Instance().GetExtendsView(ExtendsSceneType::IntegralWallHome), nullptr);
        EXPECT_EQ(ZyIntegralWallHomeModel::Instance().integralItem.prdId, c.promoted);
        EXPECT_EQ(ZyExtendsEntrance::LoadItemShowList(), c.storedAfter);
    }
    // Once per run.
    SDKUIManager::Instance().DestroyView(ExtendsSceneType::IntegralWallHome);
    // isShow is still true from the last case and is left so on purpose; the view stays away for
    // that reason alone.
    Make(T::IntegralWall);
    Frames(3);
    EXPECT_EQ(SDKUIManager::Instance().GetExtendsView(ExtendsSceneType::IntegralWallHome), nullptr);
}

// The install day blocks the promotion but not the hint. Nothing has been stored yet, so all four
// products are new, including d, whose missing picture matters only for promotion.
TEST_F(ZyExtendsEntranceWallTest, OnTheInstallDayNothingIsPromotedButNewProductsLightTheHint) {
    InstallDay(Today());
    ZyExtendsEntrance* entrance = Make(T::IntegralWall);
    Frames(3);
    EXPECT_EQ(SDKUIManager::Instance().GetExtendsView(ExtendsSceneType::IntegralWallHome), nullptr);
    // The once-per-run chance is not used up by a day on which nothing may be promoted.
    EXPECT_FALSE(ZyIntegralWallHomeModel::Instance().isShow);
    EXPECT_TRUE(light->enabled() && tips->activeSelf());
    EXPECT_EQ(entrance->itemDic, (std::map<std::string, int>{{"a", 1}, {"b", 1}, {"c", 1}, {"d", 1}}));
    EXPECT_EQ(Reports("Integral_Wall_entrance_show").size(), 1u);

    // The click opens the wall and the products are seen: no hint next time.
    fake->ClearSent();
    entrance->OpenView();
    Frames(3);
    EXPECT_NE(SDKUIManager::Instance().GetExtendsView(ExtendsSceneType::IntegralWall), nullptr);
    EXPECT_FALSE(tips->activeSelf());
    // The second button compares the same products with the list stored by the click and finds
    // nothing new. Make has moved tips to this button, so the last check is about the new one.
    ZyExtendsEntrance* again = Make(T::IntegralWall);
    Frames(3);
    EXPECT_FALSE(again->showTips);
    EXPECT_FALSE(tips->activeSelf());
}

}  // namespace
