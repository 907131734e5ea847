#pragma once
// Win animation played by the template's own frame animation: this only hides the symbol's own
// picture and draws the animation's sprite above the symbol. The symbol shows its picture again
// when its win show is cancelled.
#include "engine/Reflect.h"
#include "slot/core/WinSymbolBehavior.h"

class WinSpriteSeqAnimBehavior : public WinSymbolBehavior {
    ENGINE_COMPONENT(WinSpriteSeqAnimBehavior, WinSymbolBehavior)
public:
    void Play() override;
};
