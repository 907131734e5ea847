/*
 * Checks an effect that clones coins from templates and either throws them up on a ballistic path
 * or sends them one by one to a target. The fixture supplies two templates and sets the delay and
 * radius to zero, so that timing and positions can be predicted. Jump and MoveToTarget fill the
 * list that Coins returns, and the tests follow those references until the coins are destroyed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "slot/presentation/PresentationTestUtil.h"
#include "slot/presentation/effects/CoinProcAnim.h"

namespace {

class CoinProcAnimTest : public presentationtest::PresentationTest {
protected:
    void SetUp() override {
        PresentationTest::SetUp();
        engine::GameObject* holder = Make("Templates");
        // The templates sit under an inactive parent, so they stay out of the scene themselves
        // while each remains active in its own right, as their clones must be.
        holder->SetActive(false);
        anim = Make("Fountain")->AddComponent<CoinProcAnim>();
        anim->coinTemplates = {engine::GameObject::Create("CoinA", holder->transform()),
                               engine::GameObject::Create("CoinB", holder->transform())};
        anim->maxDelay = 0.f;
        anim->radius = 0.f;
        Frames(1);
    }
    CoinProcAnim* anim = nullptr;
};

TEST_F(CoinProcAnimTest, TemplatesAreUsedInTurn) {
    anim->Jump();
    std::vector<std::string> names;
    for (const auto& coin : anim->Coins()) {
        names.push_back(coin->name());
        EXPECT_TRUE(coin->activeSelf());
        EXPECT_EQ(coin->transform()->parent(), anim->transform());
    }
    // Five coins are made when no count is set. With two templates the choice wraps round, so the
    // fifth coin is a CoinA again.
    EXPECT_EQ(names, (std::vector<std::string>{"CoinA(Clone)", "CoinB(Clone)", "CoinA(Clone)", "CoinB(Clone)",
                                               "CoinA(Clone)"}));
}

TEST_F(CoinProcAnimTest, AJumpingCoinFollowsItsBallisticPathAndGoesAfterItsLife) {
    anim->coinsCount = 1;
    anim->coinScale = 2.f;
    anim->Jump();
    // The reference tests false once its object is destroyed, which lets the checks at the end ask
    // whether the coin is gone.
    const engine::Ref<engine::GameObject> coin = anim->Coins().front();
    EXPECT_EQ(coin->transform()->localScale(), (engine::Vector3{2, 2, 2}));
    float highest = 0.f;
    double highestAt = 0.0;
    const double start = engine::Time::time();
    for (int frame = 0; frame < 60; ++frame) {
        Frames(1);
        const float y = coin->transform()->localPosition().y;
        if (y > highest) {
            highest = y;
            highestAt = engine::Time::time() - start;
        }
    }
    // The coin leaves at 2 units per second upwards under a gravity of 9.8. It peaks after 2 / 9.8
    // = 0.204 s at a height of 4 / 19.6 = 0.204.
    EXPECT_NEAR(highestAt, 2.0 / 9.8, 1.5 / 60.0);
    EXPECT_NEAR(highest, 2.f * 2.f / (2.f * 9.8f), 0.01f);
    EXPECT_NEAR(coin->transform()->localPosition().x, 1.f, 0.02f);  // one unit per second
    // One second has passed in the loop, so the coin is 3.9 s old after this step and 4.1 s after
    // the next; its life of 4 s ends between them.
    engine::Engine::Advance(2.9);
    EXPECT_TRUE(coin);
    engine::Engine::Advance(0.2);
    EXPECT_FALSE(coin);
}

TEST_F(CoinProcAnimTest, NoCoinsMeansNothingCreatedAndNoEvents) {
    int events = 0;
    anim->startEvent.AddListener([&] { ++events; });
    anim->target = Make("Target");
    anim->coinsCount = 0;
    anim->Jump();
    anim->MoveToTarget();
    Frames(120);
    EXPECT_TRUE(anim->Coins().empty());
    EXPECT_EQ(anim->transform()->childCount(), 0);
    EXPECT_EQ(events, 0);
    anim->coinsCount = 3;
    // The reverse case: coins are wanted but there is no target, so again none may be created.
    anim->target = nullptr;
    anim->MoveToTarget();
    EXPECT_EQ(anim->transform()->childCount(), 0);
}

TEST_F(CoinProcAnimTest, CoinsFlyToTheTargetOneAfterAnother) {
    engine::GameObject* target = Make("Target");
    target->transform()->SetPosition({5, 5, 0});
    anim->target = target;
    anim->moveTime = 0.5f;
    std::vector<double> starts;
    int arrived = 0;
    anim->startEvent.AddListener([&] { starts.push_back(engine::Time::time()); });
    anim->endEvent.AddListener([&] { ++arrived; });
    const double begin = engine::Time::time();
    anim->MoveToTarget();
    // The list is copied so that the same five coins can be checked after their flights.
    const std::vector<engine::Ref<engine::GameObject>> coins = anim->Coins();
    ASSERT_EQ(coins.size(), 5u);
    EXPECT_EQ(coins[0]->transform()->localScale(), engine::Vector3::zero());
    Frames(9);
    EXPECT_NEAR(coins[0]->transform()->localScale().x, 1.2f, 0.01f) << "popped to 1.2 times its size";
    engine::Engine::Advance(2.0);
    ASSERT_EQ(starts.size(), 5u);
    // The first coin leaves after 0.15 + 0.1 = 0.25 s and the others follow 0.15 s apart, so the
    // fifth leaves at 0.85 s. With a move time of 0.5 s it arrives at 1.35 s, well within the 2.15
    // s run by now.
    EXPECT_NEAR(starts[0] - begin, 0.03 * 5 + 0.1, 1.5 / 60.0);
    for (std::size_t i = 1; i < starts.size(); ++i) EXPECT_NEAR(starts[i] - starts[i - 1], 0.15, 1.5 / 60.0);
    EXPECT_EQ(arrived, 5);
    for (const auto& coin : coins) EXPECT_FALSE(coin) << "each coin goes when it arrives";
}

}  // namespace
