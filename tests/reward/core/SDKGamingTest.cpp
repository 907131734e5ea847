/*
 * Drives the host-facing behaviour with a scripted host, a fake clock and stepped frames: callback
 * ids and their answers, online-time counting, stored launch and pause times, and what waking
 * starts. Preferences that waking has to read are stored before MakeGaming() is called. Results
 * are read back from the host's recorded calls, the preference store, the captured log or the
 * state of the scene.
 */
#include "reward/core/SDKGaming.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Time.h"
#include "reward/core/ConfigManager.h"
#include "reward/core/RewardCoreTestUtil.h"
#include "reward/core/SDKReport.h"
#include "reward/core/TimerManager.h"
#include "reward/core/views/SDKUIManager.h"
#include "reward/extensions/banner/ZyBannerItem.h"

namespace {

using Android = PlatformUtilAndroid;

class SDKGamingTest : public rewardtest::RewardCoreTest {
protected:
    static OrviaPlacement Placement(std::string id) {
        OrviaPlacement placement;
        placement.Placement = std::move(id);
        return placement;
    }
    // The online-time reports sent to the host, as their minute texts.
    std::vector<std::string> OnlineReports() const {
        std::vector<std::string> minutes;
        for (const auto& call : host->CallsTo(Android::kReportEventMethod)) {
            // Argument 0 of a report call is the event name and argument 1 its values as JSON
            // text. Other events are skipped so that they cannot disturb the list of minutes.
            if (std::get<std::string>(call.args.at(0)) != SDKReportEvent::online_time) continue;
            const auto values = nlohmann::json::parse(std::get<std::string>(call.args.at(1)));
            minutes.push_back(values.at(std::string(SDKReport::kIntervalKey)).get<std::string>());
        }
        return minutes;
    }
    // Whole seconds of game time at 60 frames a second.
    static void Seconds(int seconds) { Frames(seconds * 60); }
};

TEST_F(SDKGamingTest, CallbackIdsCountFromOneAndTheWholeAnswerAfterTheIdReachesTheCallback) {
    SDKGaming* gaming = MakeGaming();
    std::vector<std::string> heard;
    EXPECT_EQ(gaming->bindCallBack(Record(heard)), "1");
    // A null callback still uses up an id, so the count goes on with every bind.
    EXPECT_EQ(gaming->bindCallBack(nullptr), "2");
    // Only the first bar separates the id from the answer; later bars belong to the answer, even
    // inside JSON text. A bare "1" gives an empty answer. Id 1 is answered six times here, so a
    // binding must survive its first use.
    const char* messages[] = {"1", "1|0", R"(1|1|{"a":"x|y"})", "1|1|{}|{\"h\":1}", "1|a|b|c|d|e", "1|0"};
    for (const char* message : messages) gaming->SDKCallBack(message);
    gaming->SDKCallBack("2|ignored");  // a bound empty callback runs nothing
    EXPECT_EQ(heard, (std::vector<std::string>{"", "0", R"(1|{"a":"x|y"})", "1|{}|{\"h\":1}", "a|b|c|d|e", "0"}));

    engine::LogCapture log;
    // Only ids 1 and 2 were bound, so 7 finds no callback and ends in an error entry.
    gaming->SDKCallBack("7|1");
    EXPECT_TRUE(log.Contains(std::string(SDKGaming::kUnknownIdLog) + "7", engine::LogLevel::Error));
    // Only the id is logged, never the answer.
    gaming->SDKCallBack(R"(1|1|{"accessToken":"tok-123"})");
    EXPECT_FALSE(log.Contains("tok-123"));
}

TEST_F(SDKGamingTest, HostMessagesArriveAtTheNextFrame) {
    SDKGaming* gaming = MakeGaming();
    std::vector<std::string> heard;
    const std::string id = gaming->bindCallBack(Record(heard));
    // Unlike the direct SDKCallBack calls above, a message sent by the host is held until a frame
    // is stepped.
    host->Send(id + "|1|{}");
    EXPECT_TRUE(heard.empty());
    Frames(1);
    EXPECT_EQ(heard, std::vector<std::string>{"1|{}"});
}

TEST_F(SDKGamingTest, OnlineTimeIsCountedInGameSecondsAndEachNewWholeMinuteIsReported) {
    MakeGaming();
    // 59 s is still minute 0; the next second completes minute 1. The report carries the total of
    // whole minutes and not the minutes since the last report, so 120 s gives "2".
    Seconds(59);
    EXPECT_TRUE(OnlineReports().empty());
    Seconds(1);
    EXPECT_EQ(OnlineReports(), std::vector<std::string>{"1"});
    Seconds(60);
    EXPECT_EQ(OnlineReports(), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(engine::Prefs::GetInt(SDKGaming::kOnlineSecondsKey), 120);

    // Stopped game time counts nothing.
    engine::Time::SetTimeScale(0.f);
    // Ninety seconds of frames would complete another minute if frames were counted without regard
    // to the time scale.
    Seconds(90);
    engine::Time::SetTimeScale(1.f);
    EXPECT_EQ(engine::Prefs::GetInt(SDKGaming::kOnlineSecondsKey), 120);
}

TEST_F(SDKGamingTest, ARestartContinuesFromTheStoredSecondsAndNothingIsReportedBelowTheReportedMinutes) {
    // Both values are stored before the behaviour wakes, since it takes them up at its start. 170
    // + 69 = 239 s is minute 3. Another 61 s pass 240 s, where minute 4 stays silent because it
    // equals the stored 4, and reach 300 s, where minute 5 is the first one above it.
    engine::Prefs::SetInt(SDKGaming::kOnlineSecondsKey, 170);
    engine::Prefs::SetInt(SDKGaming::kReportedMinutesKey, 4);
    MakeGaming();
    Seconds(69);  // 239 s: minute 3, still below the 4 reported
    EXPECT_TRUE(OnlineReports().empty());
    Seconds(61);  // 300 s: minute 5
    EXPECT_EQ(OnlineReports(), std::vector<std::string>{"5"});
    EXPECT_EQ(engine::Prefs::GetInt(SDKGaming::kReportedMinutesKey), 5);
}

TEST_F(SDKGamingTest, TheLaunchAndPauseTimesAreLocalTimesInTheInvariantGeneralForm) {
    clock->SetOffsetSeconds(2 * 3600 + 30 * 60);  // UTC+2:30; the clock reads 2021-03-06 00:00:00 UTC
    MakeGaming();
    EXPECT_EQ(engine::Prefs::GetString(FrameConst::SDK_GAME_START_TIME), "03/06/2021 02:30:00");
    EXPECT_FALSE(engine::Prefs::HasKey(FrameConst::SDK_GAME_PAUSE_TIME));
    // 12 h and 5 s after the local launch time of 02:30:00 gives 14:30:05.
    clock->AdvanceSeconds(3600 * 12 + 5);
    engine::Engine::SetApplicationFocus(false);
    EXPECT_EQ(engine::Prefs::GetString(FrameConst::SDK_GAME_PAUSE_TIME), "03/06/2021 14:30:05");
    clock->AdvanceSeconds(60);
    // Losing the focus stamps the pause time; getting it back a minute later must change neither
    // stored time.
    engine::Engine::SetApplicationFocus(true);
    EXPECT_EQ(engine::Prefs::GetString(FrameConst::SDK_GAME_PAUSE_TIME), "03/06/2021 14:30:05");
    EXPECT_EQ(engine::Prefs::GetString(FrameConst::SDK_GAME_START_TIME), "03/06/2021 02:30:00");
}

TEST_F(SDKGamingTest, WakingStartsTheSecondMediationAndEveryFrameAdvancesTheGameTimeTimers) {
    MakeGaming();
    EXPECT_EQ(host->CallsTo(Android::kInitSecondMediationMethod).size(), 1u);
    int calls = 0;
    // With these zero arguments the timer fires once in each frame, so three frames make three
    // calls.
    TimerManager::Instance().CallActionDelta([&calls] { ++calls; }, 0.f, 0, 0.f);
    Frames(3);
    EXPECT_EQ(calls, 3);
}

TEST_F(SDKGamingTest, TheConsoleSwitchOpensTheLogConsoleAtWake) {
    engine::LogCapture log;
    MakeGaming();
    EXPECT_FALSE(SDKUIManager::Instance().IsShow(SceneType::Log));
    // The switch is read on waking, so the first behaviour has to go before a second one can wake
    // with the preference set.
    engine::Destroy(SDKGaming::instance()->gameObject());
    engine::Prefs::SetInt(SDKGaming::kConsoleSwitchKey, 1);
    MakeGaming();
#ifdef SLOT_DEV_TOOLS
    EXPECT_TRUE(SDKUIManager::Instance().IsShow(SceneType::Log));
#else
    // The console is a development tool: release builds never open it.
    EXPECT_FALSE(SDKUIManager::Instance().IsShow(SceneType::Log));
#endif
    EXPECT_FALSE(log.Contains(std::string(SDKUIManager::kNoConfigLog) + "Log"));
}

TEST_F(SDKGamingTest, AnOrviaPlacementShowsTheBannerOnlyWhenItIsTheBannersPlacement) {
    SDKGaming* gaming = MakeGaming();
    ConfigManager::Instance().homeItem = Placement("home-1");
    gaming->OnOrviaReady("home-1");  // no banner in the scene: nothing

    engine::GameObject* bannerObject = engine::GameObject::Create("Banner");
    bannerObject->AddComponent<ZyBannerItem>();
    // Hidden first, so that a wrong match in the calls below would show as a change of the active
    // flag.
    bannerObject->SetActive(false);
    gaming->OnOrviaReady("offerwall-1");
    EXPECT_FALSE(bannerObject->activeSelf());
    // Without a home placement not even the id that matches elsewhere in this test may show the
    // banner.
    ConfigManager::Instance().homeItem.reset();
    gaming->OnOrviaReady("home-1");
    EXPECT_FALSE(bannerObject->activeSelf());
    ConfigManager::Instance().homeItem = Placement("home-1");
    // The banner itself asks the host whether its source's placement is ready.
    auto source = std::make_shared<Orvia>();
    source->home = Placement("home-1");
    ConfigManager::Instance().bannerItem = source;
    host->Returns(PlatformUtilAndroid::kIsOrviaReadyMethod, true);
    // Goes by object name and message name, as the host does it, instead of calling OnOrviaReady
    // directly; the message is delivered by the frame stepped below.
    engine::HostMessages::Send(std::string(SDKGaming::kHostObjectName), std::string(SDKGaming::kOrviaReadyMessage),
                               "home-1");
    Frames(1);
    EXPECT_TRUE(bannerObject->activeSelf());
}

}  // namespace
