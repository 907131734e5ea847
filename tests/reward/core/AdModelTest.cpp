/*
 * Follows adverts from AdModel::Play through the SDKGaming behaviour to a scripted host and back.
 * A play makes one host call that carries an id; the host's answer comes in through SDKCallBack as
 * "id|answer" and runs the callback of that play. Along the way the tests check the count of
 * finished adverts, the loading view shown while waiting, and the banner counter. The host records
 * its calls, so a test can see both what was sent and what was not.
 */
#include "reward/core/AdModel.h"

#include <gtest/gtest.h>

#include <optional>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "foundation/FoundationTestUtil.h"
#include "reward/core/PlatformUtil.h"
#include "reward/core/SDKGaming.h"
#include "reward/core/ScriptedHost.h"
#include "reward/core/views/SDKUIManager.h"
#include "reward/extensions/core/UserScoreStore.h"
#include "reward/extensions/newcomer/ZyNewcomerWelfareEntrance.h"

namespace {

// The bridge against a scripted host, with the SDK host behaviour taking its answers.
class AdModelTest : public foundationtest::FoundationTest {
protected:
    void SetUp() override {
        FoundationTest::SetUp();
        // Attached before the behaviour is created, because the behaviour calls the host as it
        // starts.
        host = std::make_shared<rewardtest::ScriptedHost>();
        JavaHost::Attach(host);
        gaming = engine::GameObject::Create("SDKGaming")->AddComponent<SDKGaming>();
        host->calls.clear();  // the behaviour's own start-up call is no play
        // Finished adverts are counted only while the programme runs, so AdsCounted would stay at
        // 0 without this.
        ZyNewcomerWelfareEntrance::SetNewcomerWelfareGuide(ZyNewcomerWelfareEntrance::kRunning);
    }
    void TearDown() override {
        // The host stays attached until the base has finished its own teardown.
        FoundationTest::TearDown();
        JavaHost::Attach(nullptr);
    }
    // Answers the latest play. A test with several plays open keeps their ids and calls
    // SDKCallBack itself.
    void Answer(const std::string& answer) { gaming->SDKCallBack(host->LastId() + "|" + answer); }
    // Finished adverts counted towards the newcomer task (the programme runs in these tests).
    static int AdsCounted() {
        return UserScoreStore::GetNewcomerWelfareData(UserScoreStore::NewcomerWelfareTaskType::ad_num);
    }
    // One callback for each of the six kinds, which appends the kind's name to heard. Plays made
    // with it share that list, so heard shows the order over all of them.
    AdModel::Callbacks Recording() {
        AdModel::Callbacks callbacks;
        for (adCallbackType kind :
             {adCallbackType::loadShow, adCallbackType::loadFail, adCallbackType::close, adCallbackType::willShowFail,
              adCallbackType::playFinish, adCallbackType::rewardFinish})
            callbacks[kind] = [this, kind] { heard.emplace_back(AdModel::Name(kind)); };
        return callbacks;
    }

    std::shared_ptr<rewardtest::ScriptedHost> host;
    SDKGaming* gaming = nullptr;
    std::vector<std::string> heard;
};

TEST_F(AdModelTest, APlayIsOneHostCallWithTheKindAsNumberAndTheBannerByName) {
    AdModel::Play("Bonus", AdType::Interstitial, BannerType::size_smart, std::nullopt);
    ASSERT_EQ(host->calls.size(), 1u);
    const auto& call = host->calls[0];
    EXPECT_EQ(call.className, PlatformUtilAndroid::kUtilsClassName);
    EXPECT_EQ(call.method, PlatformUtilAndroid::kPlayAdMethod);
    ASSERT_EQ(call.args.size(), 5u);
    EXPECT_EQ(std::get<JavaObject>(call.args[0]).handle, rewardtest::ScriptedHost::kActivity);
    EXPECT_EQ(std::get<std::string>(call.args[1]), "Bonus");
    // The advert kind as a number. The last argument is "1" too, but that is the value
    // bindCallBack hands out as its first id.
    EXPECT_EQ(std::get<std::string>(call.args[2]), "1");
    EXPECT_EQ(std::get<std::string>(call.args[3]), "size_smart");
    EXPECT_EQ(std::get<std::string>(call.args[4]), "1");
    // Without callbacks the answers still count a finished advert.
    Answer("playFinish");
    EXPECT_TRUE(AdModel::IsRewardCounted());
}

TEST_F(AdModelTest, EachCallbackRunsAtMostOnceAndAFinishedAdvertCountsOnce) {
    AdModel::Play("Wheel", AdType::reward, BannerType::size_smart, Recording());
    EXPECT_FALSE(AdModel::IsRewardCounted());
    engine::LogCapture log;
    // Both finish answers belong to one advert, so each runs its callback but the advert counts
    // once. The repeated rewardFinish and close run nothing.
    for (const char* answer : {"loadShow", "playFinish", "rewardFinish", "rewardFinish", "close", "close"})
        Answer(answer);
    EXPECT_EQ(heard, (std::vector<std::string>{"loadShow", "playFinish", "rewardFinish", "close"}));
    EXPECT_TRUE(AdModel::IsRewardCounted());
    EXPECT_EQ(AdsCounted(), 1);

    // An unknown answer runs nothing; the case matters.
    heard.clear();
    // A new play has callbacks that have not run yet.
    AdModel::Play("Wheel", AdType::reward, BannerType::size_smart, Recording());
    Answer("Close");
    Answer("");
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(log.Contains(AdModel::kUnknownAnswer, engine::LogLevel::Error));
    // The unknown answers did not use up the play: a valid one still gets through.
    Answer("loadFail");
    EXPECT_EQ(heard, std::vector<std::string>{"loadFail"});
}

TEST_F(AdModelTest, OverlappingPlaysEachCountTheirOwnFinishedAdvertOnce) {
    auto counted = [] { return AdsCounted(); };
    AdModel::Play("First", AdType::reward, BannerType::size_smart, Recording());
    // Kept because LastId moves on with the next play.
    const std::string first = host->LastId();
    gaming->SDKCallBack(first + "|playFinish");
    EXPECT_EQ(counted(), 1);
    AdModel::Play("Second", AdType::reward2, BannerType::size_smart, Recording());
    const std::string second = host->LastId();
    // The flag speaks for the latest play, so starting the second one resets it although the first
    // has counted.
    EXPECT_FALSE(AdModel::IsRewardCounted());
    // The first play's later finish belongs to the first play, which has counted already.
    gaming->SDKCallBack(first + "|rewardFinish");
    // Traced: the first play's playFinish makes 1 and its rewardFinish adds nothing. The second
    // play's rewardFinish then makes 2, and its playFinish adds nothing. All four callbacks run
    // all the same.
    EXPECT_EQ(counted(), 1);
    EXPECT_FALSE(AdModel::IsRewardCounted());
    gaming->SDKCallBack(second + "|rewardFinish");
    gaming->SDKCallBack(second + "|playFinish");
    EXPECT_EQ(counted(), 2);
    EXPECT_TRUE(AdModel::IsRewardCounted());
    EXPECT_EQ(heard, (std::vector<std::string>{"playFinish", "rewardFinish", "rewardFinish", "playFinish"}));
    // Outside the programme nothing is counted.
    ZyNewcomerWelfareEntrance::SetNewcomerWelfareGuide(ZyNewcomerWelfareEntrance::kOver);
    AdModel::Play("Third", AdType::reward, BannerType::size_smart, std::nullopt);
    Answer("playFinish");
    EXPECT_EQ(counted(), 2);
    EXPECT_EQ(AdModel::BannerFilter(),
              (std::array<std::string, 5>{"Log", "Loading", "FloatBox", "BubbleBox", "AdLoad"}));
}

TEST_F(AdModelTest, AHostThatFailsLeavesThePlayUnansweredWithAWarning) {
    // Makes the scripted host fail for this one method, so the play's call is lost and no callback
    // runs.
    host->failing = std::string(PlatformUtilAndroid::kPlayAdMethod);
    engine::LogCapture log;
    AdModel::Play("Wheel", AdType::reward, BannerType::size_smart, Recording());
    EXPECT_TRUE(log.Contains(PlatformUtilAndroid::kCallFailedPrefix));
    EXPECT_TRUE(heard.empty());

    // No host at all: the same.
    JavaHost::Attach(nullptr);
    // After the reset no SDKGaming is found either, so the first play warns about that. Only once
    // a new behaviour exists does the next play get as far as the absent host, with a different
    // warning.
    engine::Engine::Reset();  // a new bridge, built without a host
    log.Clear();
    AdModel::Play("Wheel", AdType::reward, BannerType::size_smart, Recording());
    EXPECT_TRUE(log.Contains(PlatformUtilAndroid::kNoSdkGaming));
    gaming = engine::GameObject::Create("SDKGaming")->AddComponent<SDKGaming>();
    AdModel::Play("Wheel", AdType::reward, BannerType::size_smart, Recording());
    EXPECT_TRUE(log.Contains(JavaHost::kNoHost));
    EXPECT_TRUE(heard.empty());
}

TEST_F(AdModelTest, HostMessagesReachTheCallbackOfTheirId) {
    std::vector<std::string> first, second;
    // Ids are texts counting up from 1. A bound callback stays bound: each of the two below is
    // called twice.
    EXPECT_EQ(gaming->bindCallBack([&](const std::string& a) { first.push_back(a); }), "1");
    EXPECT_EQ(gaming->bindCallBack([&](const std::string& a) { second.push_back(a); }), "2");
    // An id without a separator gives the callback an empty text.
    gaming->SDKCallBack("1");
    gaming->SDKCallBack("1|0");
    gaming->SDKCallBack("2|0|{\"a\":1}");
    gaming->SDKCallBack("2|0|x|y|z|w");
    EXPECT_EQ(first, (std::vector<std::string>{"", "0"}));
    // Everything after the id goes on whole: no field of an answer is dropped.
    EXPECT_EQ(second, (std::vector<std::string>{"0|{\"a\":1}", "0|x|y|z|w"}));
    engine::LogCapture log;
    // No callback has the id 9, so the message is only logged as an error.
    gaming->SDKCallBack("9|close");
    EXPECT_TRUE(log.Contains(SDKGaming::kUnknownIdLog, engine::LogLevel::Error));
}

TEST_F(AdModelTest, APlayCoversTheScreenWithTheAdvertLoadingViewUntilTheFirstAnswer) {
    AdModel::Play("Wheel", AdType::reward, BannerType::size_smart, Recording());
    // Play itself shows the view, before any answer has come.
    EXPECT_TRUE(SDKUIManager::Instance().IsShow(SceneType::AdLoad));
    Answer("loadShow");
    EXPECT_FALSE(SDKUIManager::Instance().IsShow(SceneType::AdLoad));
    Answer("close");  // hiding a hidden view does nothing
    EXPECT_EQ(heard, (std::vector<std::string>{"loadShow", "close"}));
    // The advert-loading view never touches the banner.
    EXPECT_EQ(host->calls.size(), 1u);
}

TEST_F(AdModelTest, TheBannerCountsTheViewsThatHideIt) {
    // Both helpers count recorded calls by method name, over the whole test.
    auto shows = [this] {
        return std::count_if(host->calls.begin(), host->calls.end(),
                             [](const auto& call) { return call.method == PlatformUtilAndroid::kShowBannerMethod; });
    };
    auto hides = [this] {
        return std::count_if(host->calls.begin(), host->calls.end(),
                             [](const auto& call) { return call.method == PlatformUtilAndroid::kHideBannerMethod; });
    };
    AdModel::ShowBanner("Game");  // a first show at start puts the banner up
    EXPECT_EQ(AdModel::ShowBannerCount(), 1);
    EXPECT_EQ(shows(), 1);
    // Each view takes one off and calls the host: 1 - 3 = -2.
    for (const char* view : {"PopupBox", "Withdraw", "PointsMall"}) AdModel::HideBanner(view);
    EXPECT_EQ(AdModel::ShowBannerCount(), -2);
    EXPECT_EQ(hides(), 3);
    // The two shows bring the count from -2 to 0. The banner is put up only when the count reaches
    // 1, so the host hears nothing yet.
    AdModel::ShowBanner("PointsMall");
    AdModel::ShowBanner("Withdraw");
    EXPECT_EQ(shows(), 1);  // still hidden behind one view
    AdModel::ShowBanner("PopupBox");
    EXPECT_EQ(AdModel::ShowBannerCount(), 1);
    EXPECT_EQ(shows(), 2);
    // The count is capped at 1. Without the cap an extra show would have to be matched by an extra
    // hide before the banner counted as hidden.
    AdModel::ShowBanner("PopupBox");  // never above 1, but shown again
    EXPECT_EQ(AdModel::ShowBannerCount(), 1);
    EXPECT_EQ(shows(), 3);
    // Views of the filter never touch it.
    const std::size_t calls = host->calls.size();
    // A hide followed by a show would cancel out in the count, so the number of host calls is
    // compared as well.
    for (const char* view : {"Log", "Loading", "FloatBox", "BubbleBox", "AdLoad"}) {
        AdModel::HideBanner(view);
        AdModel::ShowBanner(view);
    }
    EXPECT_EQ(AdModel::ShowBannerCount(), 1);
    EXPECT_EQ(host->calls.size(), calls);
    // Showing and hiding pass nothing to the host, not even the name of the view.
    for (const auto& call : host->calls) EXPECT_TRUE(call.args.empty()) << call.method;
}

TEST(AdModelWatchedTest, OnlyAFinishedPlayBeforeTheCloseCountsAsWatched) {
    // What the host answers in order, then how often the failure callback should run and what the
    // close callback should be told; no value means that it never runs.
    struct Case {
        std::vector<adCallbackType> answers;
        int failures;
        std::optional<bool> closedWatched;
    };
    // Either finish answer is enough to count as watched, even without a loadShow. A close alone
    // reports false, and both kinds of failure end in the failure callback without a close.
    const std::vector<Case> cases{
        {{adCallbackType::loadShow, adCallbackType::playFinish, adCallbackType::close}, 0, true},
        {{adCallbackType::rewardFinish, adCallbackType::close}, 0, true},
        {{adCallbackType::loadShow, adCallbackType::close}, 0, false},
        {{adCallbackType::loadFail}, 1, std::nullopt},
        {{adCallbackType::willShowFail}, 1, std::nullopt},
    };
    for (const auto& c : cases) {
        int failures = 0;
        std::optional<bool> closed;
        // Made anew for each case, so a finish in one cannot count for the next.
        auto callbacks = AdModel::WatchedCallbacks([&failures] { ++failures; }, [&closed](bool watched) { closed = watched; });
        // The callbacks are run directly, with no host or behaviour between, so this test needs no
        // fixture. at throws if a kind has no callback.
        for (adCallbackType answer : c.answers) callbacks.at(answer)();
        EXPECT_EQ(failures, c.failures);
        EXPECT_EQ(closed, c.closedWatched);
    }
}

}  // namespace
