#include "app/DesktopHost.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/host/ScriptedHost.h"
#include "reward/core/HeaderUtils.h"
#include "reward/core/JavaHost.h"
#include "reward/core/LocalHostHttp.h"
#include "reward/core/PlatformUtil.h"
#include "reward/core/SDKGaming.h"

namespace {

using Json = nlohmann::json;
using Android = PlatformUtilAndroid;

constexpr const char* kKey = "desktop-host-test-key";
constexpr const char* kLoginConfig = R"({"prdid":"10001","channel":"local","cversion":"7"})";

std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const auto end = text.find('|', start);
        fields.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return fields;
        start = end + 1;
    }
}

// The game's host set-up on the real clock: the server checks the login's time stamp.
class DesktopHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::Prefs::UseInMemory();
        JavaHost::Attach(nullptr);
        gaming = engine::GameObject::Create(std::string(SDKGaming::kHostObjectName))->AddComponent<SDKGaming>();
        char pattern[] = "/tmp/slotgame-desktop-host-XXXXXX";
        dir = mkdtemp(pattern);
    }
    void TearDown() override {
        engine::Engine::Reset();
        JavaHost::Attach(nullptr);
        std::filesystem::remove_all(dir);
    }
    static LocalHostSettings Settings() {
        LocalHostSettings settings;
        settings.signingKey = kKey;
        return settings;
    }
    // One bridge call answered through SDKGaming, as the reward layer makes it; the answer heard
    // once the host's reply has arrived at the next frame.
    std::string Ask(DesktopHost& desktop, std::string_view method, std::vector<JavaValue> args) {
        std::vector<std::string> heard;
        args.push_back(gaming->bindCallBack([&heard](const std::string& answer) { heard.push_back(answer); }));
        JavaHost::Current()->CallStatic(Android::kUtilsClassName, method, args);
        desktop.WaitIdle();
        EXPECT_TRUE(heard.empty());  // never inside the call
        engine::Engine::Tick(1.f / 60.f);
        EXPECT_EQ(heard.size(), 1u);
        return heard.empty() ? std::string() : heard.front();
    }
    std::string Login(DesktopHost& desktop) { return Ask(desktop, Android::kSDKInitMethod, {std::string(kLoginConfig)}); }

    SDKGaming* gaming = nullptr;
    std::string dir;
};

TEST_F(DesktopHostTest, TheGameLogsInAtTheRewardServerItStartedAndStopsItAtTheEnd) {
    // By default the server runs inside the game; a named program runs it as a child instead.
    for (const std::string& program : {std::string(), std::string(REWARD_SERVER_PROGRAM)}) {
        SCOPED_TRACE(program.empty() ? "inside the game" : program);
        engine::LogCapture log;
        DesktopHost::Options options;
        options.program = program;
        options.dataFile = dir + "/" + std::to_string(program.size()) + std::string(DesktopHost::kDataFile);
        std::string host;
        std::int64_t userId = 0;
        {
            DesktopHost desktop(Settings(), options);
            ASSERT_TRUE(desktop.startedServer());
            EXPECT_EQ(desktop.embeddedServer() != nullptr, program.empty());
            host = desktop.serverHost();
            EXPECT_EQ(host.rfind(DesktopHost::kHostPrefix, 0), 0u) << host;
            EXPECT_EQ(JavaHost::Current(), desktop.host());
            EXPECT_EQ(desktop.host()->settings().rewardServerHost, host);
            EXPECT_TRUE(log.Contains(std::string(DesktopHost::kStarted) + host, engine::LogLevel::Info));

            const std::vector<std::string> first = Split(Login(desktop));
            ASSERT_EQ(first.size(), 3u);
            EXPECT_EQ(first[0], "1");
            const Json info = Json::parse(first[1]);
            EXPECT_TRUE(info["accountDto"]["newUser"].get<bool>());
            userId = info["accountDto"]["userId"].get<std::int64_t>();
            EXPECT_GT(userId, 0);
            // The server signed the header with the key the game gave it.
            const Json header = Json::parse(first[2]);
            EXPECT_EQ(header["signature"], HeaderUtils::Signature(header["prdid"].get<std::string>(),
                                                                  header["deviceId"].get<std::string>(),
                                                                  header["timestamp"].get<std::string>(), kKey));
            EXPECT_EQ(header["token"], info["accountDto"]["accessToken"]);

            const std::vector<std::string> again = Split(Ask(desktop, Android::kLoginAgainMethod, {}));
            ASSERT_EQ(again.size(), 2u);
            EXPECT_EQ(Json::parse(again[1])["accountDto"]["userId"], userId);
        }
        EXPECT_EQ(JavaHost::Current(), nullptr);
        LocalHostHttp http(host, 2000);
        LocalHostHttp::Reply reply;
        http.Post(std::string(LocalHost::kLoginPath), {}, "{}", [&reply](LocalHostHttp::Reply r) { reply = std::move(r); });
        http.WaitIdle();
        EXPECT_FALSE(reply.replied);  // stopped with the game

        // The next run's server finds the player in its store; without a store every run is new.
        {
            DesktopHost desktop(Settings(), options);
            const Json info = Json::parse(Split(Login(desktop)).at(1));
            EXPECT_FALSE(info["accountDto"]["newUser"].get<bool>());
            EXPECT_EQ(info["accountDto"]["userId"], userId);
        }
        {
            DesktopHost::Options memory;
            memory.program = program;
            DesktopHost desktop(Settings(), memory);
            EXPECT_TRUE(Json::parse(Split(Login(desktop)).at(1))["accountDto"]["newUser"].get<bool>());
        }
        for (const engine::LogEntry& entry : log.Entries()) {
            EXPECT_EQ(entry.message.find(kKey), std::string::npos) << entry.message;
        }
    }
}

TEST_F(DesktopHostTest, WithoutItsServerTheLoginFailsWithTheReasonInsteadOfBeingAnsweredHere) {
    struct Case {
        const char* what;
        std::string key;
        std::string program;
        std::string reason;  // a piece of the error logged at start
    };
    const std::vector<Case> cases = {
        {"no signing key", "", "", std::string(DesktopHost::kNoKey)},
        {"no such program", kKey, "/no/such/reward-server", std::string(engine::ChildProcess::kExecFailed)},
        {"ends at once", kKey, "/bin/true", std::string(DesktopHost::kEndedEarly)},
        {"prints no port", kKey, "/bin/echo", std::string(DesktopHost::kNoPort) + "--port 0 --data :memory:"},
    };
    for (const Case& c : cases) {
        engine::LogCapture log;
        LocalHostSettings settings;
        settings.signingKey = c.key;
        DesktopHost::Options options;
        options.program = c.program;
        DesktopHost desktop(settings, options);
        EXPECT_FALSE(desktop.startedServer()) << c.what;
        EXPECT_EQ(desktop.serverHost(), "") << c.what;
        EXPECT_TRUE(log.Contains(c.reason, engine::LogLevel::Error)) << c.what;
        EXPECT_EQ(Login(desktop), "0") << c.what;
        if (!c.key.empty()) {
            EXPECT_TRUE(log.Contains(DesktopHost::kNotRunning, engine::LogLevel::Warning)) << c.what;
        }
    }
}

TEST_F(DesktopHostTest, AServerNamedInTheSettingsOrAHostAlreadyThereIsUsedAsItIs) {
    engine::LogCapture log;
    LocalHostSettings settings = Settings();
    settings.rewardServerHost = "http://127.0.0.1:1";
    {
        DesktopHost desktop(settings, {});
        EXPECT_FALSE(desktop.startedServer());
        EXPECT_EQ(desktop.serverHost(), "http://127.0.0.1:1");
        EXPECT_TRUE(log.Contains(std::string(DesktopHost::kUsingServer) + "http://127.0.0.1:1", engine::LogLevel::Info));
        EXPECT_EQ(Login(desktop), "0");  // nothing listens there
    }
    auto phone = std::make_shared<engine::ScriptedHost>();
    JavaHost::Attach(phone);
    {
        DesktopHost desktop(Settings(), {});
        EXPECT_EQ(desktop.host(), nullptr);
        EXPECT_FALSE(desktop.startedServer());
        EXPECT_EQ(JavaHost::Current(), phone.get());
    }
    EXPECT_EQ(JavaHost::Current(), phone.get());
}

TEST(DesktopHostPortTest, OnlyTheProgramsListenLineGivesAPort) {
    const std::string prefix(DesktopHost::kListeningPrefix);
    struct Case {
        std::string line;
        int port;
    };
    for (const Case& c : std::vector<Case>{{prefix + "8080", 8080},
                                           {prefix + "65535", 65535},
                                           {prefix + "1", 1},
                                           {prefix + "0", 0},
                                           {prefix + "65536", 0},
                                           {prefix + "-80", 0},
                                           {prefix + "+80", 0},
                                           {prefix + "80 ", 0},
                                           {prefix + "8o", 0},
                                           {prefix, 0},
                                           {"reward-server listening 10.0.0.1:8080", 0},
                                           {"", 0}}) {
        EXPECT_EQ(DesktopHost::PortFromLine(c.line), c.port) << c.line;
    }
}

}  // namespace
