// The reward box models, the scratch card and the mini slot: they open by the scene
// configuration's pacing, behind their switches.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Prefs.h"
#include "reward/core/EnterSDKConfigManager.h"
#include "reward/core/RewardNetTest.h"
#include "reward/core/SDKGaming.h"
#include "reward/features/boxes/BubbleModel.h"
#include "reward/features/boxes/FloatModel.h"
#include "reward/features/boxes/OfflineBoxModel.h"
#include "reward/features/boxes/PopupBoxModel.h"
#include "reward/features/scratch/ScratchCardModel.h"
#include "reward/features/slot/SlotModel.h"

namespace {

using engine::HttpTexts;

// The popup's daily cap of 0 is reached before its first opening, while the entries with -1 can
// open. The offline box has a lock interval of 600 seconds, which its test measures the time away
// against.
constexpr const char* kSceneConfig = R"({"status":0,"data":{"gameSceneConfigList":[
    {"gameCode":"Openbox__float","firstTimes":1,"lockInterval":0,"lockTimes":1,"levelMaxPerDay":-1},
    {"gameCode":"Openbox__popup","firstTimes":1,"lockInterval":0,"lockTimes":1,"levelMaxPerDay":0},
    {"gameCode":"Openbox__offline","firstTimes":1,"lockInterval":600,"lockTimes":1,"levelMaxPerDay":-1},
    {"gameCode":"Slot","firstTimes":1,"lockInterval":0,"lockTimes":1,"levelMaxPerDay":-1}]}})";

// Logs in with the box and slot switches on and scripts the scene configuration, which the models
// need for their pacing. The scratch card's switch is left at its default so that a refusal can be
// tested.
class BoxModelsTest : public rewardtest::RewardNetTest {
protected:
    void SetUp() override {
        RewardNetTest::SetUp();
        GameScenesMap on;
        on.Openbox__float = on.Openbox__bubble = on.Openbox__popup = on.Openbox__offline = on.Slot = 1;
        LogIn(on);
        FrameConst::AdHeader() = kHeader;
        Script(HttpTexts::kPost, FrameConst::ServerHost() + std::string(EnterSDKConfigManager::kScenePath),
               Reply::Ok(kSceneConfig));
    }
};

TEST_F(BoxModelsTest, ABoxOpensByItsPacingAndIsRefusedWhenSwitchedOffOrAlreadyOpen) {
    // The argument is a list of paths, each a list of points: here one path with a single point,
    // hence the size of 1 below.
    FloatModel::Instance().Show({{engine::Vector3{1, 2, 3}}}, Listener("float"));
    ScratchCardModel::Instance().Show(Listener("scratch"));  // switched off
    Frames(2);
    EXPECT_EQ(FloatModel::Instance().SceneConfig->firstTimes, 1);
    EXPECT_EQ(FloatModel::Instance().paths->size(), 1u);
    EXPECT_EQ(FloatModel::Instance().FirstOpenTimes(), 1);  // the pacing was asked
    // Searched for instead of compared as a whole, because the float box reports to the same list.
    EXPECT_NE(std::find(heard.begin(), heard.end(), "scratch:fail:"), heard.end());

    SlotModel::Instance().Show(Listener("slot"));
    Frames(1);
    EXPECT_EQ(SlotModel::Instance().slotConfig.awards.size(), 9u);
    EXPECT_EQ(SlotModel::Instance().slotConfig.awards[8].id, "9");
    // Only the range is checked, 1 to 9, which matches the nine awards and their ids.
    EXPECT_GE(SlotModel::Instance().awardId, 1);
    EXPECT_LE(SlotModel::Instance().awardId, 9);
}

TEST_F(BoxModelsTest, APopupBoxAtItsDailyCapIsRefusedAndToastsTheLimitOnlyWhileItShowsItsLoading) {
    PopupBoxModel& popup = PopupBoxModel::Instance();
    popup.ShowWithoutLoading(Listener("quiet"));
    Frames(1);
    // ShowWithoutLoading leaves isLoading false, and that flag later decides whether the limit is
    // toasted.
    EXPECT_FALSE(popup.isLoading);
    EXPECT_EQ(heard, std::vector<std::string>{"quiet:fail:"});  // the pacing refuses at the cap
    // Opened without the pacing test, the view checks the cap itself.
    popup.ShowView();
    EXPECT_FALSE(SDKUIManager::Instance().IsShow(SceneType::Toast));
    // With the flag set by hand, the same refusal now shows a toast. The box itself stays closed
    // either way.
    popup.isLoading = true;
    popup.ShowView();
    EXPECT_TRUE(SDKUIManager::Instance().IsShow(SceneType::Toast));
    EXPECT_FALSE(SDKUIManager::Instance().IsShow(SceneType::PopupBox));
}

TEST_F(BoxModelsTest, TheOfflineBoxNeedsTheTimeAwayToReachTheLockInterval) {
    // The very first run: no pause time yet, so it is stored and the offline time is 0.
    EXPECT_EQ(OfflineBoxModel::GetOfflineTime(), 0);
    // The first call has a side effect: it stores a pause time, so later calls have something to
    // measure from.
    EXPECT_FALSE(engine::Prefs::GetString(FrameConst::SDK_GAME_PAUSE_TIME).empty());

    engine::Prefs::SetString(FrameConst::SDK_GAME_PAUSE_TIME, "03/06/2021 08:00:00");
    engine::Prefs::SetString(FrameConst::SDK_GAME_START_TIME, "03/06/2021 10:00:00");
    // The result is start minus pause in seconds: 08:00 to 10:00 is 2 × 3600 = 7200.
    EXPECT_EQ(OfflineBoxModel::GetOfflineTime(), 7200);
    engine::Prefs::SetString(FrameConst::SDK_GAME_START_TIME, "03/06/2021 07:00:00");
    EXPECT_EQ(OfflineBoxModel::GetOfflineTime(), -3600);  // came back without a restart
    engine::Prefs::SetString(FrameConst::SDK_GAME_START_TIME, "garbage");
    // A time that cannot be read gives 0, the same as a first run, and not an error.
    EXPECT_EQ(OfflineBoxModel::GetOfflineTime(), 0);

    // Below the lock interval: neither the view nor any callback.
    engine::Prefs::SetString(FrameConst::SDK_GAME_START_TIME, "03/06/2021 08:05:00");
    // 08:00 to 08:05 is 300 seconds, below the 600 required. The listener hears nothing, not even
    // a failure, and the opening is not counted.
    OfflineBoxModel::Instance().AutoShow(Listener("offline"));
    Frames(2);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(OfflineBoxModel::Instance().FirstOpenTimes(), 0);
    // Ten minutes are exactly 600 seconds, so reaching the interval is enough; it need not be
    // exceeded.
    engine::Prefs::SetString(FrameConst::SDK_GAME_START_TIME, "03/06/2021 08:10:00");
    OfflineBoxModel::Instance().AutoShow(Listener("offline"));
    EXPECT_EQ(OfflineBoxModel::Instance().FirstOpenTimes(), 1);
}

}  // namespace
