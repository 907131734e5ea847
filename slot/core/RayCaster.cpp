/*
 * Finds the symbol tile under a caster by a 2D point query and keeps it until the next spin
 * starts. Start hooks the caster to the machine above it, whose RaiseEndSpinEvent then queries for
 * all casters together through FindSymbols. Both query paths leave the choice among several hits
 * to Nearest.
 */
#include "slot/core/RayCaster.h"

#include <vector>

#include "engine/world/Collider2D.h"
#include "engine/world/Physics2D.h"
#include "slot/core/SlotController.h"
#include "slot/core/SlotSymbol.h"

ENGINE_REGISTER_COMPONENT(RayCaster)

SlotSymbol* RayCaster::Nearest(engine::Collider2D* const* hits, std::size_t count, engine::Vector3 here) {
    SlotSymbol* nearest = nullptr;
    float nearestDistance = 0.f;
    for (std::size_t i = 0; i < count; ++i) {
        engine::Collider2D* hit = hits[i];
        SlotSymbol* symbol = hit->gameObject()->GetComponent<SlotSymbol>();
        if (!symbol) continue;
        const float distance = engine::Vector3::Distance(hit->transform()->position(), here);
        // The test on nearest lets the first symbol in whatever its distance, so the initial 0 is
        // never compared.
        if (!nearest || distance < nearestDistance) {
            nearest = symbol;
            nearestDistance = distance;
        }
    }
    return nearest;
}

void RayCaster::FindSymbol() {
    const engine::Vector3 here = transform()->position();
    static std::vector<engine::Collider2D*> hits;  // reused: every caster queries at every spin end
    engine::Physics2D::OverlapPointNonAlloc(engine::Vector2{here.x, here.y}, hits);
    symbol_.Reset(Nearest(hits.data(), hits.size(), here));
}

void RayCaster::FindSymbols(const std::vector<RayCaster*>& casters) {
    // Reused: the machine's casters query together at every spin end.
    static std::vector<engine::Vector3> places;
    static std::vector<engine::Vector2> points;
    static std::vector<engine::Collider2D*> hits;
    static std::vector<std::size_t> ends;
    places.clear();
    points.clear();
    for (const RayCaster* caster : casters) {
        places.push_back(caster->transform()->position());
        points.push_back(engine::Vector2{places.back().x, places.back().y});
    }
    engine::Physics2D::OverlapPointsNonAlloc(points, hits, ends);
    std::size_t begin = 0;
    for (std::size_t i = 0; i < casters.size(); ++i) {
        // ends[i] is where caster i's hits stop in the shared array. With ends 2, 2, 5 the first
        // caster gets hits 0 and 1, the second none and the third 2 to 4. An empty slice gives
        // null, which clears the symbol of the spin before.
        casters[i]->symbol_.Reset(Nearest(hits.data() + begin, ends[i] - begin, places[i]));
        begin = ends[i];
    }
}

void RayCaster::Start() {
    slot_.Reset(GetComponentInParent<SlotController>());
    SlotController* machine = slot_.Get();
    if (!machine) return;
    // The handler holds a reference that can be tested, not a bare this, so a call after the
    // caster's destruction does nothing.
    engine::Ref<RayCaster> self(this);
    startSpin_ = machine->StartSpinEvent.SubscribeScoped([self] {
        if (self) self->ResetSymbol();
    });
    machine->AddRayCaster(this);
}

void RayCaster::OnDestroy() { startSpin_.Reset(); }

void RayCaster::ResetSymbol() { symbol_.Reset(); }
