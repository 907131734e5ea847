/*
 * Supplies LampsBase with interface glows. Start makes an image under each lamp image, stores them
 * in glows_ in the order found, and then starts the shared routine, which reaches them by index
 * through the overrides. The active flag means lit, and the colour's alpha carries the fade.
 */
#include "slot/presentation/effects/LampsControllerGUI.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace VantorFW {

ENGINE_REGISTER_COMPONENT(LampsControllerGUI)

void LampsControllerGUI::Start() {
    glows_.clear();
    for (engine::Image* lamp : gameObject()->GetComponentsInChildren<engine::Image>()) {
        // An image on the controller's own object is not a lamp.
        if (lamp->gameObject() == gameObject()) continue;
        // A child at the lamp's origin keeps the lamp's world scale; it covers the lamp.
        engine::GameObject* glowObject = engine::GameObject::CreateWith<engine::RectTransform>(
            lamp->gameObject()->name() + std::string(kGlowSuffix), lamp->transform());
        if (auto* rect = dynamic_cast<engine::RectTransform*>(glowObject->transform())) {
            if (const auto* lampRect = dynamic_cast<const engine::RectTransform*>(lamp->transform())) {
                // The glow takes the lamp's size delta; unless both have rect transforms it keeps
                // its default size.
                rect->SetSizeDelta(lampRect->sizeDelta());
            }
        }
        auto* glow = glowObject->AddComponent<engine::Image>();
        glow->sprite = lampOn;
        glows_.emplace_back(glow);
    }
    StartFlashing();
}

engine::Image* LampsControllerGUI::Glow(int index) const {
    // Callers must expect null: the index may be out of range or the glow destroyed.
    if (index < 0 || index >= GlowCount()) return nullptr;
    return glows_[static_cast<std::size_t>(index)].Get();
}

bool LampsControllerGUI::GlowLit(int index) const {
    const engine::Image* glow = Glow(index);
    return glow && glow->gameObject()->activeSelf();
}

void LampsControllerGUI::SetGlow(int index, float alpha, bool active) {
    engine::Image* glow = Glow(index);
    if (!glow) return;
    // White leaves the sprite's own colours unchanged; alpha alone varies.
    glow->color = engine::Color{1.f, 1.f, 1.f, alpha};
    glow->gameObject()->SetActive(active);
}

void LampsControllerGUI::SetGlowAlpha(int index, float alpha) {
    if (engine::Image* glow = Glow(index)) glow->color = engine::Color{1.f, 1.f, 1.f, alpha};
}

}  // namespace VantorFW
