/*
 * A panel's active state is its module's; without one, inactive.
 */
#include "foundation/PanelBase.h"

#include "foundation/PanelModule.h"

bool PanelBase::activeSelf() const { return module != nullptr && module->activeSelf(); }
