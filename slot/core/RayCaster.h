#pragma once
// A probe on one window position of a reel: after a spin it finds the symbol tile that came to rest
// under it, before a spin it forgets it. It also carries a predicted icon id for payout measurement.
//
// Built so far: the symbol lookup and its reset, and the predicted id. Hooking them to the
// controller's start and end of spin comes with the pay lines.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Reflect.h"

class SlotSymbol;

class RayCaster : public engine::Behaviour {
    ENGINE_COMPONENT(RayCaster, engine::Behaviour)
public:

    // The tile under the caster since the end of the last spin; null between spins' start and end.
    SlotSymbol* Symbol() const { return symbol_.Get(); }
    int ID() const { return id_; }
    void SetID(int id) { id_ = id; }

    // Of the symbol tiles whose 2D colliders overlap the caster's position, the nearest one (the
    // first found among equals).
    void FindSymbol();
    void ResetSymbol() { symbol_.Reset(); }

private:
    engine::Ref<SlotSymbol> symbol_;
    int id_ = 0;
};
