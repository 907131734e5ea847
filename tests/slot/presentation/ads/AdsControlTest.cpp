/*
 * Tests the ad facade, which writes a log line for each request, together with the objects that
 * ask it for ads: the interstitial hook, the lobby and the rewarded button. Because the facade
 * does not call back, requests are measured by counting log lines, and the rewarded answer is fed
 * in by hand. Start counts are stored per key and outlive the hook that made them, so tests use
 * separate object names to keep their counts apart. The last test covers the random popup opener,
 * which works through GuiController and not through the facade.
 */
#include "slot/presentation/ads/AdsControl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "slot/presentation/PresentationTestUtil.h"
#include "slot/presentation/ads/ShowInterstitialAd.h"
#include "slot/presentation/ads/ShowRewardedAd.h"
#include "slot/presentation/popups/GuiController.h"
#include "slot/presentation/popups/PopUpsController.h"
#include "slot/presentation/popups/ShowRandomGuiPopUp.h"
#include "slot/presentation/scenes/LobbyController.h"

namespace {

class AdsControlTest : public presentationtest::PresentationTest {
protected:
    static AdsControl* MakeAds(const char* name = "Ads") { return Make(name)->AddComponent<AdsControl>(); }
    // Counts the facade's interstitial log lines from now on.
    std::size_t Interstitials() const {
        // The capture runs for the whole test, so a caller interested in a single step compares
        // the value before and after it.
        std::size_t n = 0;
        for (const auto& entry : log.Entries()) {
            if (entry.message.find(AdsControl::kShowInterstitialLog) != std::string::npos) ++n;
        }
        return n;
    }
    // One start of a hook object named name under a parent named "Scene", run to its end.
    static ShowInterstitialAd* StartHook(const std::string& name, int startsPerShow, bool showOnFirstStart) {
        auto* parent = Make("Scene");
        auto* go = engine::GameObject::Create(name, parent->transform());
        // With the parent inactive, the hook is added but does not start until both settings are
        // in place. Repeating the same two names gives the same key, which is how one counter is
        // carried over several calls.
        parent->SetActive(false);
        auto* hook = go->AddComponent<ShowInterstitialAd>();
        hook->startsPerShow = startsPerShow;
        hook->showOnFirstStart = showOnFirstStart;
        parent->SetActive(true);
        Frames(5);  // the waits resume on later frames
        return hook;
    }

    // Built with the fixture, before SetUp, so messages from setup are captured too.
    engine::LogCapture log;
};

TEST_F(AdsControlTest, FacadeKeepsTheFirstInstanceAndOnlyLogs) {
    AdsControl* first = MakeAds("First");
    // Held as a weak reference, because the whole second object is expected to be destroyed within
    // a frame.
    engine::Ref<engine::GameObject> second(MakeAds("Second")->gameObject());
    Frames(1);
    EXPECT_EQ(AdsControl::Instance(), first);
    EXPECT_FALSE(second);

    // One counter serves every callback handed over, so a single call from any of them would make
    // it differ from 0.
    int calls = 0;
    auto count = [&] { ++calls; };
    first->ShowBanner();
    first->HideBanner();
    first->ShowInterstitial(count, count);
    first->ShowRewardedAd("bonus", count, count, [&](bool, std::string, double) { ++calls; });
    Frames(10);
    EXPECT_EQ(calls, 0) << "the facade never calls back";
    EXPECT_TRUE(log.Contains(AdsControl::kShowBannerLog));
    EXPECT_TRUE(log.Contains(AdsControl::kHideBannerLog));
    EXPECT_TRUE(log.Contains(std::string(AdsControl::kShowRewardedLog) + "bonus"));
    EXPECT_EQ(Interstitials(), 1u);
}

TEST_F(AdsControlTest, MusicCallbacksWithoutSoundMasterOnlyWarn) {
    // The first pair of parentheses fetches the callback and the second runs it.
    AdsControl::StopMusicCallback()();
    AdsControl::PlayMusicCallback()();
    EXPECT_TRUE(log.Contains(AdsControl::kNoSoundMasterWarning));
}

// (object name, startsPerShow, showOnFirstStart, which of seven starts ask)
struct CountCase {
    const char* name;
    int startsPerShow;
    bool showOnFirstStart;
    std::vector<int> asking;
};

// Starts a hook seven times per case, each time as a new object with the same key, so the interval
// has to come from the stored count and not from the object.
TEST_F(AdsControlTest, InterstitialHookAsksOnEveryNthStartOfItsKey) {
    MakeAds();
    // A start asks when the count stored before it divides by startsPerShow. For 3 the counts 0 to
    // 6 give starts 1, 4 and 7; without showOnFirstStart the count 0 is left out and 4 and 7
    // remain. A setting of 0 is treated as 1.
    const CountCase cases[] = {
        {"EveryStart", 1, true, {1, 2, 3, 4, 5, 6, 7}},
        {"EveryThird", 3, true, {1, 4, 7}},
        {"EveryThirdNotFirst", 3, false, {4, 7}},
        {"ZeroIsOne", 0, true, {1, 2, 3, 4, 5, 6, 7}},
    };
    for (const CountCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> asked;
        for (int start = 1; start <= 7; ++start) {
            const std::size_t before = Interstitials();
            ShowInterstitialAd* hook = StartHook(c.name, c.startsPerShow, c.showOnFirstStart);
            // StartCount is the value before this start and StoredCount the value after it, so on
            // start 4 they are 3 and 4.
            EXPECT_EQ(hook->StartCount(), start - 1);
            if (Interstitials() > before) asked.push_back(start);
            EXPECT_EQ(ShowInterstitialAd::StoredCount(hook->Key()), start);
            // The old hook has to be gone before the next one starts, or the new one would be
            // taken for a duplicate, destroy itself and count nothing.
            engine::Destroy(hook->transform()->parent()->gameObject());
            Frames(1);
        }
        EXPECT_EQ(asked, c.asking);
    }
}

TEST_F(AdsControlTest, ASecondSingleHookDestroysItselfAndCountsNothing) {
    MakeAds();
    ShowInterstitialAd* first = StartHook("SingleFirst", 1, true);
    auto* secondObject = Make("SingleSecond");
    // The key is read at once, because the hook destroys itself during the frames below and could
    // not be asked afterwards.
    const std::string secondKey = secondObject->AddComponent<ShowInterstitialAd>()->Key();
    const engine::Ref<engine::GameObject> second(secondObject);
    Frames(5);
    EXPECT_FALSE(second);
    // The duplicate must leave both counters alone: the first stays at 1 and its own key is never
    // stored.
    EXPECT_EQ(ShowInterstitialAd::StoredCount(first->Key()), 1);
    EXPECT_EQ(ShowInterstitialAd::StoredCount(secondKey), 0);
    EXPECT_EQ(Interstitials(), 1u);
}

TEST_F(AdsControlTest, InterstitialHookWaitsItsDelayAndTheFacade) {
    auto* go = Make("Delayed");
    go->SetActive(false);
    auto* hook = go->AddComponent<ShowInterstitialAd>();
    hook->delay = -2.f;  // kept at 0
    // Turned off so that the second hook further down can live beside this one.
    hook->singleTon = false;
    go->SetActive(true);
    // No facade exists yet. The hook has to keep waiting and must not use up a start that asked
    // for nothing.
    Frames(30);
    EXPECT_EQ(hook->delay, 0.f);
    EXPECT_EQ(ShowInterstitialAd::StoredCount(hook->Key()), 0) << "still waiting for a facade";
    MakeAds();
    Frames(2);
    EXPECT_EQ(Interstitials(), 1u);
    EXPECT_EQ(ShowInterstitialAd::StoredCount(hook->Key()), 1);

    auto* waiting = Make("Destroyed");
    waiting->SetActive(false);
    auto* late = waiting->AddComponent<ShowInterstitialAd>();
    late->delay = 1.f;
    late->singleTon = false;
    waiting->SetActive(true);
    // These frames have to end within the one second delay, so that the object is destroyed while
    // its start is still pending.
    Frames(30);
    // Copied before the destruction, after which late must not be used.
    const std::string key = late->Key();
    engine::Destroy(waiting);
    // Leaves time for the delay to run out, so a wait that survived its object would show up as a
    // stored count or a second request.
    Frames(60);
    EXPECT_EQ(ShowInterstitialAd::StoredCount(key), 0) << "a start cut short is not counted";
    EXPECT_EQ(Interstitials(), 1u);
}

// The start counter is static and may already have been advanced by other tests, so no fixed start
// numbers are expected. Any six starts in a row hold exactly two multiples of 3; counters 5 to 10,
// for example, ask at 6 and 9.
TEST_F(AdsControlTest, LobbyAsksOnEveryThirdStartAndSwitchesItsButtons) {
    MakeAds();
    std::vector<int> asked;
    LobbyController* lobby = nullptr;
    for (int i = 0; i < 6; ++i) {
        // Destroys the previous lobby but leaves the last one alive for the button checks below.
        if (lobby) engine::Destroy(lobby->gameObject());
        auto* go = Make("Lobby");
        go->SetActive(false);
        lobby = go->AddComponent<LobbyController>();
        lobby->showInterstitial = true;
        // The button is in place before the lobby becomes active, so the lobby can find it as a
        // child when it starts.
        engine::GameObject::CreateWith<engine::RectTransform>("Play", go->transform())->AddComponent<engine::Button>();
        go->SetActive(true);
        const std::size_t before = Interstitials();
        Frames(1);
        if (Interstitials() > before) asked.push_back(LobbyController::StartCounter());
    }
    ASSERT_EQ(asked.size(), 2u);
    for (int counter : asked) EXPECT_EQ(counter % 3, 0);

    auto* button = lobby->GetComponentInChildren<engine::Button>();
    lobby->SetControlActivity(false);
    EXPECT_FALSE(button->interactable);
    lobby->SetControlActivity(true);
    EXPECT_TRUE(button->interactable);
    engine::Destroy(button->gameObject());
    Frames(1);
    lobby->SetControlActivity(false);  // a destroyed button is skipped
    lobby->SceneLoad(1);
    EXPECT_TRUE(log.Contains(LobbyController::kNoSceneLoaderWarning));
}

TEST_F(AdsControlTest, LobbyWithoutTheSwitchNeverAsks) {
    MakeAds();
    // With the switch on, three starts in a row would bring one request whatever the counter's
    // value, so silence here is due to the switch.
    for (int i = 0; i < 3; ++i) {
        auto* lobby = Make("Lobby")->AddComponent<LobbyController>();
        Frames(1);
        engine::Destroy(lobby->gameObject());
    }
    EXPECT_EQ(Interstitials(), 0u);
}

TEST_F(AdsControlTest, RewardedButtonAsksTheFacadeAndRoutesItsAnswer) {
    auto* hook = Make("Rewarded")->AddComponent<ShowRewardedAd>();
    std::vector<std::string> events;
    hook->CompleteEvent.AddListener([&] { events.push_back("complete"); });
    hook->FailedEvent.AddListener([&] { events.push_back("failed"); });
    // Without a facade the request is dropped quietly: nothing is logged and neither event fires.
    hook->Show();  // no facade
    EXPECT_FALSE(log.Contains(AdsControl::kShowRewardedLog));
    MakeAds();
    hook->Show();
    Frames(5);
    EXPECT_TRUE(log.Contains(std::string(AdsControl::kShowRewardedLog) + std::string(ShowRewardedAd::kDefaultAdName)));
    EXPECT_TRUE(events.empty());
    // Stands in for the facade's answer: true has to reach CompleteEvent and false FailedEvent,
    // one event per answer.
    hook->OnReward(true);
    hook->OnReward(false);
    EXPECT_EQ(events, (std::vector<std::string>{"complete", "failed"}));
}

TEST_F(AdsControlTest, RandomPopUpOpensOneOfItsTemplates) {
    auto* hook = Make("Random")->AddComponent<ShowRandomGuiPopUp>();
    hook->ShowRandomPopUp();  // no GuiController, no list
    auto* gui = engine::GameObject::CreateWith<engine::RectTransform>("Gui")->AddComponent<GuiController>();
    hook->ShowRandomPopUp();  // empty list
    EXPECT_TRUE(gui->GetAllPopUps().empty());

    auto* tmplObject = engine::GameObject::CreateWith<engine::RectTransform>("Popup");
    auto* tmpl = tmplObject->AddComponent<PopUpsController>();
    tmpl->description = "gift";
    tmplObject->SetActive(false);
    hook->popUps = {tmpl};
    for (int i = 0; i < 3; ++i) {
        // Fixes the next draw near its upper end. With one template in the list, 0.99 still has to
        // pick index 0 and not run past the end.
        engine::Random::Script({0.99});
        hook->ShowRandomPopUp();
    }
    const auto open = gui->GetAllPopUps();
    // The same template opens three times, so each call has to give a popup of its own that
    // carries the template's description.
    ASSERT_EQ(open.size(), 3u);
    for (PopUpsController* popup : open) EXPECT_EQ(popup->description, "gift");

    hook->popUps = {nullptr};
    hook->ShowRandomPopUp();  // an unset entry opens nothing
    EXPECT_EQ(gui->GetAllPopUps().size(), 3u);
}

}  // namespace
