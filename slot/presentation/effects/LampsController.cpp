/*
 * Supplies LampsBase with sprite glows, addressed by their place in lampsOn. Start fills that list
 * if it came empty and only then begins flashing, since the routine works over it by index. A glow
 * counts as lit when its object's own active flag is set, which SetGlow writes and GlowLit reads;
 * its fade is the alpha of its colour.
 */
#include "slot/presentation/effects/LampsController.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/world/SpriteRenderer.h"

ENGINE_REGISTER_COMPONENT(LampsController)

void LampsController::Start() {
    if (lampsOn.empty()) BuildGlows();
    StartFlashing();
}

void LampsController::BuildGlows() {
    lampsOn.clear();
    // Without a glow sprite the list stays empty and GlowCount is 0.
    if (!lampOn) return;
    const std::string glowName = gameObject()->name() + std::string(kGlowSuffix);
    // Looked up before any glow exists, so the glows themselves are not lamps.
    for (engine::SpriteRenderer* lamp : gameObject()->GetComponentsInChildren<engine::SpriteRenderer>()) {
        // A child at the lamp's origin keeps the lamp's world scale.
        engine::GameObject* glowObject = engine::GameObject::Create(glowName, lamp->transform());
        auto* glow = glowObject->AddComponent<engine::SpriteRenderer>();
        glow->sprite = lampOn;
        glow->sortingLayerID = lamp->sortingLayerID;
        // One step above its lamp in the same layer, so the glow is drawn over it.
        glow->sortingOrder = lamp->sortingOrder + 1;
        lampsOn.emplace_back(glow);
    }
}

engine::SpriteRenderer* LampsController::Glow(int index) const {
    // Null for a bad index and for a destroyed glow, whose slot stays so that the other indices
    // hold.
    if (index < 0 || index >= GlowCount()) return nullptr;
    return lampsOn[static_cast<std::size_t>(index)].Get();
}

bool LampsController::GlowExists(int index) const { return Glow(index) != nullptr; }

bool LampsController::GlowLit(int index) const {
    const engine::SpriteRenderer* glow = Glow(index);
    return glow && glow->gameObject()->activeSelf();
}

void LampsController::SetGlow(int index, float alpha, bool active) {
    engine::SpriteRenderer* glow = Glow(index);
    if (!glow) return;
    glow->color = engine::Color{1.f, 1.f, 1.f, alpha};
    glow->gameObject()->SetActive(active);
}

void LampsController::SetGlowAlpha(int index, float alpha) {
    if (engine::SpriteRenderer* glow = Glow(index)) glow->color = engine::Color{1.f, 1.f, 1.f, alpha};
}
