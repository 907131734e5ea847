#pragma once
// Win mark that switches the winning sector's label to the win material and makes it pulse; when
// hidden it stops the pulse and gives the label back the material it had when the win showed.
// (The engine's text mesh has no font, so only the material changes.)
#include <memory>

#include "engine/Object.h"
#include "foundation/effects/ColorFlasher.h"
#include "foundation/effects/SectorWinBehaviour.h"

namespace engine {
class Material;
class MeshRenderer;
class TextMesh;
}  // namespace engine

class WinText : public SectorWinBehaviour {
    ENGINE_COMPONENT(WinText, SectorWinBehaviour)
public:
    static constexpr float kPulsePeriod = 1.f;

    std::shared_ptr<engine::Material> winFontMaterial;

    ENGINE_FIELDS(winFontMaterial)

    engine::Ref<engine::TextMesh> sectorText;
    std::shared_ptr<engine::Material> savedMaterial;
    std::unique_ptr<ColorFlasher> flasher;
    engine::Ref<engine::MeshRenderer> textRenderer;

    void ShowSectorWin() override;
    void HideSectorWin() override;
};
