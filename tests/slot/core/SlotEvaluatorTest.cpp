// The tools' evaluation on plain arrays against the game's own: writing the window into the ray
// casters and running the win controller's calculated search gives the same results, combination
// by combination, on the shipped machine and on machines of unusual shape.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "engine/Template.h"
#include "slot/core/EvaluationFixture.h"
#include "slot/core/RayCaster.h"
#include "slot/core/SlotController.h"
#include "slot/core/SlotEvaluator.h"
#include "slot/core/SlotGroupBehavior.h"
#include "slot/core/Triple.h"

namespace {

using evaltest::Machine;
using evaltest::Row;
using evaltest::Scatter;

SlotEvaluator::Result ThroughCasters(SlotController& slot, const int* windows) {
    SlotController::TripleCombo combo;
    for (std::size_t r = 0; r < slot.slotGroupsBeh.size(); ++r)
        combo.push_back(&slot.slotGroupsBeh[r]->triples[static_cast<std::size_t>(windows[r])]);
    SlotEvaluator::Result o;
    slot.CalcWin(combo, 0, o.freeSpins, o.pay, o.payMult, o.scatterFreeSpins, o.scatterPay, o.scatterPayMult);
    return o;
}

std::string Describe(const SlotEvaluator::Result& r) {
    return std::to_string(r.freeSpins) + " " + std::to_string(r.pay) + " x" + std::to_string(r.payMult) +
           " / scatter " + std::to_string(r.scatterFreeSpins) + " " + std::to_string(r.scatterPay) + " x" +
           std::to_string(r.scatterPayMult);
}

// Streams every combination and checks every stride-th one (and the first and last) through the
// casters, while the evaluation goes on: its snapshot does not depend on what the casters show.
// Returns the number of combinations checked that win something.
int ExpectStreamMatchesCasters(SlotController& slot, SlotEvaluator& evaluator, std::uint64_t stride) {
    const std::uint64_t total = evaluator.CombinationsCount();
    std::uint64_t index = 0;
    int winning = 0, mismatches = 0;
    const std::uint64_t count = evaluator.ForEachCombination([&](const int* windows, const SlotEvaluator::Result& r) {
        const bool check = index % stride == 0 || index + 1 == total;
        ++index;
        if (!check || mismatches > 5) return;
        const SlotEvaluator::Result expected = ThroughCasters(slot, windows);
        if (!(r == expected)) {
            ++mismatches;
            ADD_FAILURE() << "combination " << index - 1 << ": " << Describe(r) << " instead of " << Describe(expected);
        }
        if (expected.pay > 0 || expected.scatterPay > 0 || expected.freeSpins > 0 || expected.scatterFreeSpins > 0)
            ++winning;
    });
    EXPECT_EQ(count, total);
    return winning;
}

class SlotEvaluatorTest : public evaltest::EvaluationTest {};

TEST_F(SlotEvaluatorTest, ShippedMachineEvaluatesAsTheCastersInEveryVariantAndLineCount) {
    ASSERT_TRUE(engine::SceneLoader::Build("Slot"));
    Frames(3);
    SlotController* shipped = SlotController::CurrentSlot();
    ASSERT_NE(shipped, nullptr);
    WinController* controller = shipped->winController.Get();
    ASSERT_NE(controller, nullptr);
    controller->InitFromSlot();
    const auto& lineRefs = controller->linesController->Lines();
    for (int v = 0; v < 3; ++v) {
        engine::Transform* variant = shipped->transform()->Find(SlotController::kVariantNames[v]);
        ASSERT_NE(variant, nullptr);
        for (int r = 0; r < 5; ++r)
            shipped->slotGroupsBeh[static_cast<std::size_t>(r)]->symbOrder =
                variant->GetChild(r)->gameObject()->GetComponent<SlotGroupBehavior>()->symbOrder;
        // Some lines off in one variant only: a whole stream is slow in unoptimised builds.
        const std::vector<std::size_t> counts =
            v == 0 ? std::vector<std::size_t>{lineRefs.size(), 3} : std::vector<std::size_t>{lineRefs.size()};
        for (std::size_t active : counts) {
            SCOPED_TRACE("variant " + std::to_string(v) + ", lines " + std::to_string(active));
            for (std::size_t i = 0; i < lineRefs.size(); ++i) lineRefs[i]->gameObject()->SetActive(i < active);
            SlotEvaluator evaluator;
            ASSERT_TRUE(evaluator.Build(*shipped));
            EXPECT_EQ(evaluator.CombinationsCount(), 3'200'000u);
            EXPECT_EQ(evaluator.LinesCount(), static_cast<int>(active));
            EXPECT_GT(ExpectStreamMatchesCasters(*shipped, evaluator, 4999), 50);
            // Single evaluations agree with the stream.
            for (const std::array<int, 5>& w :
                 {std::array<int, 5>{0, 0, 0, 0, 0}, std::array<int, 5>{12, 9, 11, 14, 16},
                  std::array<int, 5>{19, 19, 19, 19, 19}}) {
                const SlotEvaluator::Result r = evaluator.Evaluate(w.data());
                EXPECT_EQ(r, ThroughCasters(*shipped, w.data())) << Describe(r);
            }
        }
    }
}

// Lines of several lengths (a missing caster, a shorter line), a line cell no reel writes, a caster
// written by two reels, pay rows of icons no line shows, multipliers and scatters: every
// combination of the test machine, on the path without the tuple table.
TEST_F(SlotEvaluatorTest, UnusualLinesEvaluateAsTheCasters) {
    MakeMachine();
    slot->payTable.push_back(Row({6, 6, -1, -1, -1}, 7, 1, 2));
    slot->payTable.push_back(Row({5, 5, 5, 5, 5}, 999, 0));  // five 5s never show: one per strip window
    slot->scatterPayTable.push_back(Scatter(2, 1, 0, 4));
    slot->scatterPayTable.push_back(Scatter(3, 6, 2));  // a later row of the same count wins
    slot->CreateFullPayTable();
    win->InitFromSlot();

    // Line 1 loses its last caster, line 2 a middle one (null), line 3 reads a caster of no reel.
    Line(1)->rayCasters.pop_back();
    Line(2)->rayCasters[2] = nullptr;
    auto* loose = engine::GameObject::Create("Loose")->AddComponent<RayCaster>();
    loose->SetID(0);
    Line(3)->rayCasters[4] = loose;
    // Reel 4's top caster is also reel 3's top one: reel 4 writes it last.
    m.reels[4]->rayCasters[0] = m.reels[3]->rayCasters[0];

    SlotEvaluator evaluator;
    ASSERT_TRUE(evaluator.Build(*slot));
    EXPECT_EQ(evaluator.CombinationsCount(), 100'000u);
    EXPECT_GT(ExpectStreamMatchesCasters(*slot, evaluator, 7), 500);
}

// Lines of one length with every row matched through the tuple table, a line switched off and the
// scatter switched off.
TEST_F(SlotEvaluatorTest, TupleTableAndSwitchesEvaluateAsTheCasters) {
    MakeMachine();
    Line(4)->gameObject()->SetActive(false);
    slot->useScatter = false;
    slot->CreateFullPayTable();
    win->InitFromSlot();
    SlotEvaluator evaluator;
    ASSERT_TRUE(evaluator.Build(*slot));
    EXPECT_EQ(evaluator.LinesCount(), 4);
    EXPECT_GT(ExpectStreamMatchesCasters(*slot, evaluator, 3), 500);
}

TEST_F(SlotEvaluatorTest, NothingToEvaluateWithoutAStripOrAWinController) {
    MakeMachine();
    m.reels[2]->symbOrder.clear();
    SlotEvaluator evaluator;
    EXPECT_FALSE(evaluator.Build(*slot));
    EXPECT_EQ(evaluator.CombinationsCount(), 0u);
    EXPECT_EQ(evaluator.ForEachCombination([](const int*, const SlotEvaluator::Result&) { FAIL(); }), 0u);
    m.reels[2]->symbOrder = Machine::kStrip;
    slot->winController = nullptr;
    EXPECT_FALSE(evaluator.Build(*slot));
}

}  // namespace
