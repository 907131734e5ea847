#pragma once
// The wild feature that turns every reel showing a wild into a wild reel for that spin: each
// symbol of the reel takes the wild id at once (so the win search counts it as wild), is hidden
// half a second later, and an ExpandingWild grows over the reel. The next spin's start restores
// every symbol's own icon and id and shrinks the expanding objects away.
#include <utility>
#include <vector>

#include "engine/Object.h"
#include "engine/Reflect.h"
#include "slot/core/WildFeature.h"

class ExpandingWild;
class SlotSymbol;

class ExpandingWildFeature : public WildFeature {
    ENGINE_COMPONENT(ExpandingWildFeature, WildFeature)
public:
    static constexpr float kHideDelay = 0.5f;  // seconds after the stop

    engine::Ref<ExpandingWild> expandingWildTemplate;
    ENGINE_FIELDS(expandingWildTemplate)

    // The objects made for the current spin.
    std::vector<engine::Ref<ExpandingWild>> expandingWilds;
    // Every symbol turned wild in the current spin, once, with its own icon id, in order.
    std::vector<std::pair<engine::Ref<SlotSymbol>, int>> replacedSymbols;

    void OnStart() override;
    void OnStartSpin() override;
    void OnEndSpin() override;
};
