#pragma once
// A reward-layer test world: the foundation's fake clock and in-memory store, the bridge against a
// scripted host and the SDK host behaviour taking its answers.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "foundation/FoundationTestUtil.h"
#include "reward/core/FrameConst.h"
#include "reward/core/PlatformUtil.h"
#include "reward/core/SDKGaming.h"
#include "reward/core/SDKViewLifeListener.h"
#include "reward/core/ScriptedHost.h"

namespace rewardtest {

// Writes each step it hears, with its tag, into a shared list.
class RecordingListener : public SDKViewLifeListener {
public:
    RecordingListener(std::vector<std::string>& heard, std::string tag) : heard_(heard), tag_(std::move(tag)) {}
    void OnShow() override { heard_.push_back(tag_ + ":show"); }
    void OnOpen() override { heard_.push_back(tag_ + ":open"); }
    void OnFail(const std::string& error) override { heard_.push_back(tag_ + ":fail:" + error); }
    void OnHide() override { heard_.push_back(tag_ + ":hide"); }
    void OnDestroy() override { heard_.push_back(tag_ + ":destroy"); }

private:
    std::vector<std::string>& heard_;
    std::string tag_;
};

class RewardTest : public foundationtest::FoundationTest {
protected:
    void SetUp() override {
        FoundationTest::SetUp();
        host = std::make_shared<ScriptedHost>();
        JavaHost::Attach(host);
        gaming = engine::GameObject::Create("SDKGaming")->AddComponent<SDKGaming>();
        host->calls.clear();  // the behaviour's own start-up call
    }
    void TearDown() override {
        FoundationTest::TearDown();
        JavaHost::Attach(nullptr);
    }

    std::shared_ptr<RecordingListener> Listener(std::string tag) {
        return std::make_shared<RecordingListener>(heard, std::move(tag));
    }
    // Host calls of one method, in order.
    std::vector<ScriptedHost::Call> CallsOf(std::string_view method) const {
        std::vector<ScriptedHost::Call> out;
        for (const auto& call : host->calls)
            if (call.method == method) out.push_back(call);
        return out;
    }
    std::size_t CountOf(std::string_view method) const { return CallsOf(method).size(); }
    // The values of every analytics event of that name sent to the host, in order.
    std::vector<nlohmann::json> Reports(std::string_view eventName) const {
        std::vector<nlohmann::json> out;
        for (const auto& call : CallsOf(PlatformUtilAndroid::kReportEventMethod))
            if (std::get<std::string>(call.args[0]) == eventName)
                out.push_back(nlohmann::json::parse(std::get<std::string>(call.args[1])));
        return out;
    }
    // Answers the last host call that took a callback id.
    void Answer(const std::string& answer) { gaming->SDKCallBack(host->LastId() + "|" + answer); }
    static void LogIn(const GameScenesMap& switches) {
        LoginInfo login;
        login.configDto.gameScenesMap = switches;
        FrameConst::loginInfo() = login;
    }

    std::shared_ptr<ScriptedHost> host;
    SDKGaming* gaming = nullptr;
    std::vector<std::string> heard;
};

}  // namespace rewardtest
