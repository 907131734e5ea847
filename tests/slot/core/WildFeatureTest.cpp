/*
 * Spins a test machine to fixed stops and checks how wilds are collected and how a reel holding
 * one turns wholly wild until the next spin starts. Ids and line wins are read right after Spin,
 * while the growing object and the hiding of the symbols need Frames to pass. StartSpinEvent puts
 * the reel back at once. At reads a symbol through its reel's caster, so symbols needed after that
 * event are fetched before it.
 */
#include "slot/core/WildFeature.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <vector>

#include "engine/world/SpriteRenderer.h"
#include "slot/core/EvaluationFixture.h"
#include "slot/core/ExpandingWild.h"
#include "slot/core/ExpandingWildFeature.h"
#include "slot/core/SlotSymbol.h"

namespace {

using slottest::Machine;

class WildFeatureTest : public evaltest::EvaluationTest {
protected:
    // Ids from top to bottom: a reel at stop 3 gives 1, 4, 0 and one at stop 2 gives 4, 0, 9,
    // where 9 is the wild.
    std::array<int, 3> Ids(int reel) const { return {At(reel, 0)->IconID, At(reel, 1)->IconID, At(reel, 2)->IconID}; }
    // The symbols under reel r's casters (kept: the casters forget them when a spin starts).
    std::vector<SlotSymbol*> Window(int reel) const { return {At(reel, 0), At(reel, 1), At(reel, 2)}; }
    static bool AllActive(const std::vector<SlotSymbol*>& symbols) {
        for (const SlotSymbol* symbol : symbols) {
            if (!symbol->gameObject()->activeSelf()) return false;
        }
        return true;
    }
    // Packs coins and free spins into one number per winning line: 5 free spins without coins give
    // 5, 20 coins without free spins give 2000. The two stay distinct while a line gives fewer
    // than 100 free spins.
    std::map<int, int> LinePays() const {
        std::map<int, int> pays;
        for (const auto& line : lines->Lines()) {
            if (line->win) pays[line->number] = line->win->Pay() * 100 + line->win->FreeSpins();
        }
        return pays;
    }
};

TEST_F(WildFeatureTest, AReelShowingAWildTurnsWildForTheSearchAndIsRestoredNextSpin) {
    MakeMachine(true);
    Spin({3, 3, 2, 3, 7});  // reel 2 shows 4, 0 and the wild
    ASSERT_EQ(feature->wildReels.size(), 1u);
    EXPECT_EQ(feature->wildReels[0].Get(), m.reels[2]);
    ASSERT_EQ(feature->wildSymbols.size(), 1u);
    EXPECT_EQ(feature->wildSymbols[0].Get(), At(2, 2));
    EXPECT_EQ(Ids(2), (std::array<int, 3>{9, 9, 9}));
    EXPECT_EQ(Ids(1), (std::array<int, 3>{1, 4, 0}));  // other reels keep their ids
    EXPECT_EQ(At(2, 0)->GetIconSprite()->name, "s4");  // the picture stays
    // Middle 4 4 W: free spins; top 1 1 W: 20; bottom 0 0 W 0: 40.
    EXPECT_EQ(LinePays(), (std::map<int, int>{{1, 5}, {2, 2000}, {3, 4000}}));

    ASSERT_EQ(feature->expandingWilds.size(), 1u);
    ExpandingWild* wild = feature->expandingWilds[0].Get();
    EXPECT_EQ(wild->transform()->parent(), m.reels[2]->transform());
    EXPECT_EQ(wild->transform()->localScale(), engine::Vector3::zero());
    const std::vector<SlotSymbol*> wildReel = Window(2);
    Frames(35);  // past the 0.5 s grow and hide
    EXPECT_EQ(wild->transform()->localScale(), engine::Vector3::one());
    EXPECT_FALSE(AllActive(wildReel));
    EXPECT_TRUE(AllActive(Window(1)));

    // The next spin's start restores the reel and shrinks the object away.
    slot->StartSpinEvent.Invoke();
    EXPECT_TRUE(AllActive(wildReel));
    EXPECT_TRUE(feature->expandingWilds.empty());
    EXPECT_TRUE(feature->replacedSymbols.empty());
    // The feature has already emptied its list, so a separate Ref follows the object; it turns
    // false once the object is destroyed, here within 25 frames.
    engine::Ref<ExpandingWild> shrinking(wild);
    Frames(25);
    EXPECT_FALSE(shrinking);
    // The casters lost their symbols at the spin's start, so each has to look its symbol up again
    // before Ids can read the reel.
    m.reels[2]->rayCasters[0]->FindSymbol();
    m.reels[2]->rayCasters[1]->FindSymbol();
    m.reels[2]->rayCasters[2]->FindSymbol();
    EXPECT_EQ(Ids(2), (std::array<int, 3>{4, 0, 9}));
    EXPECT_EQ(At(2, 0)->GetIconSprite()->name, "s4");
}

TEST_F(WildFeatureTest, WildsOnTwoReelsAndASpinStartedBeforeTheHide) {
    MakeMachine(true);
    Spin({3, 1, 3, 2, 3});  // the wild in the middle of reel 1 and at the bottom of reel 3
    ASSERT_EQ(feature->wildReels.size(), 2u);
    EXPECT_EQ(feature->wildReels[0].Get(), m.reels[1]);
    EXPECT_EQ(feature->wildReels[1].Get(), m.reels[3]);
    EXPECT_EQ(feature->expandingWilds.size(), 2u);
    for (int r : {1, 3}) EXPECT_EQ(Ids(r), (std::array<int, 3>{9, 9, 9}));
    for (int r : {0, 2, 4}) EXPECT_EQ(Ids(r), (std::array<int, 3>{1, 4, 0}));

    // A new spin within the half second: the pending hides are dropped.
    Frames(10);
    // Its id must be 0 again right after the event, with no frame in between.
    SlotSymbol* top1 = At(1, 0);
    slot->StartSpinEvent.Invoke();
    EXPECT_EQ(top1->IconID, 0);
    // With the 10 frames above this makes 50, about 0.83 s, past the time at which the hide would
    // have run.
    Frames(40);
    EXPECT_TRUE(top1->gameObject()->activeSelf());
}

TEST_F(WildFeatureTest, NoWildOrNoTemplateChangesNothing) {
    MakeMachine(true);
    Spin({3, 3, 3, 3, 3});
    EXPECT_TRUE(feature->wildReels.empty());
    EXPECT_TRUE(feature->expandingWilds.empty());
    Frames(40);
    for (int r = 0; r < Machine::kReels; ++r) EXPECT_TRUE(AllActive(Window(r)));

    // Without a template the ids are not replaced either, so reel 2 keeps 4, 0, 9 although its
    // wild is found.
    feature->expandingWildTemplate.Reset();
    Spin({3, 3, 2, 3, 7});
    EXPECT_EQ(feature->wildSymbols.size(), 1u);  // still collected
    EXPECT_EQ(Ids(2), (std::array<int, 3>{4, 0, 9}));
    EXPECT_TRUE(feature->expandingWilds.empty());
}

TEST_F(WildFeatureTest, AFeatureWithoutAMachineNeverReacts) {
    MakeMachine();
    // Sits on an object of its own, outside the machine, so InitStart finds no slot and the spin
    // below adds nothing to its list.
    auto* lone = engine::GameObject::Create("Lone")->AddComponent<WildFeature>();
    lone->InitStart();
    EXPECT_FALSE(lone->slot);
    EXPECT_EQ(lone->wild_id, WildFeature::kNoWild);
    Spin({3, 3, 2, 3, 7});
    EXPECT_TRUE(lone->wildSymbols.empty());

    // The base feature on the machine collects wilds and changes nothing.
    auto* base = m.root->AddComponent<WildFeature>();
    base->InitStart();
    Spin({3, 3, 2, 3, 7});
    EXPECT_EQ(base->wildSymbols.size(), 1u);
    EXPECT_EQ(base->wildReels.size(), 1u);
    EXPECT_EQ(Ids(2), (std::array<int, 3>{4, 0, 9}));
}

TEST_F(WildFeatureTest, TheExpandingObjectCelebratesWhileItsSymbolsShowAWin) {
    MakeMachine(true);
    engine::GameObject* celebration = engine::GameObject::Create("Celebration");
    celebration->SetActive(false);
    // Set on the template before the spin, because the spin creates the expanding wild from it.
    feature->expandingWildTemplate->winObjectTemplate = celebration;
    Spin({3, 3, 2, 3, 7});
    Frames(1);
    ExpandingWild* wild = feature->expandingWilds[0].Get();
    ASSERT_EQ(wild->reelSymbols.size(), 3u);
    SlotSymbol* symbol = At(2, 1);
    symbol->WinShowEvent.Invoke(symbol);
    ASSERT_TRUE(wild->winObject);
    EXPECT_EQ(wild->winObject->transform()->parent(), wild->transform());
    EXPECT_FALSE(wild->spriteRenderer->enabled());
    symbol->WinShowCancelEvent.Invoke(symbol);
    Frames(1);
    EXPECT_FALSE(wild->winObject);
    EXPECT_TRUE(wild->spriteRenderer->enabled());

    // Destroyed, it stops listening.
    engine::Destroy(wild->gameObject());
    Frames(1);
    // No expectation follows: raising the event only has to run through after the listener's
    // object is gone.
    symbol->WinShowEvent.Invoke(symbol);
}

}  // namespace
