#pragma once
// A probe on one window position of a reel: at the end of every spin it finds the symbol tile that
// came to rest under it, at the start of every spin it forgets it. It also carries a predicted icon
// id that the slot controller writes in for its payout measurement.
#include <cstddef>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Reflect.h"

namespace engine {
class Collider2D;
}
class SlotController;
class SlotSymbol;

class RayCaster : public engine::Behaviour {
    ENGINE_COMPONENT(RayCaster, engine::Behaviour)
public:
    // The tile under the caster since the end of the last spin; null between a spin's start and end.
    SlotSymbol* Symbol() const { return symbol_.Get(); }
    // The machine above the caster, found at its first frame.
    SlotController* slot() const { return slot_.Get(); }
    int ID() const { return id_; }
    void SetID(int id) { id_ = id; }

    // Of the symbol tiles whose 2D colliders overlap the caster's position, the nearest one (the
    // first found among equals).
    void FindSymbol();
    // FindSymbol for every caster (none may be null), with one query for all of them.
    static void FindSymbols(const std::vector<RayCaster*>& casters);
    void ResetSymbol();

    // Hooks the caster to the machine's start of spin and joins the machine's casters, which find
    // their symbols at the end of every spin.
    void Start() override;
    void OnDestroy() override;

private:
    static SlotSymbol* Nearest(engine::Collider2D* const* hits, std::size_t count, engine::Vector3 here);

    engine::Ref<SlotSymbol> symbol_;
    engine::Ref<SlotController> slot_;
    int id_ = 0;
    engine::EventSubscription startSpin_;
};
