/*
 * Checks the social login parts together: SocialHolder raises static events for login, logout and
 * loaded account data, SocialGUIController shows them, and SocialLoginRewarder turns a successful
 * login into coins. Connecting always ends as a failed login in these tests, so success is
 * simulated by invoking LoginEvent directly. Because the events are static, they can be raised
 * with no holder alive, and listeners have to leave them when they are destroyed.
 */
#include "slot/presentation/social/SocialHolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "slot/SlotTestUtil.h"
#include "slot/core/SlotPlayer.h"
#include "slot/presentation/social/SocialGUIController.h"
#include "slot/presentation/social/SocialLoginRewarder.h"

namespace {

class SocialHolderTest : public slottest::SlotTest {
protected:
    static SocialHolder* MakeHolder(const char* name = "Social") {
        return engine::GameObject::Create(name)->AddComponent<SocialHolder>();
    }
    // The balance is set after the first frame, so it is 1000 whatever the wallet's own start-up
    // gave it.
    static SlotPlayer* MakeWallet() {
        auto* player = engine::GameObject::Create("Player")->AddComponent<SlotPlayer>();
        Frames(1);
        player->SetCoinsCount(1000);
        return player;
    }
    // A widget with every part set; started at the next frame.
    SocialGUIController* MakeWidget() {
        auto* root = engine::GameObject::CreateWith<engine::RectTransform>("SocialWidget");
        // Inactive until the texts and parts are assigned, so the widget starts with them in place
        // and can show its connect state at once.
        root->SetActive(false);
        auto* widget = root->AddComponent<SocialGUIController>();
        widget->connectString = "CONNECT";
        widget->disConnectString = "DISCONNECT";
        widget->loginText = Ui("LoginText", root)->AddComponent<engine::Text>();
        widget->socialName = Ui("Name", root)->AddComponent<engine::Text>();
        widget->socialPhoto = Ui("Photo", root)->AddComponent<engine::Image>();
        widget->avatarGroup = Ui("Avatar", root);
        root->SetActive(true);
        Frames(1);
        return widget;
    }
    static engine::GameObject* Ui(const char* name, engine::GameObject* parent) {
        return engine::GameObject::CreateWith<engine::RectTransform>(name, parent->transform());
    }
};

// The holder that came first stays as the instance. The Ref is read after a frame, by which time
// the second object must be gone.
TEST_F(SocialHolderTest, ASecondHolderDestroysItsOwnObject) {
    SocialHolder* first = MakeHolder("First");
    engine::GameObject* second = MakeHolder("Second")->gameObject();
    engine::Ref<engine::GameObject> secondRef(second);
    Frames(1);
    EXPECT_EQ(SocialHolder::Instance(), first);
    EXPECT_FALSE(secondRef);
    EXPECT_FALSE(SocialHolder::IsLogined());
}

TEST_F(SocialHolderTest, ConnectButtonEndsAsAFailedLoginWithoutBonus) {
    SlotPlayer* wallet = MakeWallet();
    MakeHolder();
    engine::GameObject::Create("Rewarder")->AddComponent<SocialLoginRewarder>();
    SocialGUIController* widget = MakeWidget();
    EXPECT_EQ(widget->loginText->text(), "CONNECT");
    EXPECT_EQ(widget->socialName->text(), SocialGUIController::kDefaultNameText);
    EXPECT_FALSE(widget->avatarGroup->activeSelf());

    std::vector<bool> logins;
    std::string message;
    // The subscription lasts as long as sub does. Keeping it in a local ends it with the test,
    // before logins and message go out of scope.
    auto sub = SocialHolder::LoginEvent.SubscribeScoped([&](bool ok, const std::string& text) {
        logins.push_back(ok);
        message = text;
    });
    // Overwritten on purpose: seeing "CONNECT" again after the click shows that the failed login
    // made the widget refresh itself.
    widget->loginText->SetText("something else");
    widget->Social_Click();
    EXPECT_EQ(logins, std::vector<bool>{false});
    EXPECT_EQ(message, SocialHolder::kLoginFailedText);
    EXPECT_EQ(widget->loginText->text(), "CONNECT") << "refreshed into its connect state";
    // The rewarder was listening too, so an unchanged balance shows that it ignores a login
    // reported as failed.
    EXPECT_EQ(wallet->Coins(), 1000);
}

TEST_F(SocialHolderTest, RewarderGrantsTheBonusOnceOnASuccessfulLoginUntilDestroyed) {
    SlotPlayer* wallet = MakeWallet();
    auto* rewarder = engine::GameObject::Create("Rewarder")->AddComponent<SocialLoginRewarder>();
    Frames(1);
    SocialHolder::LoginEvent.Invoke(true, "ok");
    // The second success must add nothing: the total is 1000 plus one bonus, not two.
    SocialHolder::LoginEvent.Invoke(true, "ok");
    EXPECT_EQ(wallet->Coins(), 1000 + wallet->defSocialCoinsCount);

    // With the stored mark still set, the balance would stay the same even if the rewarder were
    // listening. Clearing it first makes the last check prove that the listener is gone.
    engine::Prefs::SetInt(wallet->bonusKey, 0);  // re-armed, but nobody listens any more
    engine::Destroy(rewarder->gameObject());
    Frames(1);
    SocialHolder::LoginEvent.Invoke(true, "ok");
    EXPECT_EQ(wallet->Coins(), 1000 + wallet->defSocialCoinsCount);
}

TEST_F(SocialHolderTest, RewarderWithoutWalletOnlyWarns) {
    auto* rewarder = engine::GameObject::Create("Rewarder")->AddComponent<SocialLoginRewarder>();
    Frames(1);
    engine::LogCapture log;
    // The bonus is requested once directly and once through the event. With no wallet to pay into,
    // both must return normally.
    rewarder->AddSocialCoins();
    SocialHolder::LoginEvent.Invoke(true, "ok");
    EXPECT_TRUE(log.Contains(SocialLoginRewarder::kNoWalletWarning));
}

TEST_F(SocialHolderTest, AccountQueriesCallBackAtOnceWithoutLoadingAnything) {
    SocialHolder* holder = MakeHolder();
    int calls = 0;
    // One counter serves all four queries. They call back before returning, so it reads 4 without
    // a frame having run.
    auto count = [&] { ++calls; };
    holder->GetPlayerPhoto(count);
    holder->GetPlayerTextInfo(count);
    holder->TryGetPlayerPhoto(count);
    holder->TryGetPlayerTextInfo(count);
    EXPECT_EQ(calls, 4);
    engine::LogCapture log;
    // A null callback is accepted: the call is still logged, and the photo and first name stay
    // unset.
    holder->GetPlayerPhoto(nullptr);
    EXPECT_TRUE(log.Contains(SocialHolder::kGetPhotoLog));
    EXPECT_EQ(holder->playerPhoto, nullptr);
    EXPECT_TRUE(holder->playerFirstName.empty());
}

TEST_F(SocialHolderTest, LogOutTellsListenersThenCallsBack) {
    SocialHolder* holder = MakeHolder();
    std::vector<std::string> order;
    auto sub = SocialHolder::LogoutEvent.SubscribeScoped([&] { order.push_back("event"); });
    engine::LogCapture log;
    holder->SocialLogOut([&] { order.push_back("callback"); });
    EXPECT_EQ(order, (std::vector<std::string>{"event", "callback"}));
    // The logged text ends in "False", matching the state of a holder on which nobody has logged
    // in.
    EXPECT_TRUE(log.Contains(std::string(SocialHolder::kLogoutLog) + "False"));
    log.Clear();
    // debug controls only the log line. The second logout passes no callback but still raises the
    // event, so order grows from two entries to three.
    holder->debug = false;
    holder->SocialLogOut();
    EXPECT_FALSE(log.Contains(SocialHolder::kLogoutLog));
    EXPECT_EQ(order.size(), 3u);
}

TEST_F(SocialHolderTest, LastSessionLoginedIsStoredAsAnInt) {
    EXPECT_FALSE(engine::Prefs::HasKey(SocialHolder::kLastSessionLoginedKey));
    // Reading the value for the first time also stores it: the key is absent before this call and
    // holds 0 after it.
    EXPECT_FALSE(SocialHolder::LastSessionLogined());
    EXPECT_TRUE(engine::Prefs::HasKey(SocialHolder::kLastSessionLoginedKey));
    EXPECT_EQ(engine::Prefs::GetInt(SocialHolder::kLastSessionLoginedKey, -1), 0);
    SocialHolder::SetLastSessionLogined(true);
    EXPECT_TRUE(SocialHolder::LastSessionLogined());
    // Not every nonzero number counts as true: a stored -3 reads back as false.
    engine::Prefs::SetInt(SocialHolder::kLastSessionLoginedKey, -3);
    EXPECT_FALSE(SocialHolder::LastSessionLogined());
}

// Sends the load events by hand, since the holder itself loads nothing, and follows the widget
// through three states: without a holder, with one, and after its own destruction.
TEST_F(SocialHolderTest, WidgetShowsLoadedPhotoAndName) {
    SocialGUIController* widget = MakeWidget();  // no holder yet
    EXPECT_EQ(widget->socialName->text(), "");
    SocialHolder::LoadTextEvent.Invoke(true, "Ann", "Lee");
    EXPECT_EQ(widget->socialName->text(), "") << "names need a holder";

    MakeHolder();
    SocialHolder::LoadTextEvent.Invoke(true, "Ann", "Lee");
    EXPECT_EQ(widget->socialName->text(), "Ann");
    // A failed load puts the default name back, even though the event carries the same names as
    // before.
    SocialHolder::LoadTextEvent.Invoke(false, "Ann", "Lee");
    EXPECT_EQ(widget->socialName->text(), SocialGUIController::kDefaultNameText);

    // Switched on by hand so that the check after the event can see the widget hide it when a
    // photo arrives.
    widget->avatarGroup->SetActive(true);
    auto sprite = slottest::MakeSprite("face");
    SocialHolder::LoadPhotoEvent.Invoke(true, sprite);
    EXPECT_FALSE(widget->avatarGroup->activeSelf());
    EXPECT_EQ(widget->socialPhoto->sprite, sprite);

    // The sprite came with the event and was not stored in the holder, so a refresh from the
    // holder clears the picture.
    SocialHolder::LogoutEvent.Invoke();  // refresh: the holder has no photo
    EXPECT_EQ(widget->socialPhoto->sprite, nullptr);

    engine::Destroy(widget->gameObject());
    Frames(1);
    // If the widget were still subscribed, these two calls would reach a destroyed component and
    // its texts.
    SocialHolder::LoadTextEvent.Invoke(true, "Bob", "Ray");  // nobody left to update
    SocialHolder::LogoutEvent.Invoke();
}

// The click needs a holder to start a login. Without one the widget logs a warning and leaves it
// at that.
TEST_F(SocialHolderTest, ConnectWithoutHolderOnlyWarns) {
    SocialGUIController* widget = MakeWidget();
    engine::LogCapture log;
    widget->Social_Click();
    EXPECT_TRUE(log.Contains(SocialGUIController::kNoHolderWarning));
}

}  // namespace
