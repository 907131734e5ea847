#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/host/HostMessages.h"
#include "foundation/FoundationTestUtil.h"
#include "reward/core/FrameConst.h"
#include "reward/core/LogPrivacy.h"
#include "reward/core/SDKGaming.h"
#include "reward/core/ScriptedHost.h"

namespace rewardtest {

// A fresh run with the scripted Android host attached, an in-memory preference store and a fake
// wall clock (from FoundationTest).
class RewardCoreTest : public foundationtest::FoundationTest {
protected:
    void SetUp() override {
        FoundationTest::SetUp();
        host = std::make_shared<ScriptedHost>();
        JavaHost::Attach(host);
        shows = LogPrivacy::ShowsContent();
    }
    void TearDown() override {
        LogPrivacy::SetShowsContent(shows);
        FoundationTest::TearDown();
        JavaHost::Attach(nullptr);
    }
    SDKGaming* MakeGaming() {
        return engine::GameObject::Create(std::string(SDKGaming::kHostObjectName))->AddComponent<SDKGaming>();
    }
    // A logged-in session with the given invite code and a header.
    static void LogIn(const std::string& inviteCode = "INV42") {
        LoginInfo info;
        info.accountDto.inviteCode = inviteCode;
        info.accountDto.userId = 7;
        FrameConst::loginInfo() = info;
        FrameConst::AdHeader() = std::string(R"({"prdid":"10001","deviceId":"d1"})");
    }
    // Recording callback.
    PlatformUtil::Callback Record(std::vector<std::string>& into) {
        return [&into](const std::string& answer) { into.push_back(answer); };
    }

    std::shared_ptr<ScriptedHost> host;
    bool shows = true;
};

}  // namespace rewardtest
