#pragma once
// Base of the symbol win animations: a small component made from a template chosen by its tag and
// placed under a symbol tile while the tile's win is shown (the tile makes and destroys it). At its
// first frame it looks up the tile, the tile's icon picture and drawing order, and the machine
// above it, then plays; it stops when it is destroyed. Subclasses put the animation into Play and
// their tidy-up into Stop; Stop may run without Play having run.
#include <memory>
#include <string>

#include "engine/Assets.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Reflect.h"

class SlotController;
class SlotSymbol;

class WinSymbolBehavior : public engine::Behaviour {
    ENGINE_COMPONENT(WinSymbolBehavior, engine::Behaviour)
public:
    // The shared order counter runs 1, 2, ..., kMaxWinOrder, then 0 again.
    static constexpr int kMaxWinOrder = 100;

    std::string winTag;
    int defaultSortingOrder = 10;   // used without a symbol above
    int defaultSortingLayerID = 0;  // used without a symbol above
    ENGINE_FIELDS(winTag, defaultSortingOrder, defaultSortingLayerID)

    const std::string& WinTag() const { return winTag; }
    // Found at the first frame.
    SlotSymbol* Symbol() const { return symbol_.Get(); }
    const std::shared_ptr<engine::Sprite>& IconSprite() const { return iconSprite_; }
    int SortingOrder() const { return sortingOrder_; }
    int SortingLayerID() const { return sortingLayerID_; }
    SlotController* Slot() const { return slot_.Get(); }

    virtual void Play() {}
    virtual void Stop() {}

    // The next value of the counter shared by every animation. Each animation adds it to its
    // sorting order, so the one drawn last lies on top. The engine's reset starts it over.
    static int NextWinOrder();

    void Start() override;
    void OnDestroy() override;

private:
    static inline int winOrder_ = 0;

    engine::Ref<SlotSymbol> symbol_;
    std::shared_ptr<engine::Sprite> iconSprite_;
    int sortingOrder_ = 0;
    int sortingLayerID_ = 0;
    engine::Ref<SlotController> slot_;
};
