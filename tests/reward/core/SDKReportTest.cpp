/*
 * Follows an analytics event from SDKReport through TrackModel to the host call, and the host's
 * status answer back to the caller's callbacks. The first group works on the plain scripted world;
 * the second parses the recorded calls into names and values. While no host behaviour exists,
 * reports gather in a bounded queue in TrackModel and go out in order when one wakes. Tests that
 * destroy the behaviour therefore look at the queue length as well as at the host's calls.
 */
#include "reward/core/SDKReport.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "reward/core/RewardCoreTestUtil.h"
#include "reward/core/RewardTest.h"
#include "reward/core/TrackModel.h"

namespace {

using SDKReportTest = rewardtest::RewardTest;

TEST_F(SDKReportTest, AReportWithoutValuesSendsAnEmptyMapAndLogsIt) {
    engine::LogCapture log;
    SDKReport::Report(SDKReportEvent::page_take, std::nullopt);
    const auto calls = CallsOf(PlatformUtilAndroid::kReportEventMethod);
    ASSERT_EQ(calls.size(), 1u);
    // The arguments are the event name, the values as JSON text and the callback id. The size is
    // asserted first because the lines below index into the list.
    ASSERT_EQ(calls[0].args.size(), 3u);
    EXPECT_EQ(std::get<std::string>(calls[0].args[0]), "page_take");
    EXPECT_EQ(std::get<std::string>(calls[0].args[1]), "{}");
    EXPECT_EQ(std::get<std::string>(calls[0].args[2]), "1");  // the callback id
    EXPECT_TRUE(log.Contains(std::string(SDKReport::kLogPrefix) + "page_take {}"));
    // The answer of a report without callbacks runs nothing.
    Answer("0");
}

TEST_F(SDKReportTest, TheHostsStatusChoosesTheCallback) {
    // The status is the part before the first bar, so "0|{}" is a failure like "0". Any status
    // other than 1 or 0, the empty one included, runs neither callback.
    struct Case {
        std::string answer;
        std::string heard;
    } cases[] = {{"1", "success"}, {"0", "fail"}, {"0|{}", "fail"}, {"2", ""}, {"", ""}};
    for (const Case& c : cases) {
        std::string heardHere;
        // Each case sends its own report, because Answer() replies to the newest callback id.
        TrackModel::ReportEvent(
            "spin", {{"entrance", "slot"}}, [&] { heardHere = "success"; }, [&] { heardHere = "fail"; });
        Answer(c.answer);
        EXPECT_EQ(heardHere, c.heard) << c.answer;
    }
    EXPECT_EQ(Reports("spin").at(0), (nlohmann::json{{"entrance", "slot"}}));
}

TEST_F(SDKReportTest, ValuesThatAreNotTextStillTravelAndNothingIsSentWithoutTheHostBehaviour) {
    // The bytes ff fe are not valid UTF-8, which a plain nlohmann dump() refuses with an
    // exception. The report must reach the host all the same.
    TrackModel::ReportEvent("odd", {{"name", std::string("\xff\xfe")}}, nullptr, nullptr);
    ASSERT_EQ(CountOf(PlatformUtilAndroid::kReportEventMethod), 1u);
    engine::Destroy(gaming->gameObject());
    engine::LogCapture log;
    TrackModel::ReportEvent("lost", {}, nullptr, nullptr);
    EXPECT_EQ(CountOf(PlatformUtilAndroid::kReportEventMethod), 1u);
    // It waits for the next host behaviour instead of being lost.
    EXPECT_EQ(TrackModel::QueuedCount(), 1u);
}

}  // namespace

namespace {

using Android = PlatformUtilAndroid;

class AnalyticsTest : public rewardtest::RewardCoreTest {
protected:
    // Makes the behaviour up front so that reports go out at once instead of waiting in the queue;
    // the queue tests destroy it again.
    void SetUp() override {
        RewardCoreTest::SetUp();
        gaming = MakeGaming();
    }
    struct Sent {
        std::string name;
        nlohmann::json values;
    };
    // valuesArg is the position of the JSON values, and the name is taken from the argument just
    // before it, so it must be at least 1. Plain events have the name at 0 and the values at 1;
    // attribution events have them at 1 and 2.
    std::vector<Sent> SentOn(std::string_view method, std::size_t valuesArg) const {
        std::vector<Sent> sent;
        for (const auto& call : host->CallsTo(method)) {
            sent.push_back({std::get<std::string>(call.args.at(valuesArg - 1)),
                            nlohmann::json::parse(std::get<std::string>(call.args.at(valuesArg)))});
        }
        return sent;
    }
    std::vector<Sent> Events() const { return SentOn(Android::kReportEventMethod, 1); }
    std::vector<Sent> AttrEvents() const { return SentOn(Android::kReportAttrEventMethod, 2); }

    SDKGaming* gaming = nullptr;
};

TEST_F(AnalyticsTest, EventsCarryTheirNamesAndValueTextsInTheInvariantRoundTripForm) {
    engine::LogCapture log;
    SDKReport::Report("custom", std::nullopt);
    // Numbers and flags travel as texts, with true as "1" and false as "0".
    SDKReport::TrackLogin(1.0 / 3.0, true);
    SDKReport::TrackLogin(2.5, false);
    SDKReport::TrackOnlineTime(5);
    SDKReport::TrackDoubleReward(0.1 + 0.2, "slot");
    SDKReport::AchievementAdClick();
    const auto events = Events();
    ASSERT_EQ(events.size(), 6u);
    EXPECT_EQ(events[0].name, "custom");
    EXPECT_EQ(events[0].values, nlohmann::json::object());
    EXPECT_TRUE(
        log.Contains(std::string(SDKReport::kLogPrefix) + "custom" + std::string(SDKReport::kLogSeparator) + "{}"));
    EXPECT_EQ(events[1].name, "sdk_login");
    EXPECT_EQ(events[1].values, (nlohmann::json{{"interval", "0.3333333333333333"}, {"is_success", "1"}}));
    // Reading the text back must give the very same double; a text rounded to fewer digits would
    // fail here.
    EXPECT_EQ(std::stod(events[1].values["interval"].get<std::string>()), 1.0 / 3.0);
    EXPECT_EQ(events[2].values, (nlohmann::json{{"interval", "2.5"}, {"is_success", "0"}}));
    EXPECT_EQ(events[3].name, "online_time");
    EXPECT_EQ(events[3].values, (nlohmann::json{{"interval", "5"}}));
    EXPECT_EQ(events[4].name, "sdk_double_reward");
    // 0.1 + 0.2 is not exactly 0.3 in binary, and the text has to keep that difference.
    EXPECT_EQ(events[4].values, (nlohmann::json{{"interval", "0.30000000000000004"}, {"page_name", "slot"}}));
    EXPECT_EQ(events[5].name, "achievement_ad_click");
}

TEST_F(AnalyticsTest, ReleaseBuildsLogTheNameAndTheSizeOfAnEventsValues) {
    // Set before the reports are made, since it decides what their log lines may show.
    LogPrivacy::SetShowsContent(false);
    engine::LogCapture log;
    SDKReport::Report("profile", SDKReport::Values{{"email", "player@mail.example"}});
    SDKReport::TrackKeyEvent({"player@mail.example"});
    EXPECT_FALSE(log.Contains("player@mail.example"));
    EXPECT_TRUE(log.Contains(std::string(SDKReport::kLogPrefix) + "profile"));
    EXPECT_EQ(Events().at(0).values["email"], "player@mail.example");  // the host still gets the values
}

TEST_F(AnalyticsTest, KeyEventsAreNamedByPositionAndGoToBothChannels) {
    // The number in the name is the position counted from one, and empty entries are skipped
    // without moving the later ones. The third entry therefore becomes key_event_3, and it is the
    // only event sent.
    SDKReport::TrackKeyEvent({"", "", "spin_100"});
    ASSERT_EQ(Events().size(), 1u);
    ASSERT_EQ(AttrEvents().size(), 1u);
    EXPECT_EQ(Events()[0].name, "key_event_3");
    EXPECT_EQ(AttrEvents()[0].name, "key_event_3");
    EXPECT_EQ(AttrEvents()[0].values, (nlohmann::json{{"value", "spin_100"}}));

    SDKReport::TrackKeyEvent({"a", "b"});
    const auto events = Events();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[1].name, "key_event_1");
    EXPECT_EQ(events[1].values, (nlohmann::json{{"value", "a"}}));
    EXPECT_EQ(events[2].name, "key_event_2");
    EXPECT_EQ(AttrEvents().size(), 3u);
    // An empty list sends nothing, so the count stays at 3: one event from the first call and two
    // from the second.
    SDKReport::TrackKeyEvent({});
    EXPECT_EQ(Events().size(), 3u);
}

TEST_F(AnalyticsTest, TheRebateCountGrowsOnlyWithSuccessesAndTheLevelGoesIntoTheCallersMap) {
    // A failed rebate is still reported but leaves the count at 0. A success is counted before its
    // event is built, so the first success already carries 1.
    SDKReport::TrackAdRebate(2.5, false);
    SDKReport::TrackAdRebate(1.0, true);
    SDKReport::TrackAdRebate(1.0, true);
    const auto events = Events();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].values["ad_rebate_add_count"], "0");
    EXPECT_EQ(events[1].values["ad_rebate_add_count"], "1");
    EXPECT_EQ(events[2].values["ad_rebate_add_count"], "2");
    EXPECT_EQ(events[2].values["is_success"], "1");
    EXPECT_EQ(SDKReport::AdRebateAddCount(), 2);

    SDKReport::Values mine{{"bet", "10"}};
    // The level is written into the map passed in, so a caller that uses the map again finds the
    // entry in it.
    SDKReport::TrackGamePass(7, &mine);
    EXPECT_EQ(mine.at("level"), "7");
    // A null map is allowed; the event then carries the level alone.
    SDKReport::TrackGameIn(3, nullptr);
    EXPECT_EQ(Events()[3].values, (nlohmann::json{{"bet", "10"}, {"level", "7"}}));
    EXPECT_EQ(Events()[4].name, "game_in");
    EXPECT_EQ(Events()[4].values, (nlohmann::json{{"level", "3"}}));
}

TEST_F(AnalyticsTest, TheHostsStatusAnswerRunsTheMatchingCallbackOnly) {
    int successes = 0, failures = 0;
    for (int i = 0; i < 3; ++i) {
        TrackModel::ReportEvent(
            "e", {}, [&] { ++successes; }, [&] { ++failures; });
    }
    TrackModel::ReportUserProfile(
        {{"level", "3"}}, [&] { ++successes; }, [&] { ++failures; });
    const auto calls = host->CallsTo(Android::kReportEventMethod);
    ASSERT_EQ(calls.size(), 3u);
    // The last text of a recorded call is its callback id, which pairs each answer with its
    // report. "1" gives one success, "0" and the profile's "0|{}" give two failures, and "2" gives
    // nothing.
    host->Send(rewardtest::ScriptedHost::LastText(calls[0]) + "|1");
    host->Send(rewardtest::ScriptedHost::LastText(calls[1]) + "|0");
    host->Send(rewardtest::ScriptedHost::LastText(calls[2]) + "|2");
    host->Send(rewardtest::ScriptedHost::LastText(host->CallsTo(Android::kReportUserProfileMethod).at(0)) + "|0|{}");
    Frames(1);
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(failures, 2);

    // The attribution channel accepts callbacks and never calls them.
    TrackModel::ReportAttrEvent(
        "attr", {}, [&] { ++successes; }, [&] { ++failures; });
    Frames(1);
    // Still 1 + 2 = 3 after the attribution event, so neither of its callbacks has run.
    EXPECT_EQ(successes + failures, 3);
}

TEST_F(AnalyticsTest, ReportsMadeBeforeTheHostBehaviourWaitAndGoOutInOrderWhenItWakes) {
    engine::Destroy(gaming->gameObject());
    Frames(1);
    // The behaviour has to be gone before the reports are made, or they would reach the host
    // directly and the queue would stay empty.
    ASSERT_EQ(SDKGaming::instance(), nullptr);
    host->calls.clear();
    SDKReport::Report("first", std::nullopt);
    SDKReport::TrackOnlineTime(1);
    TrackModel::ReportUserProfile({{"k", "v"}}, nullptr, nullptr);
    EXPECT_TRUE(host->calls.empty());
    // User profiles wait in the same queue as events: two events and one profile.
    EXPECT_EQ(TrackModel::QueuedCount(), 3u);

    MakeGaming();
    EXPECT_EQ(TrackModel::QueuedCount(), 0u);
    const auto events = Events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].name, "first");
    EXPECT_EQ(events[1].name, "online_time");
    EXPECT_EQ(host->CallsTo(Android::kReportUserProfileMethod).size(), 1u);
}

TEST_F(AnalyticsTest, TheWaitingQueueIsBoundedAndDropsTheOldestReport) {
    engine::Destroy(gaming->gameObject());
    Frames(1);
    engine::LogCapture log;
    // The loop includes its upper bound, so it makes one report more than the queue holds. With
    // room for 256, e0 to e256 are 257 reports; e0 is pushed out and e1 to e256 remain.
    for (std::size_t i = 0; i <= TrackModel::kMaxQueued; ++i) SDKReport::Report("e" + std::to_string(i), std::nullopt);
    EXPECT_EQ(TrackModel::QueuedCount(), TrackModel::kMaxQueued);
    EXPECT_TRUE(log.Contains(std::string(TrackModel::kQueueFullLog) + "e0", engine::LogLevel::Warning));
    // Cleared before the new behaviour wakes, so that the events read below are those released
    // from the queue.
    host->calls.clear();
    MakeGaming();
    const auto events = Events();
    ASSERT_EQ(events.size(), TrackModel::kMaxQueued);
    EXPECT_EQ(events.front().name, "e1");
    EXPECT_EQ(events.back().name, "e256");
}

}  // namespace
