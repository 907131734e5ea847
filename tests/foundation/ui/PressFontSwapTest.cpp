/*
 * Checks that a button's label takes another font and material while the button is held and gets
 * its normal ones back on release. Presses are sent by calling the object's event listener
 * directly, so no pointer input or raycast is involved.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/FoundationTestUtil.h"
#include "foundation/events/EventListener.h"
#include "foundation/ui/PressFontSwap.h"

namespace {

class PressFontSwapTest : public foundationtest::FoundationTest {
protected:
    void SetUp() override {
        FoundationTest::SetUp();
        go = engine::GameObject::CreateWith<engine::RectTransform>("Btn");
        button = go->AddComponent<engine::Button>();
        label = engine::GameObject::CreateWith<engine::RectTransform>("Label", go->transform())
                    ->AddComponent<engine::Text>();
        // The object is switched off while the component is added, so fonts, materials and label
        // are in place before it becomes active.
        go->SetActive(false);
        swap = go->AddComponent<PressFontSwap>();
        swap->normalFont = normal;
        swap->pressedFont = pressed;
        swap->normalFontMat = normalMat;
        swap->pressedFontMat = pressedMat;
        swap->buttonText = label;
        go->SetActive(true);
        listener = Halvik::EventListener::Get(go);
    }
    engine::GameObject* go = nullptr;
    engine::Button* button = nullptr;
    engine::Text* label = nullptr;
    PressFontSwap* swap = nullptr;
    Halvik::EventListener* listener = nullptr;
    engine::PointerEventData data{nullptr};
    // Empty fonts and materials will do, since the tests only compare which object the label
    // points to.
    std::shared_ptr<engine::Font> normal = std::make_shared<engine::Font>();
    std::shared_ptr<engine::Font> pressed = std::make_shared<engine::Font>();
    std::shared_ptr<engine::Material> normalMat = std::make_shared<engine::Material>();
    std::shared_ptr<engine::Material> pressedMat = std::make_shared<engine::Material>();
};

TEST_F(PressFontSwapTest, SwapsWhileHeldOnlyOnAnInteractableButton) {
    listener->OnPointerDown(data);
    EXPECT_EQ(label->font, pressed);
    EXPECT_EQ(label->material, pressedMat);
    listener->OnPointerUp(data);
    EXPECT_EQ(label->font, normal);
    EXPECT_EQ(label->material, normalMat);

    // Switched off after set-up, so this passes only if the button's state is read at the moment
    // of the press.
    button->interactable = false;
    listener->OnPointerDown(data);
    EXPECT_EQ(label->font, normal) << "a disabled button keeps its label";
}

// This test does not use the fixture, so it resets the engine itself before and after.
TEST(PressFontSwapAlone, DoesNothingWithoutAButton) {
    engine::Engine::Reset();
    auto* go = engine::GameObject::Create("Plain");
    auto* swap = go->AddComponent<PressFontSwap>();
    swap->PointerDown();
    // With no button to follow, the component has not added a listener to the object either.
    EXPECT_EQ(go->GetComponent<Halvik::EventListener>(), nullptr);
    engine::Engine::Reset();
}

}  // namespace
