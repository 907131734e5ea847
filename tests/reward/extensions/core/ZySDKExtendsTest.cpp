/*
 * Tests the base shared by the feature models: which scenes the login switches allow, and how a
 * model goes from Show through its request to an open view. A small model stands in for a real
 * feature; its request stays open until the test answers it, so the state while waiting can be
 * examined. Success stores the data and opens the view from the written registry, while failure
 * only informs the caller. Models are shared instances and the listeners write into one common
 * list, so tests clear or preset these where old content would blur the result.
 */
#include "reward/extensions/core/ZySDKExtends.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reward/core/RewardTest.h"
#include "reward/extensions/core/ExtendsView.h"

namespace {

// A feature model whose request the test answers.
class MallLikeModel : public ZySDKExtends::ViewModel<MallLikeModel> {
public:
    // Hands over to the base class, which checks the switch and the open view before it calls
    // ReqStar.
    void Show(Listener caller) override { OpenWithRequest(std::move(caller), ExtendsSceneType::PointsMall); }
    // Keeps the callbacks and shows the loading view but sends nothing. The counter tells a test
    // whether Show got this far or was refused earlier.
    void ReqStar(Action success, Action fail) override {
        SetReqCallBack(std::move(success), std::move(fail));
        ShowLoading();
        ++requests;
    }
    // Plays the server's part: ok chooses between the stored success and fail callbacks. Call it
    // after a Show that was accepted, since that is what stores them.
    void Answer(bool ok, int data) { FinishRequest(ok, data); }
    int requests = 0;
};
// Has no behaviour; it is a second model type with which to show that instances are not shared
// between classes.
class OtherModel : public ZySDKExtends::ViewModel<OtherModel> {
public:
    void Show(Listener) override {}
    void ReqStar(Action, Action) override {}
};

// The single entry of the extension registry, so type 14 is the scene the tests open, PointsMall.
// The loading view below is numbered by the other scene enum and has a registry of its own.
constexpr const char* kRegistry = R"({"uiConfig": [{"type": 14, "view": "views/Mall"}]})";
// The ExtendsView component is required: the tests fetch it from the opened view to read its scene
// and to close it.
constexpr const char* kView = R"({"name": "Mall", "components": [{"type": "Canvas"}, {"type": "ExtendsView"}]})";
constexpr const char* kLoadingRegistry = R"({"uiConfig": [{"type": 9, "view": "views/Loading"}]})";
constexpr const char* kLoadingView = R"({"name": "Loading", "components": [{"type": "Canvas"}, {"type": "ZyView"}]})";

class ZySDKExtendsTest : public rewardtest::RewardTest {
protected:
    // Registries, view files and the UI root must all exist before the first view opens, so they
    // are prepared here and not in the tests.
    void SetUp() override {
        RewardTest::SetUp();
        assets.Write("reward/registry/SDKExtendsResConfig.json", kRegistry);
        assets.Write("reward/registry/SDKResConfig.json", kLoadingRegistry);
        assets.Write("views/Mall.json", kView);
        assets.Write("views/Loading.json", kLoadingView);
        engine::GameObject::Create(std::string(SDKUIManager::kUIRootName));
    }
    static MallLikeModel& Model() { return MallLikeModel::Instance(); }
    static bool LoadingShown() { return SDKUIManager::Instance().IsShow(SceneType::Loading); }
    // ad_rebate is the switch behind PointsMall; logging in with it alone leaves the other
    // switches at their defaults.
    void MallOn() {
        GameScenesMap switches;
        switches.ad_rebate = 1;
        LogIn(switches);
    }
    foundationtest::TempAssets assets;
};

// Compares the complete set of allowed scenes for each switch, so a scene that turns on by mistake
// fails the test just like one that is missing. daily_task and pop_up_ad open no scene at all.
TEST_F(ZySDKExtendsTest, EachSceneFollowsItsSwitchAndTheWallsAlsoNeedAnAdvertisingId) {
    using T = ExtendsSceneType;
    EXPECT_FALSE(ZySDKExtends::SceneEntrance(T::PointsMall));  // before the login
    // Each switch on alone (value 1) turns on exactly its scenes; a value of 2 is off.
    struct Case {
        int GameScenesMap::*field;
        std::vector<T> on;
    } cases[] = {
        {&GameScenesMap::invitation, {T::InviteTask}},
        {&GameScenesMap::new_user_envelope, {T::NoviceTask}},
        {&GameScenesMap::ad_rebate,
         {T::WithdrawPage, T::PointsMall, T::ConfirmInformation, T::PointsMallRecord, T::PointsMallRule}},
        {&GameScenesMap::lucky_draw, {T::LuckyDrawPhone, T::LuckyDrawPhoneRule}},
        {&GameScenesMap::invitation_ad_rebate,
         {T::FriendRebate, T::FriendRebateRule, T::FriendRebateRank, T::FriendRebateRecord}},
        {&GameScenesMap::bonus_pool, {T::BonusPool, T::BonusPoolRecord, T::BonusPoolRule}},
        {&GameScenesMap::newcomer_task, {T::NewcomerWelfare, T::NewcomerWelfareTask}},
        {&GameScenesMap::christmas, {T::ChristmasTask, T::ChristmasReward}},
        {&GameScenesMap::daily_bonus, {T::DailyBonus, T::DailyBonusRecord}},
        {&GameScenesMap::old_invited, {T::OldInvited, T::OldInvitedRule}},
        {&GameScenesMap::new_lucky_wheel, {T::NewLuckyWheel}},
        {&GameScenesMap::announce, {T::Announce}},
        {&GameScenesMap::custom_withdraw, {T::CurrencyMall}},
        {&GameScenesMap::guess_color, {T::GuessColor}},
        {&GameScenesMap::daily_task, {}},
        {&GameScenesMap::pop_up_ad, {}},
    };
    // Tries the numbers 0 to 40 in rising order, so the expected lists must be in enum order too.
    // A new scene numbered above 40 would escape this test until the bound is raised.
    auto onScenes = [] {
        std::vector<T> on;
        for (int type = 0; type <= 40; ++type)
            if (ZySDKExtends::SceneEntrance(static_cast<T>(type))) on.push_back(static_cast<T>(type));
        return on;
    };
    for (const Case& c : cases) {
        // Starts from a fresh map in each round, so no switch from an earlier case stays on.
        GameScenesMap switches;
        switches.*c.field = 1;
        LogIn(switches);
        EXPECT_EQ(onScenes(), c.on);
        switches.*c.field = 2;
        LogIn(switches);
        EXPECT_TRUE(onScenes().empty());
    }
    GameScenesMap wall;
    wall.coin_wall = 1;
    LogIn(wall);
    EXPECT_TRUE(onScenes().empty());  // the host gives no advertising id
    host->Returns(PlatformUtilAndroid::kGetAdIdMethod, std::string("6f1c2b1e-0000-4000-8000-123456789abc"));
    // No new login was made after the host got its id, so the id is asked for at each check and
    // not remembered from the login.
    EXPECT_EQ(onScenes(), (std::vector<T>{T::IntegralWall, T::IntegralWallRule, T::IntegralWallHome}));
}

TEST_F(ZySDKExtendsTest, OneSharedInstancePerModelClass) {
    EXPECT_EQ(&MallLikeModel::Instance(), &MallLikeModel::Instance());
    // The two classes are unrelated types, so their addresses can be compared only as plain
    // pointers.
    EXPECT_NE(static_cast<void*>(&MallLikeModel::Instance()), static_cast<void*>(&OtherModel::Instance()));
}

TEST_F(ZySDKExtendsTest, ShowIsRefusedWhileTheFeatureIsOffOrItsViewIsOpen) {
    Model().Show(nullptr);  // switched off, no listener: nothing happens
    Model().Show(Listener("off"));
    // Both refusals came before ReqStar, so no request was started and no loading view has to be
    // taken down.
    EXPECT_EQ(Model().requests, 0);
    EXPECT_EQ(heard, (std::vector<std::string>{"off:fail:"}));

    MallOn();
    Model().Show(Listener("first"));
    Model().Answer(true, 7);
    ASSERT_TRUE(SDKUIManager::Instance().IsShow(ExtendsSceneType::PointsMall));
    // Drops what the first, successful opening told its listener, so only the answer to the second
    // Show remains.
    heard.clear();
    Model().Show(Listener("again"));
    EXPECT_EQ(heard, (std::vector<std::string>{"again:fail:"}));
    EXPECT_EQ(Model().requests, 1);
    EXPECT_FALSE(LoadingShown());
}

// Checks both sides of the answer. While the request is open there is a loading view and no page
// report; afterwards the loading view is gone, the data is kept and the listener has heard show
// before open.
TEST_F(ZySDKExtendsTest, ASuccessfulReplyKeepsItsDataAndOpensTheViewAfterThePageReport) {
    MallOn();
    Model().Show(Listener("mall"));
    EXPECT_TRUE(LoadingShown());
    EXPECT_TRUE(Reports(ZySDKExtends::kPageShowEvent).empty());
    Model().Answer(true, 7);
    EXPECT_FALSE(LoadingShown());
    // The data is held as std::any, so the cast must name the exact type the model stored; another
    // type would throw.
    EXPECT_EQ(std::any_cast<int>(Model().commonData), 7);
    EXPECT_EQ(heard, (std::vector<std::string>{"mall:show", "mall:open"}));
    EXPECT_EQ(Reports(ZySDKExtends::kPageShowEvent),
              (std::vector<nlohmann::json>{{{std::string(ZySDKExtends::kSceneKey), "PointsMall"}}}));
    auto* view = SDKUIManager::Instance().GetExtendsView(ExtendsSceneType::PointsMall)->GetComponent<ExtendsView>();
    EXPECT_EQ(view->sceneType, ExtendsSceneType::PointsMall);
}

TEST_F(ZySDKExtendsTest, AFailedReplyHidesTheLoadingFailsTheCallerAndKeepsTheOldData) {
    MallOn();
    // A preset value makes the difference visible: the failed reply carries 9, and 3 must still be
    // there afterwards.
    Model().commonData = 3;
    Model().Show(Listener("mall"));
    Model().Answer(false, 9);
    EXPECT_FALSE(LoadingShown());
    EXPECT_EQ(std::any_cast<int>(Model().commonData), 3);
    EXPECT_EQ(heard, (std::vector<std::string>{"mall:fail:"}));
    EXPECT_FALSE(SDKUIManager::Instance().IsShow(ExtendsSceneType::PointsMall));
}

TEST_F(ZySDKExtendsTest, CloseReportsItsSceneAndDoesNothingWhileTheViewIsLocked) {
    MallOn();
    Model().Show(nullptr);
    Model().Answer(true, 1);
    auto* view = SDKUIManager::Instance().GetExtendsView(ExtendsSceneType::PointsMall)->GetComponent<ExtendsView>();
    // A locked view ignores Close entirely. The single cancel report at the end belongs to the
    // second call, so the first one neither closed nor reported anything.
    view->isLockView = true;
    view->Close();
    EXPECT_TRUE(SDKUIManager::Instance().IsShow(ExtendsSceneType::PointsMall));
    view->isLockView = false;
    // With true the close counts as a cancel: the cancel event is reported with the scene's name
    // and the page-quit event is not.
    view->Close(true);
    EXPECT_EQ(SDKUIManager::Instance().GetExtendsView(ExtendsSceneType::PointsMall), nullptr);
    EXPECT_EQ(Reports(ZySDKExtends::kCancelEvent),
              (std::vector<nlohmann::json>{{{std::string(ZySDKExtends::kSceneKey), "PointsMall"}}}));
    EXPECT_TRUE(Reports(ZySDKExtends::kPageQuitEvent).empty());
}

}  // namespace
