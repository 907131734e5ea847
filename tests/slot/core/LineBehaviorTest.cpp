#include "slot/core/LineBehavior.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/world/TextMesh.h"
#include "shell/ShellServicesScope.h"
#include "shell/blocks/BlockSlot.h"
#include "slot/core/EvaluationFixture.h"
#include "slot/core/RayCaster.h"

namespace {

using slottest::Machine;

class LineBehaviorTest : public evaltest::EvaluationTest {
protected:
    // A label template on the lines controller, shown by winning lines.
    engine::TextMesh* AddLabelTemplate() {
        engine::GameObject* go = engine::GameObject::Create("WinText");
        go->SetActive(false);
        auto* label = go->AddComponent<engine::TextMesh>();
        lines->winTextTemplate = label;
        lines->showWinText = true;
        return label;
    }
    static bool Shown(const LineBehavior* line) {
        return line->winText() && line->winText()->gameObject()->activeSelf();
    }
    shelltest::ShellServicesScope shellServices;
};

TEST_F(LineBehaviorTest, AWinningLineLabelsItsPayTimesTheShellsBetLevel) {
    MakeMachine();
    AddLabelTemplate();
    Spin({3, 3, 3, 3, 3});  // line 3 pays 100, line 1 only free spins
    Line(3)->SetFlashing(true);
    ASSERT_TRUE(Shown(Line(3)));
    EXPECT_EQ(Line(3)->winText()->text, "100");  // no slot block yet: bet level 1
    // Five casters: the label sits on the middle one.
    const engine::Vector3 middle = m.reels[2]->rayCasters[2]->transform()->position();
    EXPECT_EQ(Line(3)->winText()->transform()->position(), middle);
    EXPECT_EQ(Line(3)->winText()->transform()->parent(), Line(3)->transform());

    BlockSlot::Bind(engine::GameObject::Create("SlotBlock"));
    BlockSlot::Instance()->BetLevel = 1.5f;
    Line(3)->SetFlashing(true);
    EXPECT_EQ(Line(3)->winText()->text, "150");

    // A free-spins-only win gets no label.
    Line(1)->SetFlashing(true);
    EXPECT_FALSE(Line(1)->winText());
    // Flashing off, or a later spin without a win, hides a label left from before.
    Line(3)->SetFlashing(false);
    EXPECT_FALSE(Shown(Line(3)));
    Line(3)->SetFlashing(true);
    Spin({5, 5, 5, 3, 3});
    Line(3)->win.reset();
    Line(3)->SetFlashing(true);
    EXPECT_FALSE(Shown(Line(3)));
    // Labels off in the controller: none.
    lines->showWinText = false;
    Line(2)->SetFlashing(true);
    EXPECT_FALSE(Line(2)->winText());
}

TEST_F(LineBehaviorTest, AnEvenLineLabelsHalfwayBetweenItsMiddleCasters) {
    MakeMachine();
    AddLabelTemplate();
    auto* line = engine::GameObject::Create("Four", lines->transform())->AddComponent<LineBehavior>();
    for (int r = 0; r < 4; ++r) line->rayCasters.push_back(m.reels[static_cast<std::size_t>(r)]->rayCasters[0]);
    line->Initialize(slot, lines, nullptr, false);
    line->win = LineWin(nullptr, 0, 5, 1, 1, std::nullopt);
    line->SetFlashing(true);
    ASSERT_TRUE(Shown(line));
    const engine::Vector3 a = m.reels[1]->rayCasters[0]->transform()->position();
    const engine::Vector3 b = m.reels[2]->rayCasters[0]->transform()->position();
    EXPECT_EQ(line->winText()->transform()->position(), (a + b) * 0.5f);
}

TEST_F(LineBehaviorTest, WithoutADrawingTheCallbackRunsAtOnce) {
    MakeMachine();
    int called = 0;
    Line(1)->SetLineVisible(true, 0.5f, [&called] { ++called; });
    EXPECT_EQ(called, 1);
    Line(1)->ShowLine(true);
    Line(1)->SetFlashing(true);  // nothing to draw, no win: nothing happens
    EXPECT_FALSE(Line(1)->lineRenderer());
}

TEST_F(LineBehaviorTest, CastersAreBoundFromTheirIndicesAndWrittenBack) {
    MakeMachine();
    // A line below the machine, so the tools find its reels.
    auto* line = engine::GameObject::Create("Tool", m.root->transform())->AddComponent<LineBehavior>();
    auto caster = [this](int reel, int index) {
        return m.reels[static_cast<std::size_t>(reel)]->rayCasters[static_cast<std::size_t>(index)];
    };
    struct Case {
        const char* text;
        std::vector<int> bound;  // caster index per reel; empty: unchanged
    };
    const Case cases[] = {
        {"0;1;2;1;0", {0, 1, 2, 1, 0}},
        {"2;;2;2.0;2;2;", {2, 2, 2, 2, 2}},  // empty pieces are dropped; a zero fraction parses
        {"0;1;9;1;0", {}},                   // no caster 9 on reel 2
        {"0;1;2;1", {}},                     // four indices for five reels
        {"0;-1;2;1;0;1", {0, 2, 1, 0, 1}},   // a piece with a sign is skipped
        {"0; 1;2;1;0;1", {0, 2, 1, 0, 1}},   // and one with a space
        {"", {}},
    };
    std::vector<engine::Ref<RayCaster>> expected;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        engine::LogCapture log;
        line->setRaycastersString = c.text;
        line->SetRaycastersFromString();
        if (!c.bound.empty()) {
            expected.clear();
            for (int r = 0; r < Machine::kReels; ++r)
                expected.push_back(caster(r, c.bound[static_cast<std::size_t>(r)]));
        }
        EXPECT_EQ(line->rayCasters, expected);
    }
    // The written indices read back to the same casters.
    line->setRaycastersString = "1;0;2;0;1";
    line->SetRaycastersFromString();
    const std::string written = line->RaycastersIndexesToString();
    EXPECT_EQ(written, "1;0;2;0;1;");
    line->setRaycastersString = written;
    line->rayCasters.clear();
    line->SetRaycastersFromString();
    EXPECT_EQ(line->rayCasters.size(), 5u);
    EXPECT_EQ(line->RaycastersIndexesToString(), written);
    // A missing caster is written as such and does not read back.
    line->rayCasters[1].Reset();
    EXPECT_EQ(line->RaycastersIndexesToString(), "1;" + std::string(LineBehavior::kMissingCaster) + "2;0;1;");
}

}  // namespace
