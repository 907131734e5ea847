// The guess-colour game against the local reward server over real sockets: the configuration and
// a play are read by the server, and the play shows in the next configuration's history.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "reward/core/RewardServerTest.h"
#include "reward/core/ZySDK.h"
#include "reward/extensions/guesscolor/ZyGuessColorModel.h"

namespace {

class ZyGuessColorIntegrationTest : public rewardtest::RewardServerTest {};

TEST_F(ZyGuessColorIntegrationTest, APlayIsReadByTheServerAndCountedInTheNextConfiguration) {
    Init();
    // The model is used only after initialisation has reported, and the report must be a single
    // success.
    ASSERT_TRUE(FramesUntil([this] { return !heard.empty(); }));
    ASSERT_EQ(heard, std::vector<std::string>{"success"});

    ZyGuessColorModel& model = ZyGuessColorModel::Instance();
    std::optional<ZyGuessColorConfigs> before;
    std::string failure;
    // An empty error text becomes "refused", because the wait below takes a non-empty failure as
    // its sign to stop; an empty one would go unnoticed.
    model.ReqConfig([&before](const ZyGuessColorConfigs& c) { before = c; },
                    [&failure](const std::string& e) { failure = e.empty() ? "refused" : e; });
    ASSERT_TRUE(FramesUntil([&] { return before || !failure.empty(); }));
    ASSERT_TRUE(before) << failure;
    EXPECT_GT(before->freeTimes, 0);

    std::optional<ZyGuessColorReward> reward;
    model.ReqReward(2, [&reward](const ZyGuessColorReward& r) { reward = r; },
                    [&failure](const std::string& e) { failure = e.empty() ? "refused" : e; });
    ASSERT_TRUE(FramesUntil([&] { return reward || !failure.empty(); }));
    ASSERT_TRUE(reward) << failure;
    EXPECT_GE(reward->result, 1);

    std::optional<ZyGuessColorConfigs> after;
    // No failure handler is given here, so a refused request shows up as the wait not being met.
    model.ReqConfig([&after](const ZyGuessColorConfigs& c) { after = c; }, nullptr);
    ASSERT_TRUE(FramesUntil([&] { return after.has_value(); }));
    // Compared with the earlier count instead of a fixed number, so plays the server already holds
    // do not matter. The newest result stands last in the history.
    EXPECT_EQ(after->playTimes, before->playTimes + 1);
    ASSERT_FALSE(after->rewardHistory.empty());
    EXPECT_EQ(after->rewardHistory.back(), reward->result);
}

}  // namespace
