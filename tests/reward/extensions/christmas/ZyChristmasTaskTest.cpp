/*
 * Plays the tree event from level-ups to shakes and on to the reward box, using scripted replies
 * and time advanced frame by frame. The task model counts finished levels and turns them into
 * shakes once its configuration has arrived; the entrance shows a badge for waiting shakes, and
 * the page spends them and moves between the trees. The model is a singleton shared by all three,
 * so tests often set its counters directly before opening the page. Animations, toasts and adverts
 * end later than the click that starts them, and several tests close a view in between to check
 * that the late ending does nothing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "reward/core/RewardNetTest.h"
#include "reward/core/views/SDKUIManager.h"
#include "reward/core/AdRebateModel.h"
#include "reward/extensions/christmas/ZyChristmasBoxModel.h"
#include "reward/extensions/christmas/ZyChristmasBoxView.h"
#include "reward/extensions/christmas/ZyChristmasTaskEntrance.h"
#include "reward/features/popups/ZyRewardView.h"
#include "reward/extensions/christmas/ZyChristmasTaskModel.h"
#include "reward/extensions/christmas/ZyChristmasTaskView.h"

namespace {

// The configuration travels as a JSON text inside the data's configuration member.
std::string ConfigReply(int level, const std::string& title = "Play {0} more levels") {
    // The settings are nested twice: data.config is a string, and parsing that string gives an
    // object with a config member of its own. The inner object is therefore dumped to text before
    // it goes into the reply.
    nlohmann::json inner;
    // level is the number of finished levels that earns a shake. The three trees unlock at 0, 2
    // and 5 shakes made, which the page tests rely on.
    inner["config"] = {{"level", level},
                       {"title", title},
                       {"Trees", {{{"unlockLevel", 0}, {"video", 0}}, {{"unlockLevel", 2}, {"video", 1}}, {{"unlockLevel", 5}, {"video", 0}}}}};
    nlohmann::json reply{{"status", 0}, {"data", {{"config", inner.dump()}}}};
    return reply.dump();
}

// Signs in with the event switched on. The currency symbol set here shows up in the page's reward
// text.
class ZyChristmasTaskTest : public rewardtest::RewardNetTest {
protected:
    void SetUp() override {
        RewardNetTest::SetUp();
        SignIn();
        FrameConst::loginInfo()->configDto.gameScenesMap.christmas = 1;
        FrameConst::loginInfo()->accountDto.currency = "brl";
        FrameConst::loginInfo()->accountDto.symbol = "R$";
    }
    // Takes the whole body, not just the data, so that a test can also script refused or malformed
    // replies.
    void ScriptConfig(const std::string& body) {
        Reply reply;
        reply.body = body;
        Script("POST", ConfigUrl(), reply);
    }
    static std::string ConfigUrl() { return FrameConst::ServerHost() + std::string(ZyChristmasTaskModel::kConfigPath); }
    static ZyChristmasTaskModel& Model() { return ZyChristmasTaskModel::Instance(); }
    // The frames give the configuration request and the opening of the page time to finish. The
    // result is null when no page is open, so callers assert on it before use.
    ZyChristmasTaskView* Open() {
        Model().Show(Listener("trees"));
        Frames(3);
        engine::GameObject* view = SDKUIManager::Instance().GetExtendsView(ExtendsSceneType::ChristmasTask);
        return view ? view->GetComponent<ZyChristmasTaskView>() : nullptr;
    }
    // Runs at sixty frames to the second. Adding 0.5 before the cast rounds to the nearest frame,
    // so a product just below a whole number does not lose one.
    static void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }
};

// Only the exact characters {0} count as the placeholder. In {{0}} the inner part is replaced and
// the outer braces stay, which gives {3}, while {0:D2} and an unclosed {0 are left as they are.
TEST(ZyChristmasTitle, OnlyTheLiteralFirstPlaceholderIsReplaced) {
    struct Case {
        const char* title;
        const char* out;
    };
    for (const Case& c : std::vector<Case>{{"Play {0} more levels", "Play 3 more levels"},
                                           {"{0}/{0}", "3/3"},
                                           {"{1} and {0}", "{1} and 3"},
                                           {"{{0}} {0:D2} {0", "{3} {0:D2} {0"},
                                           {"100% {x}", "100% {x}"},
                                           {"", ""}}) {
        EXPECT_EQ(ZyChristmasTaskModel::FormatTitle(c.title, "3"), c.out) << c.title;
    }
}

// Both values have to be filled in a single pass. Replacing one after the other would turn {0}{1}
// with the symbol {1} into {1}{1} and then into 2020 instead of {1}20.
TEST(ZyChristmasTitle, PageTextsFillBothPlaceholdersOnceAndNeverReadAFilledValueAsOne) {
    struct Case {
        const char* format;
        const char* first;
        const char* second;
        const char* out;
    };
    for (const Case& c : std::vector<Case>{{"Win up to {0}{1}", "$", "100", "Win up to $100"},
                                           {"{0}{1}", "{1}", "20", "{1}20"},  // a symbol that looks like a token
                                           {"{1} of {0}", "3", "{0}", "{0} of 3"},
                                           {"{{0}} {2} {", "a", "b", "{a} {2} {"},
                                           {"", "a", "b", ""}}) {
        EXPECT_EQ(ZyChristmasTaskView::Fill(c.format, c.first, c.second), c.out) << c.format;
    }
}

// The first level-up finds no configuration and requests it. Two levels are counted by the time
// the reply brings a level of 1, yet it grants one shake and sets the count back to 0, with
// nothing carried over.
TEST_F(ZyChristmasTaskTest, TheFirstLevelUpFetchesTheConfigurationAndMayAlreadyEarnAShake) {
    ScriptConfig(ConfigReply(1));
    std::vector<int> raised;
    ZyChristmasTaskModel::ShakeTimeUpdate().Subscribe([&raised](int v) { raised.push_back(v); });
    Model().AddChristmasTaskLevel();
    Model().AddChristmasTaskLevel();  // while the request runs: counted, no second request
    EXPECT_EQ(SentTo(ConfigUrl()), 1u);
    Frames(2);
    EXPECT_EQ(Model().level(), 1);
    EXPECT_EQ(Model().CanShakeTimes(), 1);
    EXPECT_EQ(Model().currentLevel(), 0);
    // The configuration is known now, so this level earns its shake immediately, without a request
    // or a frame.
    Model().AddChristmasTaskLevel();
    EXPECT_EQ(Model().CanShakeTimes(), 2);
    EXPECT_EQ(raised, (std::vector<int>{1, 2}));
    Model().SetCanShakeTimes(0);  // a decrease raises nothing
    // The list still holds just 1 and 2, because listeners are told about increases and not about
    // the drop to 0.
    EXPECT_EQ(raised.size(), 2u);

    // Switched off: nothing is counted.
    FrameConst::loginInfo()->configDto.gameScenesMap.christmas = 0;
    Model().AddChristmasTaskLevel();
    EXPECT_EQ(Model().currentLevel(), 0);
}

TEST_F(ZyChristmasTaskTest, AFailedConfigurationKeepsTheLevelCountedAndAsksAgainNextTime) {
    // The replies fail at different stages: the server refuses, the inner configuration text is
    // not valid JSON, or the configuration is missing altogether.
    for (const std::string& bad : {std::string(R"({"status":4,"message":"off"})"), std::string(R"({"status":0,"data":{"config":"{oops"}})"),
                                   std::string(R"({"status":0,"data":{}})")}) {
        SCOPED_TRACE(bad);
        ScriptConfig(bad);
        // Requests add up over the loop, so each round is compared with the number sent before it.
        const std::size_t before = SentTo(ConfigUrl());
        Model().AddChristmasTaskLevel();
        Frames(2);
        EXPECT_EQ(SentTo(ConfigUrl()), before + 1);
        // Leaving the level at kNoLevel and clearing isLoading is what lets the next level-up ask
        // again. A flag left set would block the following round.
        EXPECT_EQ(Model().level(), ZyChristmasTaskModel::kNoLevel);
        EXPECT_FALSE(Model().isLoading);
    }
    // One level from each of the three failed rounds has been kept.
    EXPECT_EQ(Model().currentLevel(), 3);
}

TEST_F(ZyChristmasTaskTest, TheEntranceGlowsForWaitingShakesAndIsReArmedByNewOnes) {
    engine::GameObject* button = engine::GameObject::Create("Tree");
    button->AddComponent<engine::Button>();
    engine::GameObject* badge = engine::GameObject::Create("Badge", button->transform());
    badge->SetActive(false);
    auto* entrance = button->AddComponent<ZyChristmasTaskEntrance>();
    // The badge is assigned before the first frame runs, so the entrance has it when it first
    // updates.
    entrance->tips = badge;
    Frames(1);
    EXPECT_TRUE(button->activeSelf());
    EXPECT_FALSE(badge->activeSelf());
    EXPECT_FALSE(entrance->showTips);
    Model().SetCanShakeTimes(1);
    EXPECT_TRUE(badge->activeSelf());
    // A click puts the badge out although the shake is still waiting. Raising the count to 2
    // lights it again.
    entrance->OnClick();
    EXPECT_FALSE(badge->activeSelf());
    Model().SetCanShakeTimes(2);
    EXPECT_TRUE(badge->activeSelf());
    // The show event is reported once, however often the badge goes on and off.
    EXPECT_EQ(Reports(ZyChristmasTaskEntrance::kShowEvent).size(), 1u);

    FrameConst::loginInfo()->configDto.gameScenesMap.christmas = 0;
    entrance->FlushUI();
    EXPECT_FALSE(button->activeSelf());
}

TEST_F(ZyChristmasTaskTest, WithoutShakesTheToastShowsTheRemainingLevelsAndASecondOnlyReplacesIt) {
    ScriptConfig(ConfigReply(4, "Only {0} levels to go {1}"));
    ZyChristmasTaskView* view = Open();
    ASSERT_NE(view, nullptr);
    // With a level of 4 and 1 already counted, 3 remain. The server's title also contains {1},
    // which has to stay as text.
    Model().SetCurrentLevel(1);
    view->ShakeClick();
    EXPECT_EQ(view->contentText->text(), "Only 3 levels to go {1}");
    EXPECT_TRUE(view->running);
    ASSERT_EQ(Reports(ZyChristmasTaskView::kShakeEvent).size(), 1u);
    EXPECT_EQ(Reports(ZyChristmasTaskView::kShakeEvent)[0]["status"], "not_shaken");
    // Trees are reported counting from 1, while currentIndex starts at 0.
    EXPECT_EQ(Reports(ZyChristmasTaskView::kShakeEvent)[0]["tree"], "1");
    Seconds(1);
    Model().SetCurrentLevel(2);
    view->ShakeClick();
    EXPECT_EQ(view->contentText->text(), "Only 2 levels to go {1}");
    // By now 2.4 seconds have passed since the first click but just 1.4 since the second. The
    // toast is over all the same, so the second click changed the text without restarting the
    // time.
    Seconds(1.4);  // the first toast's time ends it
    EXPECT_FALSE(view->running);
    EXPECT_FLOAT_EQ(view->canvasGroup->alpha, 0.f);
    EXPECT_EQ(view->rewardText->text(), "Win up to R$50");
}

TEST_F(ZyChristmasTaskTest, AShakeThatReachesTheNextTreeMovesThePageThereAndTheEndsStayPut) {
    ScriptConfig(ConfigReply(1));
    // One shake made is one short of the second tree's 2, so the next shake unlocks it. The
    // counters are set before opening so that the page starts out from them.
    Model().SetHasShakeTimes(1);
    Model().SetCanShakeTimes(2);
    ZyChristmasTaskView* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->currentIndex, 0);
    view->LastClick();  // ignored on the first tree
    EXPECT_EQ(view->currentIndex, 0);
    view->ShakeClick();
    // The lock lasts as long as the shake and keeps the arrows from changing the tree underneath
    // it.
    EXPECT_TRUE(view->isLockView);
    view->NextClick();  // locked during the shake
    EXPECT_EQ(view->currentIndex, 0);
    // Long enough for the shake to end, which raises the count to 2 and moves the page to index 1,
    // reported as tree 2.
    Seconds(0.9);
    EXPECT_EQ(Model().HasShakeTimes(), 2);
    EXPECT_EQ(view->currentIndex, 1);
    EXPECT_EQ(view->unlockIndex, 1);
    ASSERT_EQ(Reports(ZyChristmasTaskView::kMoreRewardEvent).size(), 1u);
    EXPECT_EQ(Reports(ZyChristmasTaskView::kMoreRewardEvent)[0]["tree"], "2");
    // Gives the slide to the new tree time to come to rest at 0.
    Seconds(0.3);
    EXPECT_FLOAT_EQ(view->treeContent->anchoredPosition().x, 0.f);
    EXPECT_TRUE(view->shakeBtn->gameObject()->activeSelf());
    // The third tree can be looked at before its 5 shakes are made, but neither the shake button
    // nor the video button is offered there.
    view->NextClick();
    EXPECT_EQ(view->currentIndex, 2);
    EXPECT_FALSE(view->shakeBtn->gameObject()->activeSelf());  // not unlocked yet
    EXPECT_TRUE(view->videoBtn->gameObject()->activeSelf() == false);
    view->NextClick();  // ignored on the third tree
    EXPECT_EQ(view->currentIndex, 2);
    EXPECT_FALSE(view->nextBtn->gameObject()->activeSelf());
}

TEST_F(ZyChristmasTaskTest, APageClosedDuringAShakeOrAToastIgnoresWhatFollows) {
    ScriptConfig(ConfigReply(1));
    Model().SetCanShakeTimes(1);
    ZyChristmasTaskView* view = Open();
    ASSERT_NE(view, nullptr);
    view->ShakeClick();
    // The lock is lifted by hand so that it cannot hold back the close in the middle of the shake.
    view->isLockView = false;
    view->CloseClick();
    Seconds(1);  // the shake's end and the box do not run for a page that is gone
    EXPECT_EQ(SDKUIManager::Instance().GetExtendsView(ExtendsSceneType::ChristmasReward), nullptr);

    view = Open();
    ASSERT_NE(view, nullptr);
    view->ShakeClick();  // no shake left: a toast
    view->CloseClick();
    // Longer than the toast lasts, so its end falls after the page has gone and must neither touch
    // it nor bring it back.
    Seconds(3);
    EXPECT_EQ(SDKUIManager::Instance().GetExtendsView(ExtendsSceneType::ChristmasTask), nullptr);
}

}  // namespace

namespace {

// Reuses the signed-in setup and the timing helpers. Deriving from the fixture does not run the
// base fixture's tests a second time.
class ZyChristmasBoxTest : public ZyChristmasTaskTest {
protected:
    // Looks the view up again on each call and gives null once the box is closed, so tests do not
    // hold on to a pointer that closing would invalidate.
    static ZyChristmasBoxView* Box() {
        engine::GameObject* view = SDKUIManager::Instance().GetExtendsView(ExtendsSceneType::ChristmasReward);
        return view ? view->GetComponent<ZyChristmasBoxView>() : nullptr;
    }
    void ScriptRebate(double addCoin) {
        Reply reply;
        reply.body = R"({"status":0,"data":{"addCoin":)" + std::to_string(addCoin) + R"(,"coins":10,"bonus":1}})";
        Script("POST", FrameConst::ServerHost() + std::string(AdRebateModel::kRebatePath), reply);
    }
};

TEST_F(ZyChristmasBoxTest, TheOpenedBoxPaysAfterTheAdvertAndClosesWhenTheRewardAnswered) {
    ZyChristmasBoxModel::Instance().Show(nullptr);
    Frames(1);
    ASSERT_NE(Box(), nullptr);
    EXPECT_EQ(Reports(ZyChristmasBoxView::kPageShowEvent).size(), 1u);
    // The rebate reply has to be scripted before the advert ends, because the reward request
    // follows from it.
    ScriptRebate(30);
    Box()->OpenBox();
    EXPECT_TRUE(Box()->isLockView);
    // Covers the opening animation; the lock is released at its end, and the advert can then be
    // answered.
    Seconds(0.9);
    EXPECT_FALSE(Box()->isLockView);
    // The advert reports the earned reward first and its closing second. The 30 coins come from
    // the rebate reply.
    Answer("rewardFinish");
    Answer("close");
    Frames(3);
    EXPECT_EQ(Box(), nullptr);
    EXPECT_EQ(ZyRewardView::rewardCoins, 30);

    // A box closed before the reward answered is left alone by it.
    ZyChristmasBoxModel::Instance().Show(nullptr);
    Frames(1);
    ASSERT_NE(Box(), nullptr);
    Box()->OpenBox();
    Seconds(0.9);
    // The advert's id is kept because its closing is sent by hand below, after the box has gone.
    const std::string advert = host->LastId();
    Answer("rewardFinish");
    // Closes the box between the earned reward and the advert's closing. The late callback must
    // not reopen it or leave the reward flow running.
    Box()->CloseBox(true);
    gaming->SDKCallBack(advert + "|close");
    Frames(3);
    EXPECT_EQ(Box(), nullptr);
    EXPECT_FALSE(ZyRewardView::IsFlowRunning());
}

}  // namespace
