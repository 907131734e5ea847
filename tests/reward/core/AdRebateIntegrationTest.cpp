// A watched advert and its rebate against the local reward server, in-process, over real
// sockets: the local host logs in at the server and plays the advert, the reward layer asks the
// server for the rebate with a re-signed header. Frames are stepped with a millisecond's pause
// while the server answers on its own threads; the wall clock is a fake one that the server shares.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/net/CurlTransport.h"
#include "engine/net/HttpClient.h"
#include "foundation/FoundationTestUtil.h"
#include "reward/core/AdModel.h"
#include "reward/core/AdRebateModel.h"
#include "reward/core/FrameConst.h"
#include "reward/core/HeaderUtils.h"
#include "reward/core/LocalHost.h"
#include "reward/core/LocalHostHttp.h"
#include "reward/core/SDKConfig.h"
#include "reward/core/SDKGaming.h"
#include "reward/core/SDKReport.h"
#include "reward/core/RewardServerTest.h"
#include "reward/core/ZySDK.h"
#include "reward/extensions/core/UserScoreStore.h"
#include "tools/reward-server/RewardServer.h"

namespace {

// Each test calls LogIn first: it leaves a session and a filled score store behind, and the rebate
// requests and balance checks build on both.
class AdRebateIntegrationTest : public rewardtest::RewardServerTest {
protected:
    // Waits in two steps, because the login callback can fire before the score store has its first
    // balance. Tests read scoreInfo() without checking it, so the second wait is what makes that
    // dereference valid.
    void LogIn() {
        bool loggedIn = false;
        ZySDK::SDKInit([&loggedIn](const LoginInfo&) { loggedIn = true; }, nullptr, true);
        ASSERT_TRUE(FramesUntil([&loggedIn] { return loggedIn; }));
        // The score store's start-up request is answered before the test goes on.
        ASSERT_TRUE(FramesUntil([] { return UserScoreStore::scoreInfo().has_value(); }));
    }
    // Gives the newest logged request with this method and path, or null when none matches. The
    // pointer leads into log_, so it holds only until the next call, which replaces the whole
    // copy.
    const rewardserver::LoggedRequest* LastRequest(const std::string& method, const std::string& path) const {
        const rewardserver::LoggedRequest* last = nullptr;
        // The fixture keeps its own copy of the log, so the returned pointer does not depend on
        // the server's list, which may grow meanwhile.
        log_ = server->RequestLog();
        for (const auto& entry : log_)
            if (entry.method == method && entry.path == path) last = &entry;
        return last;
    }

    // Mutable because the const LastRequest refills it; it owns the entries that the returned
    // pointers refer to.
    mutable std::vector<rewardserver::LoggedRequest> log_;
};

TEST_F(AdRebateIntegrationTest, AWatchedAdvertEarnsItsRebate) {
    LogIn();
    const double before = UserScoreStore::scoreInfo()->coin;
    std::vector<std::pair<double, double>> scores;
    // Subscribed after the login, so scores holds just the balances pushed from here on.
    UserScoreStore::scoreListener().Subscribe([&scores](double coin, double bonus) { scores.emplace_back(coin, bonus); });
    // Two minutes pass: the rebate request signs its header afresh.
    clock->AdvanceSeconds(120);
    // The fake clock counts in seconds and serverNow in milliseconds: 120 s and 120000 ms are the
    // same step, which keeps both sides on one time.
    serverNow += 120000;

    std::vector<std::string> heard;
    std::optional<AdRebateInfo> rebate;
    AdModel::Callbacks callbacks;
    // The rebate is asked for from inside the reward callback, as a game would do it. Its reply
    // takes further frames, so the advert may close before the rebate is there.
    callbacks[adCallbackType::rewardFinish] = [&] {
        heard.push_back("rewardFinish");
        AdRebateModel::ReqFinished([&rebate](const AdRebateInfo& info) { rebate = info; });
    };
    callbacks[adCallbackType::close] = [&heard] { heard.push_back("close"); };
    AdModel::Play("Wheel", AdType::reward, BannerType::size_smart, std::move(callbacks));
    // Waits for the rebate rather than for the advert, since the reply is the last event of the
    // chain; by then both advert callbacks must have been heard, reward first.
    ASSERT_TRUE(FramesUntil([&rebate] { return rebate.has_value(); }));
    EXPECT_EQ(heard, (std::vector<std::string>{"rewardFinish", "close"}));
    EXPECT_DOUBLE_EQ(rebate->addCoin, 0.2);
    EXPECT_DOUBLE_EQ(rebate->addBonus, 0.05);
    // coins is the whole balance after the rebate, not the amount added: with 0.2 added it must be
    // the old balance plus 0.2. The tolerance absorbs the rounding of the sum.
    EXPECT_NEAR(rebate->coins, before + 0.2, 1e-9);
    ASSERT_FALSE(scores.empty());
    EXPECT_DOUBLE_EQ(scores.back().first, rebate->coins);
    EXPECT_EQ(SDKReport::AdRebateAddCount(), 1);

    const auto* request = LastRequest("GET", std::string(FrameConst::kApiPath) + "ad/rebate");
    ASSERT_TRUE(request);
    EXPECT_EQ(request->httpStatus, 200);
    // The header carries whole seconds as a string, so the two minutes show up as 120 more than
    // the starting time. A header kept from the login would still hold the older value.
    EXPECT_EQ(nlohmann::json::parse(request->header)["timestamp"],
              std::to_string((foundationtest::kMar6Utc + 120000) / 1000));

    std::optional<AdRebateInfo> seasonal;
    // The seasonal rebate shares the path with the plain one but goes out as a POST, which is how
    // the log lookup below tells them apart.
    AdRebateModel::ReqChristmas([&seasonal](const AdRebateInfo& info) { seasonal = info; });
    ASSERT_TRUE(FramesUntil([&seasonal] { return seasonal.has_value(); }));
    EXPECT_DOUBLE_EQ(seasonal->addCoin, 0.5);
    // Continues from the first rebate's balance, so the account now stands 0.7 above where the
    // test began.
    EXPECT_NEAR(seasonal->coins, rebate->coins + 0.5, 1e-9);
    // This lookup refills log_, so the request pointer taken above must not be used after it.
    ASSERT_TRUE(LastRequest("POST", std::string(FrameConst::kApiPath) + "ad/rebate"));
}

TEST_F(AdRebateIntegrationTest, ARefusedOrFailedRebateFinishesWithZeros) {
    LogIn();
    const std::string path = std::string(FrameConst::kApiPath) + "ad/rebate";
    // Three faults on the same GET path, for the three requests the loop sends: a refusal with a
    // status of its own, a body that does not parse, and an HTTP error.
    server->ScriptFault("GET", path, rewardserver::Fault::WithStatus(7, "no rebate now"));
    server->ScriptFault("GET", path, rewardserver::Fault::Of(rewardserver::Fault::Kind::Malformed));
    server->ScriptFault("GET", path, rewardserver::Fault::WithHttp(500, "down"));
    for (int i = 0; i < 3; ++i) {
        // Declared outside the callback and kept alive through the extra frames, so a second
        // finish would be counted instead of writing to a dead object.
        std::vector<AdRebateInfo> finished;
        AdRebateModel::ReqFinished([&finished](const AdRebateInfo& info) { finished.push_back(info); });
        ASSERT_TRUE(FramesUntil([&finished] { return !finished.empty(); })) << i;
        // The pause gives the server's threads at least 50 ms of real time; stepping frames alone
        // could end before a late reply came in.
        for (int frame = 0; frame < 50; ++frame) {  // nothing more arrives
            engine::Engine::Tick(1.f / 60.f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_EQ(finished.size(), 1u) << i;
        EXPECT_EQ(finished[0].addCoin, 0) << i;
        EXPECT_EQ(finished[0].coins, 0) << i;
    }
    // The count covers all three passes, so not one of the failures was booked as a paid rebate.
    EXPECT_EQ(SDKReport::AdRebateAddCount(), 0);
}

}  // namespace
