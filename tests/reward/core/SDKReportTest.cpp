#include "reward/core/SDKReport.h"

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "reward/core/RewardTest.h"
#include "reward/core/TrackModel.h"

namespace {

using SDKReportTest = rewardtest::RewardTest;

TEST_F(SDKReportTest, AReportWithoutValuesSendsAnEmptyMapAndLogsIt) {
    engine::LogCapture log;
    SDKReport::Report(SDKReportEvent::page_take, std::nullopt);
    const auto calls = CallsOf(PlatformUtilAndroid::kReportEventMethod);
    ASSERT_EQ(calls.size(), 1u);
    ASSERT_EQ(calls[0].args.size(), 3u);
    EXPECT_EQ(std::get<std::string>(calls[0].args[0]), "page_take");
    EXPECT_EQ(std::get<std::string>(calls[0].args[1]), "{}");
    EXPECT_EQ(std::get<std::string>(calls[0].args[2]), "1");  // the callback id
    EXPECT_TRUE(log.Contains(std::string(SDKReport::kLogPrefix) + "page_take {}"));
    // The answer of a report without callbacks runs nothing.
    Answer("0");
}

TEST_F(SDKReportTest, TheHostsStatusChoosesTheCallback) {
    struct Case {
        std::string answer;
        std::string heard;
    } cases[] = {{"1", "success"}, {"0", "fail"}, {"0|{}", "fail"}, {"2", ""}, {"", ""}};
    for (const Case& c : cases) {
        std::string heardHere;
        TrackModel::ReportEvent(
            "spin", {{"entrance", "slot"}}, [&] { heardHere = "success"; }, [&] { heardHere = "fail"; });
        Answer(c.answer);
        EXPECT_EQ(heardHere, c.heard) << c.answer;
    }
    EXPECT_EQ(Reports("spin").at(0), (nlohmann::json{{"entrance", "slot"}}));
}

TEST_F(SDKReportTest, ValuesThatAreNotTextStillTravelAndNothingIsSentWithoutTheHostBehaviour) {
    TrackModel::ReportEvent("odd", {{"name", std::string("\xff\xfe")}}, nullptr, nullptr);
    ASSERT_EQ(CountOf(PlatformUtilAndroid::kReportEventMethod), 1u);
    engine::Destroy(gaming->gameObject());
    engine::LogCapture log;
    TrackModel::ReportEvent("lost", {}, nullptr, nullptr);
    EXPECT_EQ(CountOf(PlatformUtilAndroid::kReportEventMethod), 1u);
    EXPECT_TRUE(log.Contains(PlatformUtilAndroid::kNoSdkGaming));
}

}  // namespace
