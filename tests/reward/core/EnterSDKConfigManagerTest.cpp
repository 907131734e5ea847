#include "reward/core/EnterSDKConfigManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "reward/core/RewardNetTest.h"

namespace {

using engine::HttpTexts;

constexpr const char* kReply = R"({"status":0,"data":{"needCustomCoin":1,
    "announceConfig":{"marquee":{"content":"hi","interval":120}},
    "gameSceneConfigList":[{"gameCode":"Openbox__float","firstTimes":4,"lockInterval":9,"lockTimes":3,
                            "levelMaxPerRound":2,"levelMaxPerDay":20,"doubles":1},
                           {"gameCode":"Slot","firstTimes":1,"levelMaxPerDay":30},
                           {"gameCode":"Slot","firstTimes":99}]}})";

class EnterSDKConfigManagerTest : public rewardtest::RewardNetTest {
protected:
    static std::string Url() { return FrameConst::ServerHost() + std::string(EnterSDKConfigManager::kScenePath); }
    // Asks for the configuration and writes what the caller heard: "config", "none" or nothing yet.
    void Ask(std::vector<std::string>& heard, std::string tag) {
        EnterSDKConfigManager::Instance().GetConfig(
            [&heard, tag](const ZyEnterSdkConfig* config) { heard.push_back(tag + (config ? ":config" : ":none")); });
    }
};

TEST_F(EnterSDKConfigManagerTest, CallersWaitingForOneFetchAreAllAnsweredOnceAndLaterOnesFromTheCache) {
    SignIn();
    Script(HttpTexts::kPost, Url(), Reply::Ok(kReply).AfterFrames(2));
    std::vector<std::string> heard;
    engine::LogCapture log;
    Ask(heard, "a");
    Ask(heard, "b");
    EnterSDKConfigManager::Instance().GetConfig(nullptr);  // no action: only waits
    EXPECT_TRUE(EnterSDKConfigManager::Instance().isLoading);
    Frames(4);
    ASSERT_EQ(fake->Sent().size(), 1u);
    EXPECT_EQ(fake->Sent()[0].body, "{}");
    EXPECT_EQ(heard, (std::vector<std::string>{"a:config", "b:config"}));
    Ask(heard, "c");  // from the cache, at once
    EXPECT_EQ(heard.back(), "c:config");
    EXPECT_EQ(fake->Sent().size(), 1u);

    EnterSDKConfigManager& manager = EnterSDKConfigManager::Instance();
    EXPECT_FALSE(manager.isLoading);
    EXPECT_EQ(manager._zyEnterSdkConfig->needCustomCoin, 1);
    EXPECT_EQ(manager._zyEnterSdkConfig->announceConfig->marquee->content, "hi");
    const ZyGameSceneConfig floatBox = manager.GetGameSceneConfig("Openbox__float");
    EXPECT_EQ(floatBox.firstTimes, 4);
    EXPECT_EQ(floatBox.levelMaxPerDay, 20);
    // A repeated game code keeps its first record, with a warning.
    EXPECT_EQ(manager.GetGameSceneConfig("Slot").firstTimes, 1);
    EXPECT_TRUE(log.Contains(EnterSDKConfigManager::kRepeatedCodeLog, engine::LogLevel::Warning));
}

TEST_F(EnterSDKConfigManagerTest, AFailedFetchAnswersEveryWaitingCallerOnceWithNoneAndTheNextAskFetchesAgain) {
    SignIn();
    const std::vector<std::pair<const char*, Reply>> failures = {
        {"transport", Reply::Fail(engine::HttpErrorKind::Connect, "refused")},
        {"refused", Reply::Ok(R"({"status":5,"message":"no"})")},
        {"malformed", Reply::Ok(R"({"status":0,"data":)")},
        {"wrong types", Reply::Ok(R"({"status":0,"data":{"gameSceneConfigList":"x"}})")},
        {"http 500", Reply::Status(500, "down")},
    };
    for (const auto& [name, reply] : failures) {
        SCOPED_TRACE(name);
        fake->ClearSent();
        Script(HttpTexts::kPost, Url(), reply);
        std::vector<std::string> heard;
        Ask(heard, "a");
        Ask(heard, "b");
        Frames(2);
        EXPECT_EQ(heard, (std::vector<std::string>{"a:none", "b:none"}));
        EXPECT_FALSE(EnterSDKConfigManager::Instance()._zyEnterSdkConfig);
        EXPECT_FALSE(EnterSDKConfigManager::Instance().isLoading);
        EXPECT_EQ(fake->Sent().size(), 1u);
    }
    // Not cached: the next ask fetches again, and now succeeds.
    Script(HttpTexts::kPost, Url(), Reply::Ok(kReply));
    std::vector<std::string> heard;
    Ask(heard, "later");
    Frames(2);
    EXPECT_EQ(heard, std::vector<std::string>{"later:config"});
}

TEST_F(EnterSDKConfigManagerTest, ACallerThatAsksAgainFromItsAnswerIsAnsweredByTheNextFetchNotDropped) {
    SignIn();
    Script(HttpTexts::kPost, Url(), Reply::Ok(R"({"status":5})"));
    std::vector<std::string> heard;
    EnterSDKConfigManager::Instance().GetConfig([this, &heard](const ZyEnterSdkConfig* config) {
        heard.push_back(config ? "first:config" : "first:none");
        Script(HttpTexts::kPost, Url(), Reply::Ok(kReply));
        Ask(heard, "again");  // a retry from inside the answer
    });
    Ask(heard, "other");
    Frames(4);
    EXPECT_EQ(heard, (std::vector<std::string>{"first:none", "other:none", "again:config"}));
    EXPECT_EQ(fake->Sent().size(), 2u);
}

TEST_F(EnterSDKConfigManagerTest, BeforeTheLoginTheFetchFailsAtOnceAndLeavesNothingLoading) {
    std::vector<std::string> heard;
    Ask(heard, "a");
    EXPECT_EQ(heard, std::vector<std::string>{"a:none"});
    EXPECT_FALSE(EnterSDKConfigManager::Instance().isLoading);
    EXPECT_TRUE(fake->Sent().empty());
}

TEST_F(EnterSDKConfigManagerTest, AGameCodeWithoutARecordGetsAFreshDefaultEveryTime) {
    struct Case {
        const char* code;
        int firstTimes, lockInterval, lockTimes;
    };
    const Case cases[] = {{"Openbox__float", 2, 30, 2},
                          {"Openbox__bubble", 5, 30, 5},
                          {"Openbox__offline", 0, 30, 0},
                          {"openbox__float", 0, 0, 0},  // case-sensitive
                          {"Slot", 0, 0, 0}};
    EnterSDKConfigManager& manager = EnterSDKConfigManager::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        ZyGameSceneConfig config = manager.GetGameSceneConfig(c.code);
        EXPECT_TRUE(config.gameCode.empty());
        EXPECT_EQ(config.firstTimes, c.firstTimes);
        EXPECT_EQ(config.lockInterval, c.lockInterval);
        EXPECT_EQ(config.lockTimes, c.lockTimes);
        EXPECT_EQ(config.levelMaxPerRound, 1);
        EXPECT_EQ(config.levelMaxPerDay, -1);
        EXPECT_EQ(config.firstInterstitial + config.screenInterstitial + config.doubles, 0);
        config.firstTimes = 77;
        EXPECT_EQ(manager.GetGameSceneConfig(c.code).firstTimes, c.firstTimes);
    }
}

}  // namespace
