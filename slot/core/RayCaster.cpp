#include "slot/core/RayCaster.h"

#include <vector>

#include "engine/world/Physics2D.h"
#include "slot/core/SlotController.h"
#include "slot/core/SlotSymbol.h"

ENGINE_REGISTER_COMPONENT(RayCaster)

void RayCaster::FindSymbol() {
    const engine::Vector3 here = transform()->position();
    static std::vector<engine::Collider2D*> hits;  // reused: every caster queries at every spin end
    engine::Physics2D::OverlapPointNonAlloc(engine::Vector2{here.x, here.y}, hits);
    SlotSymbol* nearest = nullptr;
    float nearestDistance = 0.f;
    for (engine::Collider2D* hit : hits) {
        SlotSymbol* symbol = hit->gameObject()->GetComponent<SlotSymbol>();
        if (!symbol) continue;
        const float distance = engine::Vector3::Distance(hit->transform()->position(), here);
        if (!nearest || distance < nearestDistance) {
            nearest = symbol;
            nearestDistance = distance;
        }
    }
    symbol_.Reset(nearest);
}

void RayCaster::Start() {
    slot_.Reset(GetComponentInParent<SlotController>());
    SlotController* machine = slot_.Get();
    if (!machine) return;
    engine::Ref<RayCaster> self(this);
    startSpin_ = machine->StartSpinEvent.SubscribeScoped([self] {
        if (self) self->ResetSymbol();
    });
    endSpin_ = machine->SymbolsEndSpinEvent.SubscribeScoped([self] {
        if (self) self->FindSymbol();
    });
}

void RayCaster::OnDestroy() {
    startSpin_.Reset();
    endSpin_.Reset();
}

void RayCaster::ResetSymbol() { symbol_.Reset(); }
