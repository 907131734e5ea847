/*
 * A single task line is built from a small JSON template, filled through Init and then read back
 * through its child objects. SetUp writes the template to temporary assets, loads and instantiates
 * it, and keeps the item component for the tests. Both tests call Init more than once on the same
 * line, so they also cover what a reused line keeps or drops.
 */
#include "reward/extensions/mall/PointsMallTaskInfoItem.h"

#include <gtest/gtest.h>

#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/FoundationTestUtil.h"

namespace {

// The tests look children up by these names, and the button's three children are the faces it can
// show: go, clockin and done.
constexpr const char* kLine = R"({"name": "line", "components": [{"type": "PointsMallTaskInfoItem"}],
  "children": [{"name": "taskInfo", "components": [{"type": "Text"}]},
               {"name": "taskBtn", "components": [{"type": "Button"}],
                "children": [{"name": "go"}, {"name": "clockin"}, {"name": "done"}]}]})";

class PointsMallTaskInfoItemTest : public foundationtest::FoundationTest {
protected:
    void SetUp() override {
        FoundationTest::SetUp();
        assets = std::make_unique<foundationtest::TempAssets>();
        // The template has to be written before Resources::Load asks for it below.
        assets->Write("views/Line.json", kLine);
        line = engine::Instantiate(engine::Resources::Load<engine::Template>("views/Line"));
        item = line->GetComponent<PointsMallTaskInfoItem>();
    }
    // The path starts below the line's root, as in "taskBtn/go". The result is not tested for
    // null, so the path must exist in kLine.
    engine::GameObject* Find(const char* path) { return line->transform()->Find(path)->gameObject(); }
    std::unique_ptr<foundationtest::TempAssets> assets;
    engine::GameObject* line = nullptr;
    PointsMallTaskInfoItem* item = nullptr;
};

Tasks Task(std::string_view code, int current, int levels) {
    Tasks task;
    task.gameCode = std::string(code);
    task.title = "Goal";
    task.currentLevel = current;
    task.levels = levels;
    return task;
}

TEST_F(PointsMallTaskInfoItemTest, TheLineShowsProgressCappedExceptForAdverts) {
    struct Case {
        std::string_view code;
        int current;
        int levels;
        const char* text;
        bool button;
    } cases[] = {
        {MallTaskCodes::kGameLevel, 25, 20, "Goal: 20/20", false},
        {MallTaskCodes::kAdNum, 25, 20, "Goal: 25/20", false},
        {MallTaskCodes::kInvite, 1, 2, "Goal: 1/2", true},
        {"survey", 0, 1, "Goal: 0/1", true},
    };
    for (const Case& c : cases) {
        // One item serves all the cases, so the invite case also shows that a button hidden by the
        // advert case comes back. No action is passed here.
        item->Init(Task(c.code, c.current, c.levels), false, nullptr);
        EXPECT_EQ(Find("taskInfo")->GetComponent<engine::Text>()->text(), c.text);
        EXPECT_EQ(Find("taskBtn")->activeSelf(), c.button) << c.text;
        EXPECT_TRUE(Find("taskBtn")->GetComponent<engine::Button>()->interactable);
        EXPECT_TRUE(Find("taskBtn/go")->activeSelf());
        EXPECT_FALSE(Find("taskBtn/done")->activeSelf());
    }
}

TEST_F(PointsMallTaskInfoItemTest, TheClockInButtonClosesOnceTodaysClockInIsDoneAndKeepsOneAction) {
    int first = 0, second = 0;
    item->Init(Task(MallTaskCodes::kClockIn, 1, 3), false, [&first] { ++first; });
    EXPECT_TRUE(Find("taskBtn/clockin")->activeSelf());
    EXPECT_FALSE(Find("taskBtn/go")->activeSelf());
    // The second argument says that today's clock-in is done. It closes the button although the
    // task itself stands at 2 of 3.
    item->Init(Task(MallTaskCodes::kClockIn, 2, 3), true, [&second] { ++second; });
    auto* button = Find("taskBtn")->GetComponent<engine::Button>();
    EXPECT_FALSE(button->interactable);
    EXPECT_TRUE(Find("taskBtn/done")->activeSelf());
    EXPECT_FALSE(Find("taskBtn/clockin")->activeSelf());
    // Invoke runs the stored actions directly, even though the button is not interactable. That
    // makes it possible to count them: a second Init that only added its action would raise both
    // counters.
    button->onClick.Invoke();
    EXPECT_EQ(first, 0);  // the old action was removed
    EXPECT_EQ(second, 1);
}

}  // namespace
