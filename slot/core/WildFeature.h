#pragma once
// The wild feature of a machine that uses wild symbols. The slot controller starts it once at its
// own set-up; from then on it finds, in the second end-of-spin phase (after the ray casters have
// found their symbols, before the other handlers and the win search), the wild symbols in the
// window and the reels that hold them. The base changes nothing on screen; subclasses act on the
// wild reels and undo it at the start of the next spin.
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Reflect.h"

class SlotController;
class SlotGroupBehavior;
class SlotSymbol;

class WildFeature : public engine::Behaviour {
    ENGINE_COMPONENT(WildFeature, engine::Behaviour)
public:
    static constexpr int kNoWild = -1;

    engine::Ref<SlotController> slot;  // found on the feature's object or above it by OnStart
    // Reels that hold a wild at the end of the last spin, in order of first wild found.
    std::vector<engine::Ref<SlotGroupBehavior>> wildReels;
    // Wild symbols in the window at the end of the last spin, reel by reel, in ray-caster order.
    std::vector<engine::Ref<SlotSymbol>> wildSymbols;
    int wild_id = kNoWild;

    // Runs OnStart; called by the slot controller's set-up.
    void InitStart() { OnStart(); }
    virtual void OnStartSpin() {}
    // Binds the spin handlers to the machine above and takes its wild id; without a machine the
    // feature never reacts to spins.
    virtual void OnStart();
    virtual void OnEndSpin() { CollectWilds(); }
    void CollectWilds();

private:
    std::vector<SlotSymbol*> found_;  // reused by CollectWilds
    engine::EventSubscription startSpin_;
    engine::EventSubscription endSpin_;
};
