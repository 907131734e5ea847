/*
 * Reports a script's active state from its module, tolerating a missing one.
 */
#include "foundation/panels/PanelBase.h"

#include "foundation/panels/PanelModule.h"

bool PanelBase::activeSelf() const { return module != nullptr && module->activeSelf(); }
