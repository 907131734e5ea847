/*
 * Runs the loading panel against a fake network and a fake login host, and checks when it retries,
 * when it asks the user and when it moves on to the home page. The panel first needs a network,
 * then an answer from the reward layer, and a full bar as well before the home page shows. The
 * tests steer it through network->reachability and answerLogins, both set before Show when they
 * matter from the first check.
 */
#include "shell/panels/PanelLoad.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/Application.h"
#include "reward/core/PlatformUtil.h"
#include "shell/GameUtil.h"
#include "shell/ShellTestUtil.h"
#include "shell/ViewManager.h"

namespace {

class PanelLoadTest : public shelltest::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        network = std::make_shared<engine::RecordingSystemBackend>();
        engine::Application::SetBackend(network);
        host->gameObject()->AddComponent<GameUtil>();
        PanelManager::Bind(host, ViewManager::BuildPanelTable());
        // The host refuses every login, answering at the next frame (unless told to keep quiet).
        javaHost->OnCall(PlatformUtilAndroid::kSDKInitMethod,
                         [this](const engine::ScriptedHost::Call& call) -> JavaValue {
                             // Read at the time of the call, so a test can still silence the host
                             // after SetUp. The reply is the text from the call, a bar and the
                             // failure status.
                             if (answerLogins)
                                 javaHost->Send(engine::ScriptedHost::LastText(call) + "|" +
                                                std::string(PlatformUtil::kFailureStatus));
                             return {};
                         });
    }
    // The backend is shared by the whole program, so it is taken out again for the next test,
    // after the base class has torn down the objects that may use it.
    void TearDown() override {
        ShellTest::TearDown();
        engine::Application::SetBackend(nullptr);
    }
    PanelLoad* Show() { return static_cast<PanelLoad*>(PanelManager::ShowPanel(ViewManager::kLoad)->panel()); }
    static PanelModule::Ptr Modal() { return PanelManager::GetPanel(PanelManager::kModalName); }
    // IsEmpty is asked first: until the dialog has been shown once there may be no object behind
    // the module.
    static bool ModalUp() { return !Modal()->IsEmpty() && Modal()->activeSelf(); }

    std::shared_ptr<engine::RecordingSystemBackend> network;
    bool answerLogins = true;
};

TEST_F(PanelLoadTest, WithoutANetworkItChecksFiveTimesThenAsksAndEachConfirmChecksOnce) {
    network->reachability = engine::NetworkReachability::NotReachable;
    PanelLoad* load = Show();
    ASSERT_NE(load, nullptr);
    // The first check runs at once and the others a second apart. Those at 0, 1, 2 and 3 s raise
    // retry to 1, 2, 3 and 4.
    for (int second = 1; second <= 3; ++second) {
        Seconds(1.f);
        EXPECT_EQ(load->retry, second + 1) << second;
    }
    EXPECT_FALSE(ModalUp());
    Seconds(1.f);
    // The fifth check, at 4 s, asks the user instead of counting on.
    EXPECT_EQ(load->retry, 4);
    EXPECT_TRUE(ModalUp()) << "the fifth check shows the dialog";
    // Nothing more happens by itself; from here only a confirm starts another check.
    Seconds(5.f);
    EXPECT_FALSE(load->sdkLoaded);
    EXPECT_EQ(TopPanel(), PanelManager::kModalName);

    // A confirm without a network asks again; with one it starts the reward layer.
    Press(Modal()->root.Get(), PanelManager::kModalConfirmPath);
    EXPECT_TRUE(ModalUp());
    Seconds(1.1f);  // past the click guard
    network->reachability = engine::NetworkReachability::ReachableViaCarrierDataNetwork;
    Press(Modal()->root.Get(), PanelManager::kModalConfirmPath);
    EXPECT_FALSE(ModalUp());
    // The login is refused in the next frame, and that is enough for the panel to go on.
    Step(1);
    EXPECT_TRUE(load->sdkLoaded) << "a failed login counts as an answer";
    EXPECT_EQ(load->retry, 4) << "never reset";
}

TEST_F(PanelLoadTest, ANetworkThatComesUpDuringAWaitIsUsedAtTheNextCheck) {
    network->reachability = engine::NetworkReachability::NotReachable;
    PanelLoad* load = Show();
    Seconds(0.5f);
    network->reachability = engine::NetworkReachability::ReachableViaLocalAreaNetwork;
    EXPECT_FALSE(load->sdkLoaded);
    // Now 1.1 s in, just past the check at 1 s. Only the first check failed, so retry stays at 1.
    Seconds(0.6f);
    EXPECT_TRUE(load->sdkLoaded);
    EXPECT_EQ(load->retry, 1);
}

TEST_F(PanelLoadTest, TheBarFillsATenthPerFrameOnceAnsweredAndTheHomePageShowsOnce) {
    PanelLoad* load = Show();
    engine::Image* bar = load->loadProgress.Get();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->fillAmount, 0.f);
    Step(1);  // the host's answer arrives before this frame's fill
    ASSERT_TRUE(load->sdkLoaded);
    EXPECT_NEAR(bar->fillAmount, 0.1f, 1e-4f);
    // Nine frames of a tenth each leave the bar just short of full; the tenth frame fills it and
    // opens the home page.
    Step(8);
    EXPECT_NEAR(bar->fillAmount, 0.9f, 1e-4f);
    EXPECT_EQ(TopPanel(), ViewManager::kLoad);
    Step(1);
    EXPECT_TRUE(load->loadingFinished);
    EXPECT_TRUE(load->loadOver);
    EXPECT_EQ(TopPanel(), ViewManager::kHome);
    EXPECT_FALSE(PanelManager::GetPanel(ViewManager::kLoad)->activeSelf());
    // Later updates show nothing again.
    PanelManager::ShowPanel(ViewManager::kLoad);
    Step(3);
    EXPECT_EQ(TopPanel(), ViewManager::kLoad);
}

TEST_F(PanelLoadTest, ALateAnswerKeepsTheBarFullUntilItArrives) {
    answerLogins = false;  // the reward layer has not answered yet
    PanelLoad* load = Show();
    engine::Image* bar = load->loadProgress.Get();
    Seconds(1.f);
    // With no answer the bar moves by about 0.3 a second, so it is full after some 3.3 s, before
    // the next check at 3.5 s.
    EXPECT_NEAR(bar->fillAmount, 0.3f, 0.02f);
    Seconds(2.5f);
    EXPECT_TRUE(load->loadingFinished);
    EXPECT_EQ(bar->fillAmount, 1.f);
    Seconds(2.f);
    EXPECT_EQ(TopPanel(), ViewManager::kLoad);
    // Stands in for the answer. The bar is already full, so one update is enough to move on.
    load->sdkLoaded = true;
    Step(1);
    EXPECT_EQ(TopPanel(), ViewManager::kHome);
}

}  // namespace
