/*
 * The show half resolves the label and its renderer, swaps the material and starts a ColorFlasher;
 * the hide half undoes this from the references kept in the fields. A missing label or renderer
 * ends the show early with nothing changed.
 */
#include "foundation/effects/WinText.h"

#include "engine/GameObject.h"
#include "engine/world/Material.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/TextMesh.h"
#include "slot/presentation/tween/SimpleTween.h"
#include "slot/presentation/wheel/Sector.h"

ENGINE_REGISTER_COMPONENT(WinText)

void WinText::ShowSectorWin() {
    VantorFW::Sector* sector = WinningSector();
    sectorText = sector ? sector->Text() : nullptr;
    engine::TextMesh* label = sectorText.Get();
    if (!label) return;
    textRenderer = label->GetComponent<engine::MeshRenderer>();
    engine::MeshRenderer* renderer = textRenderer.Get();
    if (!renderer) return;
    // Must be read before the swap, or hiding would put the win material back.
    savedMaterial = renderer->sharedMaterial;
    renderer->SetMaterial(winFontMaterial);
    flasher = std::make_unique<ColorFlasher>(gameObject(), std::vector<engine::TextMesh*>{label},
                                             std::vector<engine::Text*>{}, std::vector<engine::SpriteRenderer*>{},
                                             std::vector<engine::Image*>{}, kPulsePeriod);
    flasher->FlashingAlpha();
}

void WinText::HideSectorWin() {
    if (!ObjectExists()) return;
    if (flasher) flasher->Cancel();
    SimpleTween::Cancel(gameObject(), false);
    // A renderer is found here only after a show that also filled savedMaterial, so a hide without
    // a show leaves materials alone.
    if (engine::MeshRenderer* renderer = textRenderer.Get()) renderer->SetMaterial(savedMaterial);
}
