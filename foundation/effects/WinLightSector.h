#pragma once
// Win mark that pulses the light sprite on its own object and leaves it transparent when hidden.
#include <memory>

#include "engine/Object.h"
#include "foundation/effects/ColorFlasher.h"
#include "foundation/effects/SectorWinBehaviour.h"

namespace engine {
class SpriteRenderer;
}

class WinLightSector : public SectorWinBehaviour {
    ENGINE_COMPONENT(WinLightSector, SectorWinBehaviour)
public:
    static constexpr float kPulsePeriod = 1.f;

    ENGINE_FIELDS()

    engine::Ref<engine::SpriteRenderer> lightSprite;
    std::unique_ptr<ColorFlasher> flasher;

    void ShowSectorWin() override;
    void HideSectorWin() override;
};
