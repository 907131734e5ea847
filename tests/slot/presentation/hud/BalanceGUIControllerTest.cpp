/*
 * Checks how a balance label follows the wallet's coins: it stays empty until a wallet exists,
 * counts a rise up over time, writes falls and loads at once, and swaps in a fixed text for a
 * balance under one. The fixture seeds the player data with 1,000 gold and builds the wallet and
 * the label separately, so a test chooses which comes first. Tests then change the wallet or
 * invoke its events directly, step frames and read the text back.
 */
#include "slot/presentation/hud/BalanceGUIController.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "foundation/data/PlayerData.h"
#include "slot/core/SlotPlayer.h"
#include "slot/presentation/PresentationTestUtil.h"

namespace {

class BalanceGUIControllerTest : public presentationtest::PresentationTest {
protected:
    void SetUp() override {
        PresentationTest::SetUp();
        PlayerData::I().Load();
        PlayerData::I().SetGold(1000.0);
    }
    SlotPlayer* MakeWallet() {
        auto* go = Make("Player");
        // The object stays inactive while the component is added, so saveData is already true when
        // the wallet becomes active.
        go->SetActive(false);
        auto* wallet = go->AddComponent<SlotPlayer>();
        wallet->saveData = true;
        go->SetActive(true);
        return wallet;
    }
    BalanceGUIController* MakeBalance(bool withText = true) {
        auto* go = Make("Balance");
        auto* balance = go->AddComponent<BalanceGUIController>();
        if (withText) {
            text = engine::GameObject::Create("Amount", go->transform())->AddComponent<engine::Text>();
            balance->balanceAmountText = text;
        }
        return balance;
    }
    std::string Shown() const { return text->text(); }
    // Drops the thousands separators, so "1,500" gives 1500. std::stoll throws on an empty string,
    // so call this only once the label shows a number.
    static long long Number(const std::string& s) {
        std::string digits;
        for (char c : s)
            if (c != ',') digits += c;
        return std::stoll(digits);
    }

    engine::Text* text = nullptr;
};

TEST_F(BalanceGUIControllerTest, WaitsForTheWalletThenShowsItsBalance) {
    MakeBalance();
    Frames(5);
    EXPECT_EQ(Shown(), "");
    MakeWallet();
    Frames(1);
    EXPECT_EQ(Shown(), "1,000");
}

TEST_F(BalanceGUIControllerTest, RisesCountUpBetweenOneAndThreeSeconds) {
    struct Case {
        double rise;
        float seconds;  // the count's length
    };
    // The expected lengths fit a rise / 100 held between 1 and 3 seconds: 50 gives 0.5, raised to
    // 1; 150 gives 1.5; 1000 gives 10, cut to 3.
    for (const Case c : {Case{50.0, 1.f}, Case{150.0, 1.5f}, Case{1000.0, 3.f}}) {
        SCOPED_TRACE(c.rise);
        // Each case needs its own wallet and label, and gold back at 1,000, because the expected
        // totals are all 1,000 plus the rise.
        engine::Engine::Reset();
        PlayerData::I().SetGold(1000.0);
        MakeWallet();
        MakeBalance();
        Frames(2);
        SlotPlayer::Instance()->AddCoins(c.rise);
        Frames(static_cast<int>(c.seconds * 60.f * 0.5f));
        const long long half = Number(Shown());
        EXPECT_GT(half, 1000);
        EXPECT_LT(half, 1000 + static_cast<long long>(c.rise));
        // Stops three frames short of the end. For 1.5 s that is 45 + 42 = 87 of 90 frames; the
        // six frames after it reach 93, past the end.
        Frames(static_cast<int>(c.seconds * 60.f * 0.5f) - 3);
        EXPECT_NE(Number(Shown()), 1000 + static_cast<long long>(c.rise)) << "still counting";
        Frames(6);
        EXPECT_EQ(Number(Shown()), 1000 + static_cast<long long>(c.rise));
    }
}

TEST_F(BalanceGUIControllerTest, FallsAndLoadsShowAtOnce) {
    SlotPlayer* wallet = MakeWallet();
    MakeBalance();
    Frames(2);
    wallet->AddCoins(-300.0);
    // No frame runs between the change and this check, so the text must be written inside the
    // event call itself.
    EXPECT_EQ(Shown(), "700");
    wallet->LoadCoinsEvent.Invoke(5000);
    EXPECT_EQ(Shown(), "5,000");
    // The counter starts from the loaded value: a rise counts up from 5,000, not from 700.
    wallet->ChangeCoinsEvent.Invoke(5050);
    Frames(1);
    EXPECT_GE(Number(Shown()), 5000);
    EXPECT_LT(Number(Shown()), 5050);
    Frames(70);
    EXPECT_EQ(Shown(), "5,050");
}

TEST_F(BalanceGUIControllerTest, ABalanceBelowOneShowsTheZeroText) {
    SlotPlayer* wallet = MakeWallet();
    BalanceGUIController* balance = MakeBalance();
    balance->numberFormat = "N2";
    Frames(2);
    EXPECT_EQ(Shown(), "1,000.00");
    wallet->SetCoinsCount(0.0);
    EXPECT_EQ(Shown(), BalanceGUIController::kZeroBalanceText);
    wallet->LoadCoinsEvent.Invoke(-5);
    EXPECT_EQ(Shown(), BalanceGUIController::kZeroBalanceText);
}

TEST_F(BalanceGUIControllerTest, WithoutATextNothingBreaksAndDestroyDetaches) {
    SlotPlayer* wallet = MakeWallet();
    BalanceGUIController* balance = MakeBalance(false);
    Frames(2);
    EXPECT_EQ(balance->balanceCounter, nullptr);
    // The controller listens to the wallet even when it has no text, so detaching matters here
    // too.
    EXPECT_EQ(wallet->ChangeCoinsEvent.Count(), 1u);
    wallet->AddCoins(10.0);
    engine::Destroy(balance->gameObject());
    // Destruction is given a frame to complete before the listener counts are read.
    Frames(1);
    EXPECT_EQ(wallet->ChangeCoinsEvent.Count(), 0u);
    EXPECT_EQ(wallet->LoadCoinsEvent.Count(), 0u);
    wallet->AddCoins(10.0);
}

TEST_F(BalanceGUIControllerTest, ATextDestroyedMidCountIsLeftAlone) {
    SlotPlayer* wallet = MakeWallet();
    MakeBalance();
    Frames(2);
    wallet->AddCoins(500.0);
    Frames(10);
    engine::Destroy(text);
    // A count lasts at most 3 s, or 180 frames, so 210 frames in all run past its end.
    Frames(200);  // the count ends without a text to write to
    SUCCEED();
}

}  // namespace
