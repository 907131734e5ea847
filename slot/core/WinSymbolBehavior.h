#pragma once
// Base of the symbol win animations: a small component made from a template chosen by its tag and
// placed under a symbol tile while the tile's win is shown.
//
// Built so far: the tag by which templates are found. The animations themselves come with the win
// show.
#include <string>

#include "engine/Component.h"
#include "engine/Reflect.h"

class WinSymbolBehavior : public engine::Behaviour {
    ENGINE_COMPONENT(WinSymbolBehavior, engine::Behaviour)
public:
    std::string winTag;
    ENGINE_FIELDS(winTag)

    const std::string& WinTag() const { return winTag; }
};
