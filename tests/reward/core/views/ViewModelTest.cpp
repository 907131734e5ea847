/*
 * Tests the pacing, daily cap, interstitial, reporting and loading logic that ViewModel gives to
 * scene models, through a minimal model whose own request methods do nothing. The model is a
 * singleton, so its scene, config, counters and listener carry over from step to step within a
 * test, and engine::Engine::Reset() is what starts them again. Several steps therefore depend on
 * the calls made before them. The last test covers the scene switches and the turntable model.
 */
#include "reward/core/views/ViewModel.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/Prefs.h"
#include "reward/core/RewardTest.h"
#include "reward/core/SDKLanguageManager.h"
#include "reward/core/ZySDK.h"
#include "reward/core/views/ZyToastView.h"
#include "reward/features/turntable/TurntableModel.h"

namespace {

// A scene model as the boxes and mini-games build it; the scene is chosen by the test.
class PacedModel : public ViewModel<PacedModel> {
public:
    void Show(Listener) override {}
    void ReqStar(Action, Action) override {}
    void ReqFinished(Action, Action) override {}
    bool toastAtCap = false;

protected:
    // Exposes the hook as a field, so one model can play both a scene that shows a toast at the
    // cap and one that stays silent.
    bool ToastsLimitAtCap() const override { return toastAtCap; }
};

// levelMaxPerDay defaults to -1, which means no daily cap; 0 is a real cap that is already reached
// before the first play.
ZyGameSceneConfig Config(int firstTimes, int lockTimes, int lockInterval, int levelMaxPerDay = -1) {
    ZyGameSceneConfig config;
    config.firstTimes = firstTimes;
    config.lockTimes = lockTimes;
    config.lockInterval = lockInterval;
    config.levelMaxPerDay = levelMaxPerDay;
    return config;
}

class ViewModelTest : public rewardtest::RewardTest {
protected:
    void SetUp() override {
        RewardTest::SetUp();
        Model().sceneType = SceneType::Slot;
    }
    static PacedModel& Model() { return PacedModel::Instance(); }
    // Requests the scene `count` times; the opens, as a list of true and false.
    static std::vector<bool> Requests(int count) {
        std::vector<bool> opens;
        for (int i = 0; i < count; ++i) opens.push_back(Model().IsTimeToShow());
        return opens;
    }
};

// With firstTimes 3, request 3 opens and the lock count starts again. Requests 4 to 7 bring it to
// 4, still short of lockTimes 5.
TEST_F(ViewModelTest, TheFirstOpenComesOnItsRequestThenTheLockCountsAndTheIntervalHolds) {
    Model().SceneConfig = Config(3, 5, 30);
    EXPECT_EQ(Requests(7), (std::vector<bool>{false, false, true, false, false, false, false}));
    // The view was used at request 3; request 8 meets the lock but not the interval.
    Model().lastShowTime = ViewModelShared::Now();
    clock->AdvanceSeconds(30);
    clock->SetOffsetSeconds(3600);  // the local zone moves: the interval is real time
    // This is request 8, so the count reaches 5 and the lock is met. Exactly 30 s have passed, and
    // the interval has to be exceeded, not just reached.
    EXPECT_FALSE(Model().IsTimeToShow());
    EXPECT_EQ(Model().OpenTimes(), 5);  // a refusal by the time test keeps its count
    clock->AdvanceSeconds(0.5);
    EXPECT_TRUE(Model().IsTimeToShow());
    EXPECT_EQ(Model().OpenTimes(), 0);
    // Unlike the lock count, this counter is not cleared by an open: it holds all nine requests.
    EXPECT_EQ(Model().FirstOpenTimes(), 9);
}

TEST_F(ViewModelTest, TheFirstTimesRequestOpensWhateverTheIntervalAndAMetLockOpensAtOnce) {
    Model().SceneConfig = Config(1, 5, 3600);
    // The last show is set to this moment, so the interval of 3600 s cannot have passed and the
    // open must come from firstTimes alone.
    Model().lastShowTime = ViewModelShared::Now();
    EXPECT_TRUE(Model().IsTimeToShow());
    for (int lockTimes : {0, 1}) {
        engine::Engine::Reset();  // a new run: counters and lastShowTime start again
        // The reset also clears the scene set in SetUp, so it has to be chosen again before the
        // request.
        Model().sceneType = SceneType::Slot;
        Model().SceneConfig = Config(3, lockTimes, 3600);
        // firstTimes is 3, so this first request does not open by that rule. It opens because a
        // count of 1 meets a lock of 0 or 1 and no earlier show holds it back.
        EXPECT_TRUE(Model().IsTimeToShow()) << lockTimes;
    }
    // Without pacing rules every request opens.
    Model().SceneConfig.reset();
    EXPECT_EQ(Requests(3), (std::vector<bool>{true, true, true}));
    EXPECT_FALSE(Model().IsUpLimit());
}

TEST_F(ViewModelTest, TheDailyCapRefusesWithoutCountingAndSetsTheSpinStatus) {
    Model().SceneConfig = Config(1, 0, 0, -1);
    Model().SetCurrentLevel(1000);
    EXPECT_FALSE(Model().IsUpLimit());
    EXPECT_EQ(Model().GetSpinStatus(), 2);

    Model().SceneConfig = Config(1, 0, 0, 0);
    Model().SetCurrentLevel(0);
    // The cap is reached when the level is equal to it, so level 0 under a cap of 0 already
    // refuses.
    EXPECT_TRUE(Model().IsUpLimit());
    EXPECT_EQ(Model().GetSpinStatus(), 3);
    EXPECT_EQ(Requests(2), (std::vector<bool>{false, false}));
    // The cap is tested before the counters move. If refusals counted, they would use up the
    // firstTimes request while nothing could open.
    EXPECT_EQ(Model().FirstOpenTimes(), 0);

    // The plays of the day are stored per scene.
    Model().SceneConfig = Config(1, 0, 0, 3);
    Model().SetCurrentLevel(2);
    EXPECT_EQ(engine::Prefs::GetInt(ViewModelShared::CurrentLevelKey(SceneType::Slot)), 2);
    EXPECT_TRUE(Model().IsTimeToShow());
    Model().SetCurrentLevel(3);
    // With a cap of 3, level 2 still opened and level 3 does not.
    EXPECT_FALSE(Model().IsTimeToShow());
    Model().sceneType = SceneType::ScratchCard;
    EXPECT_EQ(Model().currentLevel(), 0);
}

TEST_F(ViewModelTest, InterstitialsFallOnTheFirstCloseAndThenEveryFewCloses) {
    struct Case {
        int firstInterstitial, screenInterstitial;
        // For {2, 3} the first ad falls on close 2 and the next ones 3 closes apart, at 5 and 8. A
        // first value of 0 starts with the interval, and a second value of 0 ends the series after
        // the first ad.
        std::vector<int> due;
    } cases[] = {{2, 3, {2, 5, 8}}, {0, 3, {3, 6, 9}}, {1, 0, {1}}, {0, 0, {}}};
    for (const Case& c : cases) {
        engine::Engine::Reset();
        ZyGameSceneConfig config;
        config.firstInterstitial = c.firstInterstitial;
        config.screenInterstitial = c.screenInterstitial;
        Model().SceneConfig = config;
        std::vector<int> due;
        for (int close = 1; close <= 9; ++close)
            if (Model().IsShowInterstitialAd()) due.push_back(close);
        EXPECT_EQ(due, c.due) << c.firstInterstitial << "/" << c.screenInterstitial;
    }
    Model().SceneConfig.reset();
    // Without a config no ad is due, whereas IsTimeToShow() opens every time in that state.
    EXPECT_FALSE(Model().IsShowInterstitialAd());
}

TEST_F(ViewModelTest, ShowViewAtTheCapKeepsBoxesClosedAndToastsForThePopupBox) {
    Model().SceneConfig = Config(1, 0, 0, 0);
    // PopupBox must stay last in this list: the toast check after the loop runs with the scene
    // left by the final round.
    for (SceneType box : {SceneType::FloatBox, SceneType::BubbleBox, SceneType::OfflineBox, SceneType::PopupBox}) {
        Model().sceneType = box;
        Model().ShowView();
        EXPECT_EQ(SDKUIManager::Instance().GetView(box), nullptr) << SceneTypeName(box);
    }
    EXPECT_EQ(ZyToastView::Instance(), nullptr);
    EXPECT_TRUE(Reports(ViewModelShared::kPageShowEvent).empty());

    Model().toastAtCap = true;
    Model().ShowView();
    ASSERT_NE(ZyToastView::Instance(), nullptr);
    EXPECT_EQ(ZyToastView::Instance()->contentText->text(),
              SDKLanguageManager::Ins().GetTextByKey(ZyToastView::kLimitTipsKey));
    EXPECT_EQ(SDKUIManager::Instance().GetView(SceneType::PopupBox), nullptr);

    // Any other scene opens at the cap and reports its page.
    Model().sceneType = SceneType::Loading;
    Model().listener = Listener("loading");
    Model().ShowView();
    EXPECT_TRUE(SDKUIManager::Instance().IsShow(SceneType::Loading));
    EXPECT_EQ(heard, (std::vector<std::string>{"loading:show", "loading:open"}));
    ASSERT_EQ(Reports(ViewModelShared::kPageShowEvent).size(), 1u);
    Model().DestroyView();
    EXPECT_EQ(SDKUIManager::Instance().GetView(SceneType::Loading), nullptr);
}

TEST_F(ViewModelTest, ReportsCarryTheEntranceNameAndTheRequestBodyTheGameCode) {
    Model().sceneType = SceneType::ScratchCard;
    Model().ReportEvent_pageShow(Model().sceneType);
    Model().ReportEvent_spinClick();
    EXPECT_EQ(Reports(ViewModelShared::kPageShowEvent).at(0),
              (nlohmann::json{{"entrance", std::string(FrameConst::kStaticScratchCard)}}));
    EXPECT_EQ(
        Reports(ViewModelShared::kSpinClickEvent).at(0),
        (nlohmann::json{{"entrance", std::string(FrameConst::kStaticScratchCard)}, {"status", "2"}, {"sign_day", ""}}));
    // The game codes match the field names of GameScenesMap, while the reports above use the
    // entrance names of FrameConst.
    EXPECT_EQ(nlohmann::json::parse(Model().GetReqParam()), (nlohmann::json{{"gameCode", "LuckyScratch"}}));
    Model().sceneType = SceneType::FloatBox;
    EXPECT_EQ(nlohmann::json::parse(Model().GetReqParam()), (nlohmann::json{{"gameCode", "Openbox__float"}}));
}

TEST_F(ViewModelTest, RequestCallbacksAndTheLoadingViewGoThroughTheModel) {
    int succeeded = 0, failed = 0;
    Model().ReqSuccessCallback();  // none stored yet
    Model().SetReqCallBack([&] { ++succeeded; }, [&] { ++failed; });
    Model().ReqSuccessCallback();
    Model().ReqFailCallback();
    EXPECT_EQ(succeeded + failed, 2);
    Model().ShowLoading();
    Model().ShowLoading();
    EXPECT_TRUE(SDKUIManager::Instance().IsShow(SceneType::Loading));
    Model().HideLoading();
    // The two ShowLoading() calls are not counted against each other, so a single hide closes the
    // view.
    EXPECT_FALSE(SDKUIManager::Instance().IsShow(SceneType::Loading));
    EXPECT_FALSE(Model().ViewIsShow(SceneType::Slot));
}

TEST_F(ViewModelTest, SceneSwitchesFollowTheLoginAndTheWheelNeverOpens) {
    EXPECT_FALSE(ZySDK::SceneEntrance(SceneType::FloatBox));  // before the login
    GameScenesMap switches;
    switches.Openbox__float = 1;
    switches.Openbox__bubble = 1;
    // Only the value 1 switches a scene on; with 2 the popup box is absent from the list below.
    switches.Openbox__popup = 2;
    switches.Openbox__offline = 1;
    switches.Slot = 1;
    switches.LuckyScratch = 1;
    switches.Checkin = 1;
    switches.LuckyWheel = 1;
    LogIn(switches);
    std::vector<SceneType> on;
    for (int type = 0; type <= 15; ++type)
        if (ZySDK::SceneEntrance(static_cast<SceneType>(type))) on.push_back(static_cast<SceneType>(type));
    // Checkin and LuckyWheel are also 1, yet they add no scene here.
    EXPECT_EQ(on, (std::vector<SceneType>{SceneType::FloatBox, SceneType::BubbleBox, SceneType::OfflineBox,
                                          SceneType::Slot, SceneType::ScratchCard}));

    TurntableModel::Instance().Show(Listener("wheel"));
    // A null listener is accepted even though this model's Show can only fail.
    TurntableModel::Instance().Show(nullptr);
    EXPECT_EQ(heard, std::vector<std::string>{"wheel:fail:"});
    EXPECT_EQ(SDKUIManager::Instance().GetView(SceneType::Turntable), nullptr);
}

}  // namespace
