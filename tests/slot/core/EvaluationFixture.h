#pragma once
// The machine of the evaluation tests: the slot tests' five reels of one ten-symbol strip, five pay
// lines under a lines controller, a pay table with wild variants, two scatter rows and one jackpot,
// spun for real to a stop set and evaluated as the spin round does.
//
// Window of a reel stopped at p (rows from the top): strip[p + 2], strip[p + 1], strip[p].
//   p  top mid bot      p  top mid bot
//   0   9   2   7       5   3   8   1
//   1   0   9   2       6   6   3   8
//   2   4   0   9       7   5   6   3
//   3   1   4   0       8   7   5   6
//   4   8   1   4       9   2   7   5
// Icon 8 is the scatter, 9 the wild.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "slot/SlotTestUtil.h"
#include "slot/core/ExpandingWild.h"
#include "slot/core/ExpandingWildFeature.h"
#include "slot/core/JackPot.h"
#include "slot/core/LineBehavior.h"
#include "slot/core/SlotControls.h"
#include "slot/core/SlotPlayer.h"
#include "slot/core/WinController.h"
#include "slot/presentation/lines/LinesController.h"

namespace evaltest {

using slottest::Machine;

// Lines by number: 1 middle row, 2 top, 3 bottom, 4 a V (top, mid, bottom, mid, top), 5 its mirror.
inline const std::array<std::array<int, 5>, 5> kLineRows{{
    {1, 1, 1, 1, 1},
    {0, 0, 0, 0, 0},
    {2, 2, 2, 2, 2},
    {0, 1, 2, 1, 0},
    {2, 1, 0, 1, 2},
}};

inline PayLine Row(std::vector<int> line, int pay, int freeSpins, int payMult = 1, int freeSpinsMult = 1) {
    PayLine row(std::move(line), pay, freeSpins);
    row.payMult = payMult;
    row.freeSpinsMult = freeSpinsMult;
    return row;
}

inline ScatterPay Scatter(int count, int pay, int freeSpins, int payMult = 1, int freeSpinsMult = 1) {
    ScatterPay row;
    row.scattersCount = count;
    row.pay = pay;
    row.freeSpins = freeSpins;
    row.payMult = payMult;
    row.freeSpinsMult = freeSpinsMult;
    return row;
}

class EvaluationTest : public slottest::SlotTest {
protected:
    // The pay table: a shorter row and the longer rows that replace it, a multiplying row, a
    // free-spins row, and the wild variants of all of them.
    static std::vector<PayLine> PayTable() {
        return {Row({0, 0, 0, -1, -1}, 10, 0),    Row({0, 0, 0, 0, -1}, 40, 0), Row({0, 0, 0, 0, 0}, 100, 0),
                Row({1, 1, 1, -1, -1}, 20, 0, 2), Row({2, 2, 2, 2, 2}, 200, 3), Row({4, 4, 4, -1, -1}, 0, 5, 1, 2),
                Row({3, 3, 3, -1, -1}, 15, 0, 3)};
    }

    // expanding: the machine carries an expanding wild feature with a template. beforeFirstFrame
    // runs when everything is made, before any component has started.
    void MakeMachine(bool expanding = false, const std::function<void()>& beforeFirstFrame = {}) {
        m = Machine::Make();
        slot = m.slot;
        slot->useWild = true;
        slot->useScatter = true;
        slot->payTable = PayTable();
        slot->scatterPayTable = {Scatter(3, 5, 10), Scatter(5, 50, 15)};
        slot->tileTemplate = m.tileTemplate;

        engine::GameObject::Create("Player")->AddComponent<SlotPlayer>();
        panel = engine::GameObject::Create("Panel");
        panel->SetActive(false);
        controls = panel->AddComponent<SlotControls>();
        controls->slot = slot;
        slot->controls = controls;

        lines = engine::GameObject::Create("Lines", panel->transform())->AddComponent<LinesController>();
        lines->slot = slot;
        lines->controls = controls;
        controls->linesController = lines;
        for (int n = 1; n <= 5; ++n) {
            auto* line = engine::GameObject::Create("Line" + std::to_string(n), lines->transform())
                             ->AddComponent<LineBehavior>();
            line->number = n;
            for (int r = 0; r < Machine::kReels; ++r) {
                line->rayCasters.push_back(
                    m.reels[static_cast<std::size_t>(r)]->rayCasters[static_cast<std::size_t>(kLineRows[n - 1][r])]);
            }
        }

        jackPot = engine::GameObject::Create("Mini", panel->transform())->AddComponent<JackPot>();
        jackPot->jpName = "mini";
        jackPot->slot = slot;
        jackPot->controls = controls;
        jackPot->jp_symbol_id = 5;
        jackPot->symbolsCount = 3;
        jackPot->startAmount = 1000;
        jackPot->incValue = 10;

        win = m.root->AddComponent<WinController>();
        win->linesController = lines;
        slot->winController = win;

        if (expanding) {
            engine::GameObject* wildTemplate = engine::GameObject::Create("ExpandingWild");
            wildTemplate->SetActive(false);  // before the component wakes and shrinks it
            wildTemplate->AddComponent<engine::SpriteRenderer>();
            wildTemplate->AddComponent<ExpandingWild>();
            feature = m.root->AddComponent<ExpandingWildFeature>();
            feature->expandingWildTemplate = wildTemplate->GetComponent<ExpandingWild>();
            slot->wildFeature = feature;
            feature->InitStart();
        }

        m.Build();
        slot->CreateFullPayTable();
        if (beforeFirstFrame) beforeFirstFrame();
        panel->SetActive(true);
        Frames(2);
        win->InitFromSlot();
    }

    // One spin as the round runs it: reset, spin every reel to its stop, the end-of-spin phases,
    // then the win search.
    void Spin(const std::array<int, 5>& stops) {
        win->ResetWin();
        slot->StartSpinEvent.Invoke();
        int stopped = 0;
        for (int r = 0; r < Machine::kReels; ++r) {
            m.reels[static_cast<std::size_t>(r)]->StartSpin(
                EaseAnim::EaseLinear, EaseAnim::EaseLinear, EaseAnim::EaseLinear, 0.2f, 0.f, 0.05f, 0.05f, 2.f, 2.f,
                stops[static_cast<std::size_t>(r)], [&stopped] { ++stopped; });
        }
        for (int i = 0; i < 600 && stopped < Machine::kReels; ++i) Frames(1);
        ASSERT_EQ(stopped, Machine::kReels);
        slot->RaiseEndSpinEvent();
        win->SearchWin();
    }

    LineBehavior* Line(int number) const { return lines->Lines()[static_cast<std::size_t>(number - 1)].Get(); }
    // The symbol found by reel r's caster at row (0 top).
    SlotSymbol* At(int r, int row) const {
        return m.reels[static_cast<std::size_t>(r)]->rayCasters[static_cast<std::size_t>(row)]->Symbol();
    }

    Machine m;
    SlotController* slot = nullptr;
    engine::GameObject* panel = nullptr;
    SlotControls* controls = nullptr;
    LinesController* lines = nullptr;
    JackPot* jackPot = nullptr;
    WinController* win = nullptr;
    ExpandingWildFeature* feature = nullptr;
};

}  // namespace evaltest
