#include "engine/host/ScriptedHost.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/EngineTestUtil.h"
#include "engine/host/HostMessages.h"

namespace {

class ScriptedReceiver : public engine::Behaviour {
    ENGINE_COMPONENT(ScriptedReceiver, engine::Behaviour)
public:
    std::vector<std::string> heard;
    void Answer(const std::string& text) { heard.push_back(text); }
};

}  // namespace

ENGINE_REGISTER_COMPONENT(ScriptedReceiver)
ENGINE_HOST_MESSAGE(ScriptedReceiver, Answer)

namespace {

class ScriptedHostTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        host = std::make_shared<engine::ScriptedHost>();
        host->SetReceiver("Receiver", "Answer");
        engine::HostBridge::Attach(host);
        receiver = engine::GameObject::Create("Receiver")->AddComponent<ScriptedReceiver>();
    }
    void TearDown() override {
        engine::HostBridge::Attach(nullptr);
        EngineTest::TearDown();
    }
    std::shared_ptr<engine::ScriptedHost> host;
    ScriptedReceiver* receiver = nullptr;
};

TEST_F(ScriptedHostTest, QueuedRepliesGoOutUnderTheCallsIdAndArriveNextFrame) {
    host->QueueReplies("play", {"loadShow", "close"});
    host->QueueReplies("play", {"loadFail"});
    engine::HostBridge::Call<std::monostate>("Utils", "play", {engine::HostObject{"a"}, std::string("7")});
    engine::HostBridge::Call<std::monostate>("Utils", "play", {std::string("8"), std::int32_t{3}});
    engine::HostBridge::Call<std::monostate>("Utils", "play", {std::string("9")});  // nothing left queued
    EXPECT_TRUE(receiver->heard.empty());
    Frames(1);
    EXPECT_EQ(receiver->heard, (std::vector<std::string>{"7|loadShow", "7|close", "8|loadFail"}));
    ASSERT_EQ(host->CallsTo("play").size(), 3u);
    EXPECT_EQ(host->calls[0].className, "Utils");
    EXPECT_EQ(engine::ScriptedHost::LastText(host->calls[1]), "8");  // the last text, past the int
}

TEST_F(ScriptedHostTest, HandlersAndThrowsOverrideResultsUntilCleared) {
    host->Returns("version", std::int32_t{3});
    host->OnCall("echo", [this](const engine::ScriptedHost::Call& call) -> engine::HostValue {
        host->Send("echoed");
        return std::get<std::string>(call.args.at(0));
    });
    EXPECT_EQ(engine::HostBridge::Call<std::string>("U", "echo", {std::string("hi")}).ValueOr(""), "hi");
    host->Throws("version", "gone");
    EXPECT_EQ(engine::HostBridge::Call<std::int32_t>("U", "version", {}).error, "gone");
    host->Returns("version", std::int32_t{4});
    EXPECT_EQ(engine::HostBridge::Call<std::int32_t>("U", "version", {}).ValueOr(0), 4);
    Frames(1);
    EXPECT_EQ(receiver->heard, std::vector<std::string>{"echoed"});
    host->Clear();
    EXPECT_TRUE(host->calls.empty());
    EXPECT_FALSE(engine::HostBridge::Call<std::int32_t>("U", "version", {}));
}

}  // namespace
