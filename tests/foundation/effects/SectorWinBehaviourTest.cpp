/*
 * Checks the marks a wheel shows on its winning sector and how they give back what they changed.
 * The fixture builds a wheel with one labelled sector, a parent for marks and an inactive holder
 * for templates. ShowMark lands the wheel, which creates a mark from the chosen template under
 * that parent, and CancelSectorWin ends it. The text mark works on the sector's own label and
 * renderer, while the light mark colours its own sprite.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/GameObject.h"
#include "engine/world/Material.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/TextMesh.h"
#include "foundation/FoundationTestUtil.h"
#include "foundation/effects/WinLightSector.h"
#include "foundation/effects/WinText.h"
#include "slot/presentation/WheelControllerTestPeer.h"
#include "slot/presentation/wheel/Sector.h"
#include "slot/presentation/wheel/WheelController.h"

namespace {

using engine::Color;
using VantorFW::WheelControllerTestPeer;

class SectorWinBehaviourTest : public foundationtest::FoundationTest {
protected:
    void SetUp() override {
        FoundationTest::SetUp();
        engine::GameObject* root = engine::GameObject::Create("Wheel");
        wheel = root->AddComponent<VantorFW::WheelController>();
        engine::GameObject* sector = engine::GameObject::Create("Sector", root->transform());
        sector->AddComponent<VantorFW::Sector>();
        label = sector->AddComponent<engine::TextMesh>();
        label->color = {1, 1, 0, 1};
        renderer = sector->AddComponent<engine::MeshRenderer>();
        renderer->SetMaterial(plain);
        marks = engine::GameObject::Create("Marks", root->transform());
        holder = engine::GameObject::Create("Templates");
        // Templates live under an inactive object so that they do not start acting as marks
        // themselves.
        holder->SetActive(false);
        wheel->winSectorParent = marks->transform();
        // A frame passes before a test lands the wheel, so the wheel's own startup is over by
        // then.
        Frames(1);
    }
    // Lands the wheel on its sector with a mark made from tmpl, and runs the mark's first frame.
    engine::GameObject* ShowMark(SectorWinBehaviour* tmpl) {
        wheel->winSectorTemplate = tmpl;
        // The template has to be assigned before landing, because landing is what creates the
        // mark.
        WheelControllerTestPeer::Land(*wheel, 0);
        Frames(1);
        // The mark just created is the last child of the marks parent, so it is found even if an
        // earlier one is still there.
        return marks->transform()->GetChild(marks->transform()->childCount() - 1)->gameObject();
    }
    WinText* TextTemplate() {
        auto* tmpl = engine::GameObject::Create("TextMark", holder->transform())->AddComponent<WinText>();
        tmpl->winFontMaterial = win;
        return tmpl;
    }

    std::shared_ptr<engine::Material> plain = std::make_shared<engine::Material>("plain");
    std::shared_ptr<engine::Material> win = std::make_shared<engine::Material>("win");
    VantorFW::WheelController* wheel = nullptr;
    engine::TextMesh* label = nullptr;
    engine::MeshRenderer* renderer = nullptr;
    engine::GameObject* marks = nullptr;
    engine::GameObject* holder = nullptr;
};

TEST_F(SectorWinBehaviourTest, WinTextPulsesTheLabelInTheWinMaterialAndGivesItBack) {
    ShowMark(TextTemplate());
    EXPECT_EQ(renderer->sharedMaterial, win);
    // ShowMark already ran one frame, so this makes 30, the low point of a 60-frame pulse.
    Frames(29);  // half a pulse
    EXPECT_LT(label->color.a, 0.05f);
    wheel->CancelSectorWin();
    // The material and colour are checked one frame after the cancel, which gives the mark's
    // removal time to take effect.
    Frames(1);
    EXPECT_EQ(renderer->sharedMaterial, plain);
    EXPECT_EQ(label->color, (Color{1, 1, 0, 1}));
    // Without these extra frames a pulse still running could pass unnoticed, since the colour had
    // just been put back.
    Frames(20);
    EXPECT_EQ(label->color.a, 1.f);  // the pulse is gone
}

TEST_F(SectorWinBehaviourTest, WinTextWithoutARendererShowsNothing) {
    engine::Destroy(renderer);
    // The renderer must really be gone before the mark looks for it, so its destruction gets a
    // frame of its own.
    Frames(1);
    ShowMark(TextTemplate());
    Frames(15);
    // Sixteen frames into a running pulse the alpha would be near a half. A full 1 shows that
    // without a renderer the pulse does not start either.
    EXPECT_EQ(label->color.a, 1.f);
    wheel->CancelSectorWin();
    Frames(1);
}

TEST_F(SectorWinBehaviourTest, WinLightSectorEndsFullyTransparent) {
    engine::GameObject* tmplObject = engine::GameObject::Create("LightMark", holder->transform());
    // The tint differs from white so that the final colour can be told apart from a mere fade of
    // the template's colour.
    tmplObject->AddComponent<engine::SpriteRenderer>()->color = {1, 0.5f, 0.5f, 1};
    engine::GameObject* mark = ShowMark(tmplObject->AddComponent<WinLightSector>());
    auto* light = mark->GetComponent<engine::SpriteRenderer>();
    Frames(14);  // about half alpha
    EXPECT_NEAR(light->color.a, 0.5f, 0.06f);
    wheel->CancelSectorWin();
    Frames(1);
    // Cancelling ends on transparent white, not on the sprite's starting colour, and the later
    // frames confirm that no tween writes over it.
    EXPECT_EQ(light->color, (Color{1, 1, 1, 0}));
    Frames(10);
    EXPECT_EQ(light->color, (Color{1, 1, 1, 0}));
}

TEST_F(SectorWinBehaviourTest, AMarkOutsideAWheelShowsNothing) {
    // With no wheel above it, the mark finds neither wheel nor sector. It must leave the fixture's
    // renderer alone when it starts and again when it is destroyed.
    WinText* stray = engine::GameObject::Create("Stray")->AddComponent<WinText>();
    stray->winFontMaterial = win;
    Frames(1);
    EXPECT_EQ(stray->Wheel(), nullptr);
    EXPECT_EQ(stray->WinningSector(), nullptr);
    EXPECT_EQ(renderer->sharedMaterial, plain);
    engine::Destroy(stray);
    Frames(1);
    EXPECT_EQ(renderer->sharedMaterial, plain);
}

}  // namespace
