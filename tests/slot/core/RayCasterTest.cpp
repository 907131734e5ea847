#include "slot/core/RayCaster.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/world/Collider2D.h"
#include "slot/core/EvaluationFixture.h"
#include "slot/core/SlotSymbol.h"

namespace {

using slottest::Machine;

class RayCasterTest : public evaltest::EvaluationTest {};

// What the physics read finds must be what the strip says: rows strip[p + 2], strip[p + 1], strip[p]
// from the top, and a search on those predicted ids must find the same wins.
TEST_F(RayCasterTest, ThePointReadAgreesWithTheStripArithmetic) {
    MakeMachine();
    const std::array<int, 5> stopSets[] = {
        {0, 1, 2, 3, 4}, {9, 8, 7, 6, 5}, {3, 3, 3, 3, 3}, {5, 5, 5, 3, 3}, {7, 8, 9, 0, 1}, {4, 5, 6, 4, 5},
    };
    for (const auto& stops : stopSets) {
        Spin(stops);
        for (int r = 0; r < Machine::kReels; ++r) {
            const int p = stops[static_cast<std::size_t>(r)];
            for (int row = 0; row < Machine::kRows; ++row) {
                const int expected = Machine::kStrip[static_cast<std::size_t>((p + 2 - row) % 10)];
                SlotSymbol* symbol = At(r, row);
                ASSERT_TRUE(symbol) << "reel " << r << " row " << row;
                EXPECT_EQ(symbol->IconID, expected) << "reel " << r << " at " << p << ", row " << row;
                m.reels[static_cast<std::size_t>(r)]->rayCasters[static_cast<std::size_t>(row)]->SetID(expected);
            }
        }
        win->SearchWinCalc();
        for (const auto& line : lines->Lines()) {
            ASSERT_EQ(line->IsWinningLine(), line->IsWinningLineCalc()) << "line " << line->number;
            if (!line->win) continue;
            EXPECT_EQ(line->win->Pay(), line->winCalc->Pay());
            EXPECT_EQ(line->win->FreeSpins(), line->winCalc->FreeSpins());
        }
        EXPECT_EQ(win->GetScatterWinCoins(), win->GetScatterWinCoinsCalc());
        EXPECT_EQ(win->GetScatterWinSpinsCalc(), win->scatterWin() ? win->scatterWin()->FreeSpins() : 0);
    }
}

// Subscription order must not decide what the end-of-spin handlers see: handlers subscribed before
// any caster started still run after every caster has found its symbol.
TEST_F(RayCasterTest, CastersFindTheirSymbolsBeforeEveryOtherEndOfSpinHandler) {
    std::vector<int> seenByWilds;
    std::vector<int> seenByOthers;
    engine::EventSubscription early1;
    engine::EventSubscription early2;
    MakeMachine(false, [&] {
        early1 = slot->EndSpinEvent.SubscribeScoped([&] { seenByOthers.push_back(At(0, 1) ? At(0, 1)->IconID : -1); });
        early2 =
            slot->WildsEndSpinEvent.SubscribeScoped([&] { seenByWilds.push_back(At(0, 1) ? At(0, 1)->IconID : -1); });
    });
    Spin({3, 3, 3, 3, 3});
    EXPECT_EQ(seenByWilds, (std::vector<int>{4}));
    EXPECT_EQ(seenByOthers, (std::vector<int>{4}));

    // Between a spin's start and its end no caster holds a symbol.
    slot->StartSpinEvent.Invoke();
    for (int r = 0; r < Machine::kReels; ++r) {
        for (int row = 0; row < Machine::kRows; ++row) EXPECT_FALSE(At(r, row));
    }
}

TEST_F(RayCasterTest, TheNearestSymbolWinsAndTheFirstAmongEquals) {
    auto* caster = engine::GameObject::Create("Ray")->AddComponent<RayCaster>();
    auto symbolAt = [](float x, int id) {
        engine::GameObject* go = engine::GameObject::Create("Symbol");
        go->transform()->SetPosition({x, 0.f, 0.f});
        go->AddComponent<engine::BoxCollider2D>()->size = {3.f, 3.f};
        auto* symbol = go->AddComponent<SlotSymbol>();
        symbol->IconID = id;
        return symbol;
    };
    engine::GameObject* plain = engine::GameObject::Create("NoSymbol");
    plain->AddComponent<engine::BoxCollider2D>()->size = {3.f, 3.f};  // nearest, but no symbol
    SlotSymbol* left = symbolAt(-1.f, 1);
    symbolAt(1.f, 2);
    Frames(1);
    caster->FindSymbol();
    EXPECT_EQ(caster->Symbol(), left);
    SlotSymbol* nearer = symbolAt(0.5f, 3);
    caster->FindSymbol();
    EXPECT_EQ(caster->Symbol(), nearer);
    caster->ResetSymbol();
    EXPECT_FALSE(caster->Symbol());
    EXPECT_FALSE(caster->slot());  // no machine above: it never hears a spin
}

}  // namespace
