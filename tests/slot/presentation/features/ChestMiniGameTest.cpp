#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/data/PlayerData.h"
#include "slot/core/SlotPlayer.h"
#include "slot/presentation/PresentationTestUtil.h"
#include "slot/presentation/effects/CoinProcAnim.h"
#include "slot/presentation/features/ChestBehavior.h"
#include "slot/presentation/features/ChestMiniGamePU.h"
#include "slot/presentation/popups/GuiController.h"

namespace {

engine::GameObject* UiObject(const char* name, engine::Transform* parent) {
    return engine::GameObject::CreateWith<engine::RectTransform>(name, parent);
}

class ChestMiniGameTest : public presentationtest::PresentationTest {
protected:
    void SetUp() override {
        PresentationTest::SetUp();
        engine::Random::ClearScript();
        engine::Random::InitState(11);
        PlayerData::I().Load();
        engine::GameObject* wallet = Make("Player");
        // A component on an inactive object wakes when the object is activated, so saveData is
        // already false by the time the wallet starts.
        wallet->SetActive(false);
        wallet->AddComponent<SlotPlayer>()->saveData = false;
        wallet->SetActive(true);
        gui = UiObject("Gui", nullptr)->AddComponent<GuiController>();
        openedSprite = std::make_shared<engine::Sprite>();
    }
    void TearDown() override {
        // Scripted draws left over from one test must not reach the next.
        engine::Random::ClearScript();
        PresentationTest::TearDown();
    }

    // An inactive chest game template: a blocker, a coin fountain with one coin template, and
    // chests with their light, text and fountain spot.
    ChestMiniGamePU* Template(int chests, int minCoins, int maxCoins) {
        engine::GameObject* root = UiObject("ChestGame", nullptr);
        auto* popup = root->AddComponent<ChestMiniGamePU>();
        popup->minCoinsInChest = minCoins;
        popup->maxCoinsInChest = maxCoins;
        popup->touchBlocker = UiObject("Blocker", root->transform());
        // Starts off, so seeing it active after the popup opens proves that the popup turned it
        // on. The chest light and coin text below start hidden for the same reason.
        popup->touchBlocker->SetActive(false);
        engine::GameObject* fountainGo = UiObject("Fountain", root->transform());
        auto* fountain = fountainGo->AddComponent<CoinProcAnim>();
        engine::GameObject* coin = Make("Coin");
        coin->SetActive(false);
        fountain->coinTemplates.emplace_back(coin);
        fountain->coinsCount = 3;
        popup->coinsFountain = fountain;
        for (int i = 0; i < chests; ++i) {
            engine::GameObject* chestGo = UiObject("Chest", root->transform());
            chestGo->AddComponent<engine::Image>();
            chestGo->AddComponent<engine::Button>();
            auto* chest = chestGo->AddComponent<ChestBehavior>();
            chest->openedChest = openedSprite;
            chest->chestLight = UiObject("Light", chestGo->transform())->AddComponent<engine::Image>();
            chest->chestLight->gameObject()->SetActive(false);
            chest->coinsText = UiObject("Coins", chestGo->transform())->AddComponent<engine::Text>();
            chest->coinsText->gameObject()->SetActive(false);
            engine::GameObject* spot = UiObject("FountainSpot", chestGo->transform());
            // Each spot gets its own offset, x 40 for chest 0, 80 for chest 1 and so on, so the
            // fountain's place can be tied to the picked chest.
            spot->transform()->SetLocalPosition({40.f * static_cast<float>(i + 1), 7.f, 0.f});
            chest->coinsFountainPosition = spot->transform();
        }
        root->SetActive(false);
        return popup;
    }

    ChestMiniGamePU* Open(int chests, int minCoins, int maxCoins) {
        return static_cast<ChestMiniGamePU*>(gui->ShowPopUp(Template(chests, minCoins, maxCoins)));
    }

    static ChestBehavior* Chest(ChestMiniGamePU* popup, int i) {
        // There is no range check: i must be below the chest count given to Template.
        return popup->Chests()[static_cast<std::size_t>(i)].Get();
    }
    static bool Blocked(ChestMiniGamePU* popup) { return popup->touchBlocker->activeSelf(); }

    GuiController* gui = nullptr;
    std::shared_ptr<engine::Sprite> openedSprite;
};

// The lower bound is raised to 0 first and the upper bound is then raised to at least the lower
// one. So -5..-10 becomes 0..0 and 50..20 becomes 50..50, while 1..6 stays as it is. The corrected
// values are written back into the popup's own settings, and every chest must draw inside them.
TEST_F(ChestMiniGameTest, CoinsAreDrawnWithinTheBoundedSettings) {
    struct Case {
        int min, max;
        int boundMin, boundMax;
    };
    for (const Case& c :
         {Case{10, 10, 10, 10}, Case{-5, 3, 0, 3}, Case{50, 20, 50, 50}, Case{-5, -10, 0, 0}, Case{1, 6, 1, 6}}) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max);
        ChestMiniGamePU* popup = Open(8, c.min, c.max);
        EXPECT_EQ(popup->minCoinsInChest, c.boundMin);
        EXPECT_EQ(popup->maxCoinsInChest, c.boundMax);
        ASSERT_EQ(popup->Chests().size(), 8u);
        for (int i = 0; i < 8; ++i) {
            EXPECT_GE(Chest(popup, i)->Coins(), c.boundMin);
            EXPECT_LE(Chest(popup, i)->Coins(), c.boundMax);
            EXPECT_EQ(Chest(popup, i)->CoinsFountain(), popup->coinsFountain.Get());
        }
        // The frame lets the destroyed popup go before the next case opens its own.
        engine::Destroy(popup->gameObject());
        Frames(1);
    }
    engine::Random::Script({0.0, 0.999});  // both ends of the range can be drawn
    ChestMiniGamePU* popup = Open(2, 1, 6);
    // Chests draw in row order, so the first scripted value goes to chest 0 and the second to
    // chest 1.
    EXPECT_EQ(Chest(popup, 0)->Coins(), 1);
    EXPECT_EQ(Chest(popup, 1)->Coins(), 6);
}

// Each pair of checks brackets a start time: chest 1 begins after 0.30 s and by 0.45 s, chest 2 by
// 0.75 s, chest 3 by 1.50 s. The blocker must outlast the last start and drop between 1.50 s and
// 1.59 s, when all chests stand at full size. Changing a delay or duration in the popup can move
// it out of these windows.
TEST_F(ChestMiniGameTest, ChestsPopInOneAfterAnotherBehindTheBlocker) {
    ChestMiniGamePU* popup = Open(4, 10, 20);
    // The blocker must be the one inside the shown popup; a reference still pointing into the
    // template would make the later checks meaningless.
    ASSERT_EQ(popup->touchBlocker->transform()->parent(), popup->transform());
    EXPECT_TRUE(Blocked(popup));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Chest(popup, i)->transform()->localScale(), engine::Vector3::zero());
    // Chests wait at zero scale, so any positive width means that the pop-in has begun.
    auto started = [popup](int i) { return Chest(popup, i)->transform()->localScale().x > 0.f; };

    Frames(10, 0.03f);  // 0.30 s
    EXPECT_TRUE(started(0));
    EXPECT_FALSE(started(1));
    Frames(5, 0.03f);  // 0.45 s
    EXPECT_TRUE(started(1));
    EXPECT_FALSE(started(2));
    Frames(10, 0.03f);  // 0.75 s
    EXPECT_TRUE(started(2));
    EXPECT_FALSE(started(3));
    Frames(25, 0.03f);  // 1.50 s
    EXPECT_TRUE(started(3));
    EXPECT_TRUE(Blocked(popup));
    Frames(3, 0.03f);  // 1.59 s
    EXPECT_FALSE(Blocked(popup));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Chest(popup, i)->transform()->localScale(), engine::Vector3::one());
}

// Equal bounds fix the draw at 1234, which makes both the payment and the text "1,234" exact. The
// gold arrives at the press itself, before the chest has opened, so the animation that follows
// must not pay again.
TEST_F(ChestMiniGameTest, APickPaysOnceOpensTheChestAndClosesTheGame) {
    ChestMiniGamePU* popup = Open(3, 1234, 1234);
    Chest(popup, 1)->lift = true;
    Frames(60, 0.05f);  // popped in
    ASSERT_FALSE(Blocked(popup));
    const double before = PlayerData::I().Gold();
    const engine::Ref<ChestMiniGamePU> popupRef(popup);
    ChestBehavior* picked = Chest(popup, 1);
    const float liftBefore = static_cast<engine::RectTransform*>(picked->transform())->anchoredPosition().y;

    picked->GetComponent<engine::Button>()->Press();
    EXPECT_EQ(PlayerData::I().Gold(), before + 1234.0);
    EXPECT_TRUE(Blocked(popup));
    ChestBehavior* other = Chest(popup, 2);
    other->GetComponent<engine::Button>()->Press();  // a tap past the blocker
    EXPECT_EQ(PlayerData::I().Gold(), before + 1234.0);
    EXPECT_FALSE(picked->IsOpened());

    Frames(12, 0.05f);  // squash, lift and bounce: 0.5 s
    EXPECT_TRUE(picked->IsOpened());
    EXPECT_EQ(picked->GetComponent<engine::Image>()->sprite, openedSprite);
    EXPECT_TRUE(picked->chestLight->gameObject()->activeSelf());
    EXPECT_GT(picked->chestLight->color.a, 0.7f);
    EXPECT_TRUE(picked->coinsText->gameObject()->activeSelf());
    EXPECT_EQ(picked->coinsText->text(), "1,234");
    EXPECT_EQ(picked->transform()->localScale(), engine::Vector3::one());
    EXPECT_GT(static_cast<engine::RectTransform*>(picked->transform())->anchoredPosition().y, liftBefore);
    CoinProcAnim* fountain = popup->coinsFountain.Get();
    // The shared fountain is moved to the picked chest and throws the 3 coins set in the template.
    EXPECT_EQ(fountain->transform()->position(), picked->coinsFountainPosition->position());
    EXPECT_EQ(fountain->Coins().size(), 3u);
    Frames(12, 0.05f);
    EXPECT_FALSE(other->IsOpened());
    EXPECT_FALSE(other->coinsText->gameObject()->activeSelf());

    Frames(60, 0.05f);  // 3 s after the pick
    // A Ref turns false once its object is destroyed, which a raw pointer could not show.
    EXPECT_FALSE(popupRef) << "the game closes 2 s after the pick";
    EXPECT_EQ(PlayerData::I().Gold(), before + 1234.0);
}

// This chest has only a button: no image, light, text, fountain or popup around it. The press must
// still carry it through to the opened state within 1 s.
TEST_F(ChestMiniGameTest, MissingPartsOfAChestAreSkipped) {
    engine::GameObject* go = UiObject("Chest", nullptr);
    go->AddComponent<engine::Button>();
    auto* chest = go->AddComponent<ChestBehavior>();
    chest->SetCoins(5);
    Frames(1);
    go->GetComponent<engine::Button>()->Press();
    Frames(20, 0.05f);
    EXPECT_TRUE(chest->IsOpened());
    engine::Destroy(go);
    Frames(1);
}

}  // namespace
