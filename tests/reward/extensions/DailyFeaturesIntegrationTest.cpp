// The daily features against the local reward server, in-process, over real sockets: every
// request the client sends is one the server reads, and every reply reads into the client's data.
#include <gtest/gtest.h>

#include <any>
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
#include "reward/core/FrameConst.h"
#include "reward/core/HeaderUtils.h"
#include "reward/core/LocalHost.h"
#include "reward/core/LocalHostHttp.h"
#include "reward/core/SDKConfig.h"
#include "reward/core/SDKGaming.h"
#include "reward/core/RewardServerTest.h"
#include "reward/core/ZySDK.h"
#include "reward/extensions/bonuspool/ZyBonusPoolModel.h"
#include "reward/extensions/dailybonus/ZyDailyBonusModel.h"
#include "reward/extensions/dailytask/DailyTaskModel.h"
#include "reward/extensions/dailytask/ZyDailyTaskView.h"
#include "reward/extensions/newcomer/ZyNewcomerWelfareTaskModel.h"
#include "reward/extensions/novice/NoviceTaskModel.h"

namespace {

using Json = nlohmann::json;
using rewardserver::Fault;

class DailyFeaturesIntegrationTest : public rewardtest::RewardServerTest {};

// Starts the SDK, sends the five opening requests together and waits until all have been answered,
// then makes three claims from the data received. The server's own request log decides at the end
// whether everything was understood.
TEST_F(DailyFeaturesIntegrationTest, EveryDailyRequestIsReadByTheServerAndItsReplyByTheClient) {
    Init();
    ASSERT_TRUE(FramesUntil([this] { return !heard.empty(); }));
    ASSERT_EQ(heard, std::vector<std::string>{"success"});

    // Each optional stays empty until its reply has been read, so the wait below can test them
    // directly. Nothing is filled in before frames run.
    std::optional<ZyAdRebateCoinInfo> pool;
    ZyBonusPoolModel::Instance().ReqConfig([&pool](const ZyAdRebateCoinInfo& i) { pool = i; }, nullptr);
    std::optional<ZyDailyBonusConfigModel> daily;
    ZyDailyBonusModel::Instance().ReqConfig([&daily](const ZyDailyBonusConfigModel& c) { daily = c; }, nullptr);
    std::optional<ZyNewUserAmount> envelope;
    NoviceTaskModel::Instance().ReqNewUserEnvelope([&envelope](const ZyNewUserAmount& a) { envelope = a; }, nullptr);
    std::optional<ZynewcomerTask> newcomer;
    ZyNewcomerWelfareTaskModel::Instance().ReqConfig([&newcomer](const ZynewcomerTask& t) { newcomer = t; }, nullptr);
    // Takes no result callback here; the reply is found in the model's commonData instead.
    DailyTaskModel::Instance().Show(nullptr);
    ASSERT_TRUE(FramesUntil([&] {
        return pool && daily && envelope && newcomer && DailyTaskModel::Instance().commonData.has_value();
    }));
    EXPECT_GT(pool->rate, 0);
    EXPECT_GT(daily->curTime, 0);
    EXPECT_GT(envelope->cash, 0);  // sent as text
    EXPECT_GT(newcomer->LeftSeconds(), 0);
    ASSERT_FALSE(newcomer->taskList.empty());
    // The cast throws if the model holds another type, which fails the test. This is a reference
    // into the model and not a copy, so it is read only before the claims below are answered.
    const auto& tasks = std::any_cast<const QoData_DailyTask&>(DailyTaskModel::Instance().commonData);
    ASSERT_FALSE(tasks.tasks.empty());
    EXPECT_FALSE(tasks.withdrawAmounts.empty());

    // A claim of each kind is read: answered with a status (done or refused), never a bad request.
    bool claimed = false;
    bool refused = false;
    ZyNewcomerWelfareTaskModel::Instance().TakeNewcomerTask(newcomer->taskList.front().id, [&claimed] { claimed = true; },
                                                            [&refused](const std::string&) { refused = true; });
    double added = 0;
    NoviceTaskModel::Instance().isLoading = false;
    // Zero stands for no answer yet. An answer of 0 is therefore stored as -2, or the wait would
    // never see it arrive.
    NoviceTaskModel::Instance().ReqCoin([&added](double a) { added = a == 0 ? -2 : a; });
    auto* row = engine::GameObject::Create("Row")->AddComponent<TaskItem>();
    row->ShowContent(nullptr, tasks.tasks.front());
    // The row reports nothing back to the test, so the wait for its claim looks for the answered
    // request in the server's log.
    row->OnClaimClick();
    ASSERT_TRUE(FramesUntil([&] { return (claimed || refused) && added != 0; }));
    ASSERT_TRUE(FramesUntil([&] { return Answered("POST", Api("task/daily/claim")) == 1; }));
    // Covers the whole log, including the start-up requests and not just the claims.
    for (const auto& entry : server->RequestLog()) EXPECT_EQ(entry.httpStatus, 200) << entry.path;
    EXPECT_EQ(Answered("POST", Api("task/newcomer/claim")), 1u);
    EXPECT_EQ(Answered("POST", Api("envelope/coin")), 1u);
}

}  // namespace
