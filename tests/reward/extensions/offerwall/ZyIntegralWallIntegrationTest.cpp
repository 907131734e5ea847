// The offer wall against the local reward server over real sockets: the wall is read, and a claimed
// task pays what the server credits, once, however often it is asked.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "reward/core/RewardServerTest.h"
#include "reward/extensions/core/UserScoreStore.h"
#include "reward/extensions/offerwall/ZyIntegralWallItem.h"
#include "reward/extensions/offerwall/ZyIntegralWallModel.h"

namespace {

class ZyIntegralWallIntegrationTest : public rewardtest::RewardServerTest {};

TEST_F(ZyIntegralWallIntegrationTest, AClaimedTaskPaysWhatTheServerCreditsOnce) {
    Init();
    ASSERT_TRUE(FramesUntil([this] { return !heard.empty(); }));
    ASSERT_EQ(heard, std::vector<std::string>{"success"});

    std::size_t listed = 0;
    bool done = false;
    ZyIntegralWallModel::Instance().ReqConfig(
        [&](const ZyIntegralWallModel::Entries& list) {
            listed = list.size();
            done = true;
        },
        [&](const std::string&) { done = true; });
    ASSERT_TRUE(FramesUntil([&] { return done; }));
    EXPECT_EQ(listed, 3u);  // two games and a tile
    ASSERT_TRUE(ZyIntegralWallModel::Instance().integralWallConfig);

    auto* row = engine::GameObject::Create("Row")->AddComponent<ZyIntegralWallItem>();
    std::vector<std::string> outcomes;
    auto claim = [&](bool cash, int taskId) {
        const std::size_t before = outcomes.size();
        auto success = [&outcomes] { outcomes.push_back("paid"); };
        auto fail = [&outcomes] { outcomes.push_back("refused"); };
        if (cash) {
            row->OnCoinTake("20011", taskId, success, fail);
        } else {
            row->OnPointTake("20011", taskId, success, fail);
        }
        EXPECT_TRUE(FramesUntil([&] { return outcomes.size() > before; }));
    };
    std::vector<std::pair<double, double>> scores;
    UserScoreStore::scoreListener().Subscribe([&scores](double coin, double bonus) { scores.emplace_back(coin, bonus); });
    claim(false, 101);
    claim(false, 101);  // asked again: the same answer, nothing credited twice
    claim(true, 102);
    claim(true, 999);  // no such task
    EXPECT_EQ(outcomes, (std::vector<std::string>{"paid", "paid", "paid", "refused"}));
    ASSERT_EQ(scores.size(), 2u);
    EXPECT_GT(scores[0].first, 0.0);
    EXPECT_EQ(scores[1].first, scores[0].first);
    EXPECT_EQ(Answered("POST", Api(std::string(ZyIntegralWallItem::kPointTakePath))), 2u);
}

}  // namespace
