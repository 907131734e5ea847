/*
 * Plays the guess-colour page through its whole course: the configuration opens it, a choice sends
 * a play at once or after an advert, and the reply starts a timed reveal that ends in the payout.
 * The server, the adverts and the clock are all driven by the test, so each stage can be stopped
 * and inspected. The lock flag holds from the choice until the reveal ends or the attempt fails.
 * Reward popup and game coins are static state shared between plays, which is why cases reset
 * them.
 */
#include "reward/extensions/guesscolor/ZyGuessColorView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Prefs.h"
#include "reward/core/PlatformUtil.h"
#include "reward/core/RewardNetTest.h"
#include "reward/core/views/SDKUIManager.h"
#include "reward/extensions/core/ZyExtendsEntrance.h"
#include "reward/extensions/mall/ZyCurrencyMallModel.h"
#include "reward/features/popups/ZyRewardView.h"

namespace {

// From the choice to the reward: joker, fade-in, four digits, mask, result.
constexpr double kRevealSeconds = 8.2;

class ZyGuessColorViewTest : public rewardtest::RewardNetTest {
protected:
    void SetUp() override {
        RewardNetTest::SetUp();
        SignIn();
        FrameConst::loginInfo()->configDto.gameScenesMap.guess_color = 1;
    }
    // Scripts the configuration and the play reply (status 0 with that data, or a whole body).
    void ScriptGame(const std::string& config, const std::string& play, int delayFrames = 0) {
        // Drops replies from an earlier call, so a test can change the game's answers halfway
        // through.
        fake->ClearScripts();
        Reply configReply;
        configReply.body = R"({"status":0,"data":)" + config + "}";
        fake->Script("GET", FrameConst::ServerHost() + std::string(ZyGuessColorModel::kConfigPath), configReply);
        Reply playReply;
        // A text that begins with a status member is sent as it stands, which lets a test script a
        // refusal; other text is wrapped as the data of a status 0 reply. The delay applies to the
        // play reply alone.
        playReply.body = play.rfind(R"({"status")", 0) == 0 ? play : R"({"status":0,"data":)" + play + "}";
        playReply.delayFrames = delayFrames;
        fake->Script("POST", FrameConst::ServerHost() + std::string(ZyGuessColorModel::kPlayPath), playReply);
    }
    // Goes the same way as the game does: Show asks for the configuration, and the page exists
    // only after the reply. The result is null if no page opened.
    ZyGuessColorView* Open() {
        ZyGuessColorModel::Instance().Show(Listener("guess"));
        Frames(3);
        return View();
    }
    // Looks the page up afresh on each call, so it turns null once the page is gone, whereas a
    // pointer kept from Open would dangle.
    static ZyGuessColorView* View() {
        engine::GameObject* view = SDKUIManager::Instance().GetExtendsView(ExtendsSceneType::GuessColor);
        return view ? view->GetComponent<ZyGuessColorView>() : nullptr;
    }
    std::size_t Plays() const { return SentTo(FrameConst::ServerHost() + std::string(ZyGuessColorModel::kPlayPath)); }
    std::size_t Adverts() const { return CountOf(PlatformUtilAndroid::kPlayAdMethod); }
    // Converts at 60 frames a second. Adding 0.5 rounds to the nearest frame, so 8.2 seconds gives
    // 492 even if the product falls just below that.
    static void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }
};

TEST_F(ZyGuessColorViewTest, ItsEntranceReportsTheClickAndOpensThePage) {
    ScriptGame(R"({"freeTimes":1})", R"({"rewardType":0})");
    engine::GameObject* button = engine::GameObject::Create("Entrance");
    button->AddComponent<engine::Button>();
    button->AddComponent<ZyExtendsEntrance>()->sceneType = ExtendsSceneType::GuessColor;
    Frames(1);
    button->GetComponent<engine::Button>()->Press();
    Frames(3);
    EXPECT_EQ(Reports("Guess_Color_entrance_click").size(), 1u);
    EXPECT_NE(View(), nullptr);
}

// A play is free while playTimes is below freeTimes. Here 1 of 2 is used, so the first choice is
// free and raises the local count to 2, and later ones need an advert.
TEST_F(ZyGuessColorViewTest, FreePlaysGoWithoutAdvertsThenEachPlayNeedsAWatchedOne) {
    ScriptGame(R"({"freeTimes":2,"playTimes":1})", R"({"rewardType":0,"result":2})");
    ZyGuessColorView* view = Open();
    ASSERT_NE(view, nullptr);
    view->chooseBtns[1]->Press();
    Frames(2);
    EXPECT_EQ(Adverts(), 0u);
    EXPECT_EQ(Plays(), 1u);
    EXPECT_EQ(ZyGuessColorModel::Instance().ItemConfig->playTimes, 2);
    Seconds(kRevealSeconds);
    ASSERT_EQ(View(), view);  // a loss leaves the page open
    EXPECT_FALSE(view->isLockView);

    // The last free play is used: the next one waits for an advert, a skipped one plays nothing.
    view->Choose(3);
    Frames(1);
    EXPECT_EQ(Adverts(), 1u);
    EXPECT_EQ(Plays(), 1u);
    EXPECT_TRUE(view->isLockView);
    // Closing without a preceding rewardFinish counts as skipped: the page unlocks and nothing is
    // sent.
    Answer("close");
    Frames(2);
    EXPECT_EQ(Plays(), 1u);
    EXPECT_FALSE(view->isLockView);

    view->Choose(3);
    // A failed load unlocks the page by itself, with no close event to wait for.
    Answer("loadFail");
    EXPECT_FALSE(view->isLockView);
    EXPECT_EQ(Plays(), 1u);

    view->Choose(3);
    Answer("rewardFinish");
    EXPECT_EQ(Plays(), 1u);  // not before the advert closes
    Answer("close");
    Frames(2);
    EXPECT_EQ(Plays(), 2u);
    EXPECT_EQ(nlohmann::json::parse(fake->Sent().back().body)["data"][std::string(ZyGuessColorModel::kChoiceKey)], 3);
}

// A failed play does not count, so playTimes stays 0. The advert already watched covers the retry,
// which is offered on the chosen button alone.
TEST_F(ZyGuessColorViewTest, AFailedPlayIsRetriedOnTheSameButtonWithoutAnAdvert) {
    ScriptGame(R"({"freeTimes":0,"playTimes":0})", R"({"status":4,"message":"busy"})");
    ZyGuessColorView* view = Open();
    ASSERT_NE(view, nullptr);
    view->chooseBtns[0]->Press();
    Answer("rewardFinish");
    Answer("close");
    Frames(2);
    EXPECT_EQ(Plays(), 1u);
    EXPECT_FALSE(view->isLockView);
    EXPECT_TRUE(view->isLoadFail);
    EXPECT_EQ(ZyGuessColorModel::Instance().ItemConfig->playTimes, 0);
    // The others stay disabled and grey.
    EXPECT_EQ(view->chooseBtns[2]->onClick.ListenerCount(), 0u);
    EXPECT_FLOAT_EQ(view->chooseBtns[2]->GetComponent<engine::Image>()->color.r, ZyGuessColorView::kGrey);
    EXPECT_FLOAT_EQ(view->chooseBtns[0]->GetComponent<engine::Image>()->color.r, 1.f);

    // Changes the play reply from a refusal to a success while the page stays open.
    ScriptGame(R"({"freeTimes":0,"playTimes":0})", R"({"rewardType":0,"result":1})");
    // This press sends the second play, yet the advert count stays at 1.
    view->chooseBtns[0]->Press();
    Frames(2);
    EXPECT_EQ(Adverts(), 1u);
    EXPECT_EQ(Plays(), 2u);
    EXPECT_FALSE(view->isLoadFail);
    EXPECT_EQ(view->chooseBtns[0]->onClick.ListenerCount(), 0u);  // played: no second play of this page
}

// Booking and showing are separate moments: game coins are booked when the reply arrives, while
// the popup, the report and the closing wait for the reveal to end.
TEST_F(ZyGuessColorViewTest, TheRevealShowsTheCardThenPaysByTypeAndAWinClosesThePage) {
    struct Case {
        const char* play;
        double gameCoins;  // booked when the reply arrives
        double popupCoins;
        double popupCash;
        bool closes;
    };
    // The popup shows what was added, so the second case expects addCoin's 5 and not coin's 80. A
    // cash reward shows in withdrawInfo, and a loss shows nothing and leaves the page open.
    for (const Case& c : std::vector<Case>{
             {R"({"rewardType":3,"addCoin":250,"result":2})", 250, 250, 0, true},
             {R"({"rewardType":1,"addCoin":5,"addBonus":1,"coin":80,"bonus":3,"result":1})", 0, 5, 0, true},
             {R"({"rewardType":2,"withdrawAmount":1.5,"result":4})", 0, 0, 1.5, true},
             {R"({"rewardType":0,"result":3})", 0, 0, 0, false},
         }) {
        SCOPED_TRACE(c.play);
        // The popup's amounts are static, so a previous case's reward would otherwise still be
        // there.
        ZyRewardView::ResetState();
        ZyCurrencyMallModel::SetGameCoin(0);
        ScriptGame(R"({"freeTimes":9,"playTimes":0})", c.play);
        ZyGuessColorView* view = Open();
        ASSERT_NE(view, nullptr);
        // Reports add up over the cases, so the later check is for one more than this count.
        const std::size_t reports = Reports(ZyGuessColorView::kRewardGetEvent).size();
        view->Choose(1);
        Frames(2);
        EXPECT_EQ(ZyCurrencyMallModel::GameCoin(), c.gameCoins);
        const int result = nlohmann::json::parse(c.play)["result"];
        // Results count from 1 and sprites from 0: result 2 shows pokersBig[1]. The picture is in
        // place before the reveal uncovers it.
        EXPECT_EQ(view->rewardTexture->sprite, view->pokersBig[static_cast<std::size_t>(result - 1)]);
        Seconds(kRevealSeconds - 0.2);
        EXPECT_TRUE(view->isLockView);  // still revealing: nothing paid, the page cannot close
        EXPECT_EQ(ZyRewardView::rewardCoins, 0);
        // The two frames and 8.0 seconds so far end just short of 8.2; another 0.3 passes it.
        Seconds(0.3);
        EXPECT_EQ(ZyRewardView::rewardCoins, c.popupCoins);
        EXPECT_EQ(ZyRewardView::withdrawInfo ? ZyRewardView::withdrawInfo->amount : 0.0, c.popupCash);
        ASSERT_EQ(Reports(ZyGuessColorView::kRewardGetEvent).size(), reports + 1);
        EXPECT_EQ(Reports(ZyGuessColorView::kRewardGetEvent).back()[std::string(ZyGuessColorView::kRewardTypeKey)],
                  std::to_string(nlohmann::json::parse(c.play)["rewardType"].get<int>()));
        // A closing page is gone by the next frame, so the lookup waits for one.
        Frames(1);
        EXPECT_EQ(View() == nullptr, c.closes);
        // After a loss the page is still open and is closed by hand, so that the next case opens a
        // new one.
        if (View()) View()->CloseView();
        Frames(1);
    }
}

// With a custom listener set, the 40 coins go to it and the popup's amount stays 0.
TEST_F(ZyGuessColorViewTest, AHostListenerTakesTheGameCoinsInsteadOfThePopup) {
    std::vector<double> taken;
    ZyGuessColorModel::customRewardListener = [&taken](double coins) { taken.push_back(coins); };
    ScriptGame(R"({"freeTimes":1,"playTimes":0})", R"({"rewardType":3,"addCoin":40,"result":1})");
    ZyGuessColorView* view = Open();
    ASSERT_NE(view, nullptr);
    view->Choose(2);
    Frames(2);
    // The countdown shows as text too: 3 while fading in and for its own second, then 2, 1, 0.
    Seconds(0.7);
    // Sampled about 0.7 seconds after the reply and then once a second, so each reading falls well
    // inside a digit's time instead of on a change.
    std::vector<std::string> digits{view->numText->text()};
    for (int second = 0; second < 4; ++second) {
        Seconds(1);
        digits.push_back(view->numText->text());
    }
    EXPECT_EQ(digits, (std::vector<std::string>{"3", "3", "2", "1", "0"}));
    // 0.7 + 4 + 3.7 makes 8.4 seconds, just past the end of the reveal.
    Seconds(kRevealSeconds - 4.5);
    EXPECT_EQ(taken, (std::vector<double>{40}));
    EXPECT_EQ(ZyRewardView::rewardCoins, 0);
}

TEST_F(ZyGuessColorViewTest, HistoryShowsEarlierCardsWithTheLastMarkedAndUnknownCardsBlank) {
    struct Case {
        const char* history;
        std::vector<int> cards;
    };
    // No history member at all is no history too.
    for (const Case& c : std::vector<Case>{{R"(,"rewardHistory":[3,1,9])", {3, 1, 9}}, {R"(,"rewardHistory":[])", {}}, {"", {}}}) {
        SCOPED_TRACE(c.history);
        // The history text brings its own leading comma, so the empty case still gives valid JSON
        // with no history member.
        ScriptGame(std::string(R"({"freeTimes":1)") + c.history + "}", R"({"rewardType":0})");
        ZyGuessColorView* view = Open();
        ASSERT_NE(view, nullptr);
        std::vector<engine::Transform*> entries;
        // Inactive children are not on show, so they do not count as history entries.
        for (engine::Transform* child : view->historyContent->children())
            if (child->gameObject()->activeSelf()) entries.push_back(child);
        ASSERT_EQ(entries.size(), c.cards.size());
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const auto* picture = entries[i]->GetComponent<engine::Image>();
            EXPECT_EQ(picture->sprite, ZyGuessColorView::CardSprite(view->pokersSmall, c.cards[i]));
            // For three cards the marker is on at index 2 and off at 0 and 1.
            EXPECT_EQ(entries[i]->Find(ZyGuessColorView::kHistoryMarker)->gameObject()->activeSelf(),
                      i + 1 == entries.size());
        }
        if (!entries.empty()) {
            EXPECT_EQ(entries.back()->GetComponent<engine::Image>()->sprite, nullptr);  // card 9
        }
        view->CloseView();
        Frames(1);
    }
}

TEST_F(ZyGuessColorViewTest, TheHintWalksTheButtonsUntilTheFirstChoiceOnThisInstallation) {
    ScriptGame(R"({"freeTimes":1})", R"({"rewardType":0,"result":1})");
    ZyGuessColorView* view = Open();
    ASSERT_NE(view, nullptr);
    engine::Transform* hand = view->tipsHand.Get();
    EXPECT_TRUE(hand->gameObject()->activeSelf());
    EXPECT_EQ(hand->position(), view->chooseBtns[0]->transform()->position());
    // One waiting step, one move and a small margin, so the hand is read at rest on the second
    // button.
    Seconds(ZyGuessColorView::kHintStepSeconds + ZyGuessColorView::kHintMoveSeconds + 0.1);
    EXPECT_EQ(hand->position(), view->chooseBtns[1]->transform()->position());
    // Three more steps lead over the third and fourth buttons to the first again.
    Seconds(3 * ZyGuessColorView::kHintStepSeconds);
    EXPECT_EQ(hand->position(), view->chooseBtns[0]->transform()->position());  // jumps back after the fourth
    view->Choose(4);
    EXPECT_FALSE(hand->gameObject()->activeSelf());
    EXPECT_FALSE(view->tipsObj->activeSelf());
    // The page cannot close while it is locked, so the reveal has to run out first.
    Seconds(kRevealSeconds);
    view->CloseView();
    Frames(1);

    view = Open();
    ASSERT_NE(view, nullptr);
    // The page is new but the hint stays hidden, so the first choice is remembered outside the
    // page.
    EXPECT_FALSE(view->tipsHand->gameObject()->activeSelf());
}

// Destroys the page at three stages: before the reply, during the reveal and while the advert
// plays. Late events must then find nothing to act on. DestroyView is used because a locked page
// does not close.
TEST_F(ZyGuessColorViewTest, APageGoneMeanwhileIgnoresThePlayReplyAndTheAdvert) {
    ScriptGame(R"({"freeTimes":1})", R"({"rewardType":1,"addCoin":5,"coin":80,"bonus":3,"result":1})", 20);
    ZyGuessColorView* view = Open();
    ASSERT_NE(view, nullptr);
    view->Choose(1);
    SDKUIManager::Instance().DestroyView(ExtendsSceneType::GuessColor);
    // Outlasts the 20-frame reply delay and a full reveal, so a late payout would have shown by
    // now.
    Seconds(kRevealSeconds + 1);
    EXPECT_EQ(ZyRewardView::rewardCoins, 0);
    EXPECT_EQ(Reports(ZyGuessColorView::kRewardGetEvent).size(), 0u);

    // Closed during the reveal.
    ScriptGame(R"({"freeTimes":1})", R"({"rewardType":1,"addCoin":5,"coin":80,"bonus":3,"result":1})");
    view = Open();
    ASSERT_NE(view, nullptr);
    view->Choose(1);
    Seconds(2);
    SDKUIManager::Instance().DestroyView(ExtendsSceneType::GuessColor);
    Seconds(kRevealSeconds);
    EXPECT_EQ(ZyRewardView::rewardCoins, 0);

    // Closed while its advert plays.
    ScriptGame(R"({"freeTimes":0})", R"({"rewardType":0,"result":1})");
    view = Open();
    ASSERT_NE(view, nullptr);
    view->Choose(1);
    // Taken before the advert is answered, since plays from the earlier stages may be in the
    // count.
    const std::size_t plays = Plays();
    SDKUIManager::Instance().DestroyView(ExtendsSceneType::GuessColor);
    Answer("rewardFinish");
    Answer("close");
    Frames(2);
    EXPECT_EQ(Plays(), plays);
}

}  // namespace
