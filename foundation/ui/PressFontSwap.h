/*
 * Holds two looks, each a font with its material, and sends both pointer events through Apply.
 */
#pragma once
// Swaps a button label's font and material while the button is held down.
#include <memory>

#include "engine/Assets.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/world/Material.h"

class PressFontSwap : public engine::Behaviour {
    ENGINE_COMPONENT(PressFontSwap, engine::Behaviour)
public:
    std::shared_ptr<engine::Font> normalFont;
    std::shared_ptr<engine::Font> pressedFont;
    std::shared_ptr<engine::Material> normalFontMat;
    std::shared_ptr<engine::Material> pressedFontMat;
    engine::Ref<engine::Text> buttonText;

    // button_ is left out because Awake finds it on the same object, whereas the label has to be
    // assigned.
    ENGINE_FIELDS(normalFont, pressedFont, normalFontMat, pressedFontMat, buttonText)

    void Awake() override;
    // Pointer events (from the object's EventListener).
    void PointerDown() { Apply(pressedFont, pressedFontMat); }
    void PointerUp() { Apply(normalFont, normalFontMat); }

private:
    // The pair is taken by reference and copied into the text, so this component keeps both looks
    // for the next press.
    void Apply(const std::shared_ptr<engine::Font>& font, const std::shared_ptr<engine::Material>& material);
    // Stays null when the object has no button; Apply then does nothing.
    engine::Ref<engine::Button> button_;
};
