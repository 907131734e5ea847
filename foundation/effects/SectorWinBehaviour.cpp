/*
 * Start looks up the wheel and its winning sector once and shows the mark only when both exist;
 * OnDestroy hides regardless, so an override of HideSectorWin must cope with never having been
 * shown.
 */
#include "foundation/effects/SectorWinBehaviour.h"

#include "engine/GameObject.h"
#include "slot/presentation/wheel/Sector.h"
#include "slot/presentation/wheel/WheelController.h"

ENGINE_REGISTER_COMPONENT(SectorWinBehaviour)

void SectorWinBehaviour::Start() {
    wheel_ = GetComponentInParent<VantorFW::WheelController>();
    VantorFW::WheelController* wheel = wheel_.Get();
    if (!wheel) return;
    winningSector_ = wheel->WinSector();
    if (winningSector_) ShowSectorWin();
}

void SectorWinBehaviour::OnDestroy() { HideSectorWin(); }

bool SectorWinBehaviour::ObjectExists() const { return engine::IsAlive(gameObject()); }
