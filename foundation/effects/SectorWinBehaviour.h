#pragma once
// Base of the fortune wheel's win marks. The wheel makes one under its win-sector parent when a
// spin ends; at its first frame the mark finds the wheel on its object or among its parents and
// shows itself over the winning sector; destroying the mark (the behaviour) hides it again.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Reflect.h"

namespace VantorFW {
class Sector;
class WheelController;
}  // namespace VantorFW

class SectorWinBehaviour : public engine::Behaviour {
    ENGINE_COMPONENT(SectorWinBehaviour, engine::Behaviour)
public:
    ENGINE_FIELDS()

    VantorFW::Sector* WinningSector() const { return winningSector_.Get(); }
    VantorFW::WheelController* Wheel() const { return wheel_.Get(); }

    // Called at the first frame when there is a winning sector; empty here.
    virtual void ShowSectorWin() {}
    // Called when the behaviour is destroyed; empty here.
    virtual void HideSectorWin() {}

    void Start() override;
    void OnDestroy() override;

protected:
    // False once the object itself is going (a scene change): nothing is restored then.
    bool ObjectExists() const;

private:
    engine::Ref<VantorFW::Sector> winningSector_;
    engine::Ref<VantorFW::WheelController> wheel_;
};
