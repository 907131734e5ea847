#pragma once
// Base of the components that show something in the current language; the locale manager calls
// doLocalize on each registered one when the language changes.
#include "engine/Component.h"

class LocalizeBase : public engine::Behaviour {
public:
    // Applies the current language to this component.
    virtual void applyLocalize() = 0;
    virtual void doLocalize() = 0;
};
