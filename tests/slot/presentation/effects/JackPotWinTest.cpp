/*
 * Checks a celebration that takes over the fountains, lamps, renderers and title of the jackpot it
 * is placed under, and gives them back when it is destroyed. The fixture builds a jackpot with all
 * of these in their resting state. The main test adds the effect as a child, records when each
 * fountain throws a coin, then destroys the effect and looks for the resting state again. A second
 * test runs the effect where there is no jackpot.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/TextMesh.h"
#include "slot/core/JackPot.h"
#include "slot/presentation/PresentationTestUtil.h"
#include "slot/presentation/effects/CoinProcAnim.h"
#include "slot/presentation/effects/JackPotWin.h"
#include "slot/presentation/effects/LampsController.h"

namespace {

class JackPotWinTest : public presentationtest::PresentationTest {
protected:
    void SetUp() override {
        PresentationTest::SetUp();
        jackpot = Make("Jackpot")->AddComponent<JackPot>();
        engine::GameObject* holder = Make("Templates");
        holder->SetActive(false);
        engine::GameObject* coin = engine::GameObject::Create("Coin", holder->transform());
        for (int i = 0; i < 3; ++i) {
            auto* fountain = engine::GameObject::Create("Fountain", jackpot->transform())->AddComponent<CoinProcAnim>();
            fountain->coinTemplates = {coin};
            // With a single coin and no delay, each jump adds exactly one child to its fountain at
            // once, which is what RecordJumps relies on.
            fountain->coinsCount = 1;
            fountain->maxDelay = 0.f;
            fountains.push_back(fountain);
            jackpot->coinsFountains.emplace_back(fountain);
        }
        lamps = engine::GameObject::Create("Lamps", jackpot->transform())->AddComponent<LampsController>();
        lamps->lampFlash = LampsFlash::NoneDisabled;
        jackpot->lamps.emplace_back(lamps);
        sprite = engine::GameObject::Create("Shine", jackpot->transform())->AddComponent<engine::SpriteRenderer>();
        sprite->SetEnabled(false);
        jackpot->winRenderers.emplace_back(sprite);
        title = engine::GameObject::Create("Title", jackpot->transform())->AddComponent<engine::TextMesh>();
        title->color = {1, 0.5f, 0, 1};
        jackpot->titleTextMesh = title;
        Frames(1);
    }
    // Frames in which each fountain jumped, as times since the celebration began.
    std::vector<std::vector<double>> RecordJumps(double seconds, double begin) {
        std::vector<std::vector<double>> jumps(3);
        std::vector<int> seen;
        for (CoinProcAnim* fountain : fountains) seen.push_back(fountain->transform()->childCount());
        for (double t = 0; t < seconds; t += 1.0 / 60.0) {
            Frames(1);
            for (std::size_t i = 0; i < 3; ++i) {
                const int children = fountains[i]->transform()->childCount();
                if (children > seen[i]) jumps[i].push_back(engine::Time::time() - begin);
                // The count is stored when it falls as well. Coins disappear after their life, and
                // a stale higher count would hide the next jump.
                seen[i] = children;
            }
        }
        return jumps;
    }

    JackPot* jackpot = nullptr;
    std::vector<CoinProcAnim*> fountains;
    LampsController* lamps = nullptr;
    engine::SpriteRenderer* sprite = nullptr;
    engine::TextMesh* title = nullptr;
    JackPotWin* effect = nullptr;
};

TEST_F(JackPotWinTest, TheCelebrationOfTheJackpotRunsUntilTheEffectGoes) {
    // The jackpot places its win effect as its child.
    effect = engine::GameObject::Create("WinEffect", jackpot->transform())->AddComponent<JackPotWin>();
    Frames(1);
    // Taken after the frame that starts the effect, so the first fountain's opening jump has
    // already happened and is missing from its recorded times.
    const double begin = engine::Time::time();
    EXPECT_TRUE(effect->IsCelebrating());
    EXPECT_TRUE(sprite->enabled());
    EXPECT_EQ(lamps->lampFlash, LampsFlash::Sequence);
    EXPECT_EQ(fountains[0]->Coins().size(), 1u) << "the first fountain jumps at once";
    // Fountains jump 0.5 s apart, at 0, 0.5 and 1 s. Another 0.5 s and the 2 s of rest put the
    // next round at 3.5, 4 and 4.5 s, so 4.6 s is just long enough to see all of it.
    const auto jumps = RecordJumps(4.6, begin);
    const double frame = 1.5 / 60.0;
    ASSERT_EQ(jumps[0].size(), 1u);
    EXPECT_NEAR(jumps[0][0], 3.5, frame) << "the second round after 2 s of rest";
    ASSERT_EQ(jumps[1].size(), 2u);
    EXPECT_NEAR(jumps[1][0], 0.5, frame);
    EXPECT_NEAR(jumps[1][1], 4.0, frame);
    ASSERT_EQ(jumps[2].size(), 2u);
    EXPECT_NEAR(jumps[2][0], 1.0, frame);
    EXPECT_NEAR(jumps[2][1], 4.5, frame);
    EXPECT_LT(title->color.a, 0.5f) << "the title pulses";
    // Only the alpha pulses; the title keeps its own colour.
    EXPECT_EQ(title->color.g, 0.5f);

    engine::Destroy(effect->gameObject());
    Frames(1);
    // Destroying the effect must put back what it changed: the renderer's enabled state, the
    // lamps' earlier mode and the title's full colour.
    EXPECT_FALSE(sprite->enabled());
    EXPECT_EQ(lamps->lampFlash, LampsFlash::NoneDisabled);
    EXPECT_EQ(title->color, (engine::Color{1, 0.5f, 0, 1}));
    const int coins = fountains[2]->transform()->childCount();
    engine::Engine::Advance(4.0);
    // Coins already in the air may still reach the end of their life, so the count can fall but
    // must not rise.
    EXPECT_LE(fountains[2]->transform()->childCount(), coins) << "no more jumps";
}

TEST_F(JackPotWinTest, OutsideAJackpotItDoesNothing) {
    JackPotWin* stray = Make("Stray")->AddComponent<JackPotWin>();
    Frames(1);
    EXPECT_FALSE(stray->IsCelebrating());
    JackPotWin::Parts empty;
    // Destroying the effect afterwards also runs its clean-up with no parts to restore.
    stray->Celebrate(empty);  // nothing to animate: nothing fails
    Frames(10);
    engine::Destroy(stray->gameObject());
    Frames(1);
}

}  // namespace
