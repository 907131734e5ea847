/*
 * Checks that a ChangeTextColor paints the Text and the TextMesh on its object with color2 while
 * the LineBehavior above it is selected, and with color1 otherwise. The label reads the line's
 * state when it starts, follows its selection event after that, and can also be switched by hand
 * through SetColor1 and SetColor2.
 */
#include "slot/presentation/lines/ChangeTextColor.h"

#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/TextMesh.h"
#include "slot/core/LineBehavior.h"
#include "slot/presentation/PresentationTestUtil.h"

namespace {

class ChangeTextColorTest : public presentationtest::PresentationTest {
protected:
    ChangeTextColor* Label(engine::Transform* parent) {
        engine::GameObject* go = engine::GameObject::CreateWith<engine::RectTransform>("Label", parent);
        text = go->AddComponent<engine::Text>();
        mesh = go->AddComponent<engine::TextMesh>();
        auto* label = go->AddComponent<ChangeTextColor>();
        label->color1 = engine::Color::red();
        label->color2 = engine::Color::green();
        return label;
    }
    engine::Text* text = nullptr;
    engine::TextMesh* mesh = nullptr;
};

TEST_F(ChangeTextColorTest, TheLabelFollowsItsLinesSelection) {
    auto* line = Make("Line")->AddComponent<LineBehavior>();
    // No event can reach the label here, as it does not exist yet, so the green has to come from
    // the line's state.
    line->Select(false, 0.f);  // selected before the label starts
    Label(line->transform());
    Frames(1);
    EXPECT_EQ(text->color, engine::Color::green());
    EXPECT_EQ(mesh->color, engine::Color::green());
    line->DeSelect();
    EXPECT_EQ(text->color, engine::Color::red());
    EXPECT_EQ(mesh->color, engine::Color::red());

    // A label destroyed before its line stops listening.
    engine::Destroy(text->gameObject());
    Frames(1);
    // The text and mesh pointers are stale by now, so nothing is compared; a handler left on the
    // line would touch the destroyed label.
    line->Select(false, 0.f);
}

TEST_F(ChangeTextColorTest, WithoutALineOnlyTheOperationsChangeIt) {
    ChangeTextColor* label = Label(nullptr);
    Frames(1);
    EXPECT_EQ(text->color, engine::Color::red());
    label->SetColor2();
    EXPECT_EQ(mesh->color, engine::Color::green());
    label->SetColor1();
    EXPECT_EQ(text->color, engine::Color::red());
}

}  // namespace
