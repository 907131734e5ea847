// The machine the game ships (assets/scenes/Slot.json): it boots, and its return to player, its
// forced outcomes and its jackpot odds are the figures of assets/slot/README.md.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Template.h"
#include "slot/SlotTestUtil.h"
#include "slot/core/JackPot.h"
#include "slot/core/LineBehavior.h"
#include "slot/core/MegaWinCfg.h"
#include "slot/core/SlotController.h"
#include "slot/core/SlotControls.h"
#include "slot/core/SlotGroupBehavior.h"
#include "slot/core/SpinStates.h"
#include "slot/core/Triple.h"
#include "slot/core/WinController.h"
#include "slot/presentation/lines/LinesController.h"

namespace {

constexpr int kReels = 5;
constexpr std::uint64_t kCombinations = 20ull * 20 * 20 * 20 * 20;
constexpr std::uint64_t kWinningCombinations = 1'226'162;

// The documented figures of one variant: sums over every combination of the win in line bets and
// of the free spins won (both exact integers), and the resulting returns.
struct Documented {
    double winSum;
    double freeSpinsSum;
    double baseRtp;
    double rtp;
};
constexpr std::array<Documented, 3> kDocumented{{
    {236'919'500, 711'720, 0.7403734375, 0.9521416400},
    {240'622'000, 711'720, 0.7519437500, 0.9670213963},
    {242'795'250, 711'720, 0.7587351562, 0.9757553410},
}};

// Forced outcomes of each variant, as documented: win in line bets and free spins of the fixed wins
// on counted spins 1, 2 and 3, then the win of each mega-win set in order.
struct Forced {
    std::array<std::array<int, 2>, 3> fixed;
    std::array<int, 4> mega;
};
constexpr std::array<Forced, 3> kForced{{
    {{{{250, 0}, {110, 0}, {100, 8}}}, {1050, 1250, 1350, 1500}},
    {{{{300, 0}, {150, 0}, {100, 8}}}, {1050, 1250, 1400, 1525}},
    {{{{300, 0}, {110, 0}, {160, 8}}}, {1050, 1250, 1375, 1450}},
}};

// Combinations (of 3,200,000) that hit each jackpot, per variant.
constexpr std::array<std::array<std::uint64_t, 2>, 3> kJackPotHits{{{3888, 243}, {7776, 243}, {7776, 243}}};

using Outs = std::array<std::int64_t, 6>;  // line free spins, pay, multiplier; scatter the same

class ShippedMachineTest : public slottest::SlotTest {
protected:
    void Boot() {
        ASSERT_TRUE(engine::SceneLoader::Build("Slot"));
        Frames(3);
        slot = SlotController::CurrentSlot();
        ASSERT_NE(slot, nullptr);
    }
    engine::GameObject* Variant(int v) const {
        return slot->transform()->Find(SlotController::kVariantNames[v])->gameObject();
    }
    // The reels take the strips of variant v (the tools read the reels' strips).
    void UseVariant(int v) {
        engine::Transform* variant = Variant(v)->transform();
        for (int r = 0; r < kReels; ++r)
            Reel(r)->symbOrder = variant->GetChild(r)->gameObject()->GetComponent<SlotGroupBehavior>()->symbOrder;
    }
    SlotGroupBehavior* Reel(int r) const { return slot->slotGroupsBeh[static_cast<std::size_t>(r)].Get(); }
    Outs Calc(const SlotController::TripleCombo& combo) {
        Outs o{0, 0, 1, 0, 0, 1};
        slot->CalcWin(combo, 0, o[0], o[1], o[2], o[3], o[4], o[5]);
        return o;
    }
    // Win (line bets) and free spins of the window at 0-based stops.
    std::array<std::int64_t, 2> Evaluate(const std::vector<int>& stops) {
        SlotController::TripleCombo combo;
        for (int r = 0; r < kReels; ++r) {
            Reel(r)->CreateTriples();
            combo.push_back(&Reel(r)->triples[static_cast<std::size_t>(stops[static_cast<std::size_t>(r)])]);
        }
        const Outs o = Calc(combo);
        return {(o[1] + o[4]) * o[2] * o[5], o[0] + o[3]};
    }

    // Every pick of one value per list, the last list fastest.
    static void Odometer(const std::vector<std::vector<int>>& lists,
                         const std::function<void(const std::vector<int>&)>& visit) {
        std::vector<std::size_t> digits(lists.size(), 0);
        std::vector<int> values(lists.size());
        for (;;) {
            for (std::size_t i = 0; i < lists.size(); ++i) values[i] = lists[i][digits[i]];
            visit(values);
            std::size_t j = lists.size();
            while (j > 0 && digits[j - 1] + 1 == lists[j - 1].size()) digits[--j] = 0;
            if (j == 0) return;
            ++digits[j - 1];
        }
    }

    // The sums of the full enumeration (win in line bets and free spins over every combination),
    // factorised so that the calculated evaluation runs some 90,000 times instead of 3,200,000:
    // - a line's cell on reel r shows icon s on count(s) of the reel's stops, whatever the other
    //   reels show, so every line pays in sum what one line pays over the icon tuples weighted by
    //   those counts, each tuple evaluated on windows that show its icon in every row;
    // - the scatter count depends on each reel's own count in its window: one window per count and
    //   reel, weighted by the number of stops that show that count.
    // Both hold because every multiplier is 1 and no line row asks for a scatter (checked here).
    struct Sums {
        double win = 0;
        double freeSpins = 0;
    };
    Sums FactorisedSums() {
        for (const PayLine& row : slot->fullPayTable) {
            EXPECT_EQ(row.payMult, 1);
            for (int id : row.line) EXPECT_NE(id, slot->scatter_id);
        }
        for (const ScatterPay& row : slot->scatterPayTable) EXPECT_EQ(row.payMult, 1);
        const std::vector<engine::Ref<LineBehavior>>& lines = slot->winController->linesController->Lines();
        const auto lineCount = static_cast<double>(lines.size());
        auto activate = [&](std::size_t count) {
            for (std::size_t i = 0; i < lines.size(); ++i) {
                lines[i]->gameObject()->SetActive(i < count);
                lines[i]->winCalc.reset();
            }
        };
        Sums sums;

        // Lines: one line evaluated, counted for all of them.
        activate(1);
        std::vector<Triple> columns;  // a window of one icon
        for (int id = 0; id < static_cast<int>(slot->slotIcons.size()); ++id)
            columns.emplace_back(std::vector<int>{id, id, id});
        std::vector<std::vector<int>> counts(kReels, std::vector<int>(columns.size(), 0));
        std::vector<std::vector<int>> onStrip(kReels);
        for (int r = 0; r < kReels; ++r) {
            auto& count = counts[static_cast<std::size_t>(r)];
            for (int id : Reel(r)->symbOrder) ++count[static_cast<std::size_t>(id)];
            for (std::size_t id = 0; id < count.size(); ++id)
                if (count[id] > 0) onStrip[static_cast<std::size_t>(r)].push_back(static_cast<int>(id));
        }
        Odometer(onStrip, [&](const std::vector<int>& icons) {
            SlotController::TripleCombo combo;
            double weight = 1;
            for (int r = 0; r < kReels; ++r) {
                const auto id = static_cast<std::size_t>(icons[static_cast<std::size_t>(r)]);
                combo.push_back(&columns[id]);
                weight *= counts[static_cast<std::size_t>(r)][id];
            }
            const Outs o = Calc(combo);
            sums.win += weight * static_cast<double>(o[1]) * lineCount;
            sums.freeSpins += weight * static_cast<double>(o[0]) * lineCount;
        });

        // Scatters: no line evaluated.
        activate(0);
        std::vector<std::vector<int>> firstStop(kReels), stops(kReels), classes(kReels);
        for (int r = 0; r < kReels; ++r) {
            Reel(r)->CreateTriples();
            const auto& triples = Reel(r)->triples;
            std::vector<int> first(4, -1), size(4, 0);
            for (std::size_t p = 0; p < triples.size(); ++p) {
                const auto& ids = triples[p].ordering;
                const auto n = static_cast<std::size_t>(std::count(ids.begin(), ids.end(), slot->scatter_id));
                if (first[n] < 0) first[n] = static_cast<int>(p);
                ++size[n];
            }
            for (std::size_t n = 0; n < 4; ++n) {
                if (size[n] == 0) continue;
                classes[static_cast<std::size_t>(r)].push_back(
                    static_cast<int>(firstStop[static_cast<std::size_t>(r)].size()));
                firstStop[static_cast<std::size_t>(r)].push_back(first[n]);
                stops[static_cast<std::size_t>(r)].push_back(size[n]);
            }
        }
        Odometer(classes, [&](const std::vector<int>& picks) {
            SlotController::TripleCombo combo;
            double weight = 1;
            for (int r = 0; r < kReels; ++r) {
                const auto c = static_cast<std::size_t>(picks[static_cast<std::size_t>(r)]);
                combo.push_back(&Reel(r)->triples[static_cast<std::size_t>(firstStop[static_cast<std::size_t>(r)][c])]);
                weight *= stops[static_cast<std::size_t>(r)][c];
            }
            const Outs o = Calc(combo);
            sums.win += weight * static_cast<double>(o[4]);
            sums.freeSpins += weight * static_cast<double>(o[3]);
        });
        activate(lines.size());
        return sums;
    }

    SlotController* slot = nullptr;
};

TEST_F(ShippedMachineTest, BootsOnTheBaseVariantWithItsPayTable) {
    engine::LogCapture log;
    Boot();
    // Every field and reference of the document loads.
    for (const auto& entry : log.Entries()) EXPECT_EQ(entry.level, engine::LogLevel::Info) << entry.message;
    EXPECT_EQ(slot->stateMachine()->CurrentState(), slot->iddleState);
    EXPECT_EQ(PlayerData::I().SlotGroupCfg(), 0);
    // 24 rows, each followed by its wild variants: 3, 7 and 15 for three, four and five of a kind.
    EXPECT_EQ(slot->payTable.size(), 24u);
    EXPECT_EQ(slot->fullPayTable.size(), 8u * (3 + 3 + 7 + 15));
    engine::Transform* base = Variant(0)->transform();
    for (int r = 0; r < kReels; ++r) {
        EXPECT_EQ(Reel(r)->symbOrder, base->GetChild(r)->gameObject()->GetComponent<SlotGroupBehavior>()->symbOrder);
        EXPECT_EQ(Reel(r)->Tiles().size(), 30u);
        EXPECT_EQ(Reel(r)->RayCasters().size(), 3u);
    }
    EXPECT_EQ(slot->slotIcons[static_cast<std::size_t>(slot->scatter_id)].iconSprite->name, "scatter");
    ASSERT_NE(slot->megaWinCfg(), nullptr);
    EXPECT_EQ(slot->megaWinCfg()->slotGroup.size(), 4u);
    SlotControls* controls = slot->controls.Get();
    ASSERT_NE(controls, nullptr);
    EXPECT_EQ(controls->SelectedLinesCount(), 10);
    EXPECT_EQ(controls->TotalBet(), 100);
    EXPECT_EQ(controls->jackPots().size(), 2u);
    EXPECT_NE(controls->SpinButton(), nullptr);
    EXPECT_NE(controls->AutoSpinButton(), nullptr);
}

// The reels, tiles and ray casters of the scene show what the calculated evaluation assumes: a new
// player's spins land on their fixed wins and then on drawn stops, and each spin's own search finds
// what the calculated evaluation finds for its stops.
TEST_F(ShippedMachineTest, SpinsThroughTheReelsWinWhatTheCalculationSays) {
    Boot();
    WinController* win = slot->winController.Get();
    const std::vector<std::vector<int>> fixed{{12, 9, 11, 14, 16}, {7, 18, 17, 4, 11}, {13, 7, 9, 13, 8}};
    for (int spin = 1; spin <= 6; ++spin) {
        bool evaluated = false;
        auto subscription = slot->EndWinCalcEvent.SubscribeScoped([&](bool) { evaluated = true; });
        slot->RunSlot();
        for (int i = 0; i < 60 * 20 && !evaluated; ++i) Frames(1);
        ASSERT_TRUE(evaluated) << spin;
        if (spin <= 3) {
            EXPECT_EQ(slot->spinTargets(), fixed[static_cast<std::size_t>(spin - 1)]);
        }
        const std::array<std::int64_t, 2> shown{win->GetWinCoins() * win->GetPayMultiplier(), win->GetWinFreeSpins()};
        EXPECT_EQ(shown, Evaluate(slot->spinTargets())) << spin;
        if (spin == 1) {
            EXPECT_EQ(shown[0], 250);
            ASSERT_EQ(win->GetWinLinesCount(), 1);
            EXPECT_EQ(win->GetWinLines()[0]->number, 6);
        }
        if (spin == 3) {
            EXPECT_EQ(shown, (std::array<std::int64_t, 2>{100, 8}));
        }
    }
}

// The documented figures come from this: all 3,200,000 combinations through the streamed
// calculated evaluation. It takes some 45 s optimised and many minutes unoptimised or under the
// sanitizers, where the factorised enumeration below checks the same sums.
TEST_F(ShippedMachineTest, BaseReturnToPlayerByFullEnumeration) {
#if !defined(NDEBUG) || defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the full enumeration runs in optimised builds";
#endif
    Boot();
    const SlotController::PayoutFigures f = slot->CalcWin();
    const Documented& doc = kDocumented[0];
    EXPECT_EQ(f.combinations, kCombinations);
    EXPECT_EQ(f.lines, 10);
    EXPECT_EQ(f.winningCombinations, kWinningCombinations);
    EXPECT_DOUBLE_EQ(f.winSum, doc.winSum);
    EXPECT_DOUBLE_EQ(f.freeSpinsSum, doc.freeSpinsSum);
    EXPECT_NEAR(f.ReturnToPlayer(false), doc.baseRtp, 1e-9);
    EXPECT_NEAR(f.ReturnToPlayer(true), doc.rtp, 1e-9);
}

TEST_F(ShippedMachineTest, EveryVariantReturnsItsDocumentedFiguresByFactorisedEnumeration) {
    Boot();
    for (int v = 0; v < 3; ++v) {
        UseVariant(v);
        const Sums sums = FactorisedSums();
        const Documented& doc = kDocumented[static_cast<std::size_t>(v)];
        EXPECT_NEAR(sums.win, doc.winSum, 1e-3) << v;
        EXPECT_NEAR(sums.freeSpins, doc.freeSpinsSum, 1e-3) << v;
        SlotController::PayoutFigures f;
        f.combinations = kCombinations;
        f.winSum = sums.win;
        f.freeSpinsSum = sums.freeSpins;
        EXPECT_NEAR(f.ReturnToPlayer(false), doc.baseRtp, 1e-9) << v;
        EXPECT_NEAR(f.ReturnToPlayer(true), doc.rtp, 1e-9) << v;
    }
}

TEST_F(ShippedMachineTest, ForcedOutcomesWinWhatTheyAreDocumentedToWin) {
    Boot();
    for (int v = 0; v < 3; ++v) {
        UseVariant(v);
        const MegaWinCfg* cfg =
            Variant(v)->transform()->Find(SlotController::kMegaWinCfgName)->gameObject()->GetComponent<MegaWinCfg>();
        const Forced& doc = kForced[static_cast<std::size_t>(v)];
        ASSERT_EQ(cfg->FixedWinMap().size(), 3u);
        for (int spin = 1; spin <= 3; ++spin) {
            const auto got = Evaluate(cfg->GetFixedWinData(spin));
            EXPECT_EQ(got[0], doc.fixed[static_cast<std::size_t>(spin - 1)][0]) << v << " spin " << spin;
            EXPECT_EQ(got[1], doc.fixed[static_cast<std::size_t>(spin - 1)][1]) << v << " spin " << spin;
        }
        ASSERT_EQ(cfg->slotGroup.size(), doc.mega.size());
        for (std::size_t i = 0; i < doc.mega.size(); ++i) {
            const auto got = Evaluate(cfg->slotGroup[i].reelStops);
            EXPECT_EQ(got[0], doc.mega[i]) << v << " mega " << i;
            EXPECT_EQ(got[1], 0) << v << " mega " << i;
        }
    }
}

TEST_F(ShippedMachineTest, JackpotOddsAsDocumented) {
    Boot();
    const auto& jackPots = slot->controls->jackPots();
    ASSERT_EQ(jackPots.size(), 2u);
    EXPECT_EQ(jackPots[0]->jpName, "MINI");
    EXPECT_EQ(jackPots[1]->jpName, "MAJOR");
    for (int v = 0; v < 3; ++v) {
        UseVariant(v);
        // A jackpot needs exactly symbolsCount of its icon in view: per reel, count the stops by how
        // many of the icon they show, then combine the reels.
        for (std::size_t j = 0; j < jackPots.size(); ++j) {
            std::vector<std::uint64_t> ways{1};  // ways[n]: reel combinations showing n
            for (int r = 0; r < kReels; ++r) {
                Reel(r)->CreateTriples();
                std::vector<std::uint64_t> next(ways.size() + 3, 0);
                for (const Triple& t : Reel(r)->triples) {
                    const auto n = static_cast<std::size_t>(
                        std::count(t.ordering.begin(), t.ordering.end(), jackPots[j]->jp_symbol_id));
                    for (std::size_t k = 0; k < ways.size(); ++k) next[k + n] += ways[k];
                }
                ways = next;
            }
            EXPECT_EQ(ways[static_cast<std::size_t>(jackPots[j]->symbolsCount)],
                      kJackPotHits[static_cast<std::size_t>(v)][j])
                << v << " " << jackPots[j]->jpName;
        }
    }
}

}  // namespace
