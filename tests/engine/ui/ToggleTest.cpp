/*
 * Checks Toggle alone and inside a ToggleGroup, through clicks and through direct calls. SetUp
 * makes the event system and one canvas, and MakeToggle places toggles side by side on it, so the
 * x of a click picks the toggle. The toggles of a test write to one shared log, which shows both
 * which events were raised and their order across the group.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PointerTestUtil.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

using namespace engine;
using pointertest::At;

namespace {

class ToggleTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        pointertest::MakeEventSystem();
        canvas = pointertest::MakeHitCanvas();
    }
    // A toggle with a check mark at x; its changes are logged as "name=0/1".
    Toggle* MakeToggle(const std::string& name, float x, bool on, ToggleGroup* group = nullptr) {
        Image* box = pointertest::MakeImage(name, canvas->transform(), {80, 80}, {x, 0});
        Image* check = pointertest::MakeImage(name + "Check", box->transform(), {40, 40});
        // The mark lies over the middle of the box, where the tests click; it must not take the
        // hit from the toggle.
        check->raycastTarget = false;
        auto* toggle = box->gameObject()->AddComponent<Toggle>();
        toggle->graphic = check;
        // The state is set silently and the listener is added last, so building a toggle leaves
        // the log empty.
        toggle->SetIsOnWithoutNotify(on);
        toggle->SetGroup(group);
        toggle->onValueChanged.AddListener([this, name](bool v) { log.push_back(name + "=" + (v ? "1" : "0")); });
        return toggle;
    }
    Canvas* canvas = nullptr;
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

TEST_F(ToggleTest, ClickFlipsAndShowsTheCheckMark) {
    Toggle* t = MakeToggle("T", 0, false);
    EXPECT_FALSE(t->graphic->enabled());
    pointertest::Click(At(0, 0));
    EXPECT_TRUE(t->isOn());
    EXPECT_TRUE(t->graphic->enabled());
    pointertest::Click(At(0, 0));
    EXPECT_FALSE(t->isOn());
    EXPECT_EQ(log, (Log{"T=1", "T=0"}));
    // The silent call changes the state without an entry, so the log still has the two from the
    // clicks.
    t->SetIsOnWithoutNotify(true);
    t->SetIsOn(true);  // unchanged: no event
    EXPECT_EQ(log.size(), 2u);
    t->interactable = false;
    pointertest::Click(At(0, 0));
    EXPECT_TRUE(t->isOn());
}

TEST_F(ToggleTest, GroupKeepsExactlyOneOn) {
    auto* group = GameObject::Create("Group")->AddComponent<ToggleGroup>();
    Toggle* a = MakeToggle("A", -200, true, group);
    Toggle* b = MakeToggle("B", 0, false, group);
    Toggle* c = MakeToggle("C", 200, false, group);
    pointertest::Click(At(0, 0));
    // The toggle that was on goes off, and reports it, before the clicked one reports that it is
    // on.
    EXPECT_EQ(log, (Log{"A=0", "B=1"}));
    EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{b}));
    log.clear();
    // Clicking the one that is on cannot switch the group off.
    pointertest::Click(At(0, 0));
    EXPECT_TRUE(b->isOn());
    // The state stays on, yet the click still raises one event with the value true.
    EXPECT_EQ(log, (Log{"B=1"}));
    c->SetIsOn(true);
    EXPECT_FALSE(b->isOn());
    EXPECT_FALSE(a->isOn());
    EXPECT_EQ(group->GetFirstActiveToggle(), c);
}

TEST_F(ToggleTest, GroupThatAllowsSwitchOff) {
    auto* group = GameObject::Create("Group")->AddComponent<ToggleGroup>();
    group->allowSwitchOff = true;
    Toggle* a = MakeToggle("A", -200, true, group);
    MakeToggle("B", 200, false, group);
    pointertest::Click(At(-200, 0));
    EXPECT_FALSE(a->isOn());
    EXPECT_FALSE(group->AnyTogglesOn());
    a->SetIsOn(true);
    group->SetAllTogglesOff(false);
    EXPECT_FALSE(a->isOn());
    // SetAllTogglesOff(false) turned A off without an event, so no second "A=0" follows.
    EXPECT_EQ(log, (Log{"A=0", "A=1"}));
}

TEST_F(ToggleTest, EnsureValidStateFixesNoneOnAndSeveralOn) {
    auto* group = GameObject::Create("Group")->AddComponent<ToggleGroup>();
    Toggle* a = MakeToggle("A", -200, false);
    Toggle* b = MakeToggle("B", 0, false);
    Toggle* c = MakeToggle("C", 200, true);
    // Joined without the group noticing: a and b on as well.
    a->SetIsOnWithoutNotify(true);
    b->SetIsOnWithoutNotify(true);
    for (Toggle* t : {a, b, c}) group->RegisterToggle(t);
    group->EnsureValidState();
    // With several on, the one registered first stays on and the others go off.
    EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{a}));
    // Joining a group that already lists the toggle adds no second entry, as the final list of b
    // and c shows.
    a->SetGroup(group);
    b->SetGroup(group);
    c->SetGroup(group);
    group->SetAllTogglesOff(false);
    group->EnsureValidState();
    // With none on and switching off not allowed, the first registered toggle is turned on.
    EXPECT_TRUE(a->isOn());
    // A disabled member leaves the group.
    a->SetEnabled(false);
    EXPECT_EQ(group->toggles(), (std::vector<Toggle*>{b, c}));
}

}  // namespace
